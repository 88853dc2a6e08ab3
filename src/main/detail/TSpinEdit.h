// SPDX-License-Identifier: GPL-3.0-or-later
// A spin edit that keeps its value as text: integer or float, with decimals,
// increment and bounds. Reading parses the text and never applies the bounds;
// a text that is no number reads as the minimum. Bounds are applied when a
// value is set and when the focus leaves. A float edit reads "." and "," alike
// as its decimal separator and shows the locale's.
#pragma once

#include <QAbstractSpinBox>
#include <QString>
#include <optional>

enum class TSpinValueType { vtInteger, vtFloat };

class TSpinEdit : public QAbstractSpinBox {
    Q_OBJECT
    // The names Qt's accessibility bridge reads, so that screen readers say
    // the number and its range.
    Q_PROPERTY(double value READ Value WRITE SetValue NOTIFY Changed)
    Q_PROPERTY(double minimum READ MinValue WRITE SetMinValue)
    Q_PROPERTY(double maximum READ MaxValue WRITE SetMaxValue)

public:
    explicit TSpinEdit(TSpinValueType type = TSpinValueType::vtInteger, QWidget* parent = nullptr);

    TSpinValueType ValueType() const noexcept { return type_; }
    int Decimals() const noexcept { return decimals_; }
    double Increment() const noexcept { return increment_; }
    double MinValue() const noexcept { return min_; }
    double MaxValue() const noexcept { return max_; }
    void SetDecimals(int decimals);
    void SetIncrement(double increment) { increment_ = increment; }
    void SetMinValue(double v) { min_ = v; }
    void SetMaxValue(double v) { max_ = v; }

    // The number the text stands for, unbounded; no number gives the minimum
    // (its whole part for integer edits).
    double Value() const;
    // Writes a text as it is (the value is whatever it reads as).
    void SetText(const QString& text);
    // Keeps v within the bounds (when they differ), then writes its text.
    void SetValue(double v);

    // Text entry switched off: only the spin buttons and arrow keys change it.
    void SetEditorEnabled(bool enabled);
    bool EditorEnabled() const noexcept { return editorEnabled_; }

    // The text a value is shown as, without bounds.
    QString TextOf(double v) const;
    // The number a text stands for, if it is one.
    std::optional<double> Parse(const QString& text) const;

    void stepBy(int steps) override;
    QValidator::State validate(QString& input, int& pos) const override;

signals:
    // Every change of the text, typed, stepped or set.
    void Changed();

protected:
    StepEnabled stepEnabled() const override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    bool AcceptsTypedChar(QChar c) const;
    void TellValueChanged();
    double Bounded(double v) const;

    TSpinValueType type_;
    int decimals_ = 2;
    double increment_ = 1.0;
    double min_ = 0.0;
    double max_ = 100.0;
    bool editorEnabled_ = true;
};
