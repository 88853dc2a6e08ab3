// SPDX-License-Identifier: GPL-3.0-or-later
#include "TSpinEdit.h"

#include <QAccessible>
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QLocale>
#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <string>

namespace {

// A number field whose only store is the text in its line edit: Value parses that text afresh on
// each call, and SetValue bounds a number, formats it and writes it back. Typed keys are filtered
// one by one, but the text as a whole may be incomplete or out of range until it is read or the
// field loses focus. Typing and SetValue both report through the line edit's textChanged, which
// raises Changed and then the accessibility event.
QChar DecimalSeparator() {
    const QString point = QLocale().decimalPoint();
    return point.isEmpty() ? QChar('.') : point.front();
}

bool IsDigit(QChar c) { return c >= QChar('0') && c <= QChar('9'); }

// German spreadsheets and English books meet in one classroom: a comma and a
// point both mean the decimal separator, whatever the locale says.
bool IsSeparator(QChar c) { return c == QChar('.') || c == QChar(','); }

}  // namespace

TSpinEdit::TSpinEdit(TSpinValueType type, QWidget* parent) : QAbstractSpinBox(parent), type_(type) {
    setButtonSymbols(QAbstractSpinBox::UpDownArrows);
    setKeyboardTracking(true);
    // The wheel is not for the field: it neither steps it nor gives it the focus.
    setFocusPolicy(Qt::StrongFocus);
    connect(lineEdit(), &QLineEdit::textChanged, this, &TSpinEdit::Changed);
    connect(this, &TSpinEdit::Changed, this, &TSpinEdit::TellValueChanged);
}

void TSpinEdit::TellValueChanged() {
    if (!QAccessible::isActive()) return;
    QAccessibleValueChangeEvent event(this, Value());
    QAccessible::updateAccessibility(&event);
}

void TSpinEdit::SetDecimals(int decimals) { decimals_ = std::clamp(decimals, 0, 15); }

void TSpinEdit::SetEditorEnabled(bool enabled) {
    editorEnabled_ = enabled;
    lineEdit()->setReadOnly(!enabled);
}

QString TSpinEdit::TextOf(double v) const {
    QString text;
    if (type_ == TSpinValueType::vtInteger) {
        // Halves go to the even neighbour in the default rounding mode: 2.5 shows as 2, 3.5 as 4.
        text = QString::number(std::nearbyint(v), 'f', 0);
    } else {
        text = QString::number(v, 'f', decimals_);
        text.replace(QChar('.'), DecimalSeparator());
    }
    // A value that rounds to zero is shown without a sign.
    const auto nonZeroDigit = [](QChar c) { return c >= QChar('1') && c <= QChar('9'); };
    // With two decimals -0.004 formats as "-0.00" and is shown as "0.00".
    if (text.startsWith(QChar('-')) && std::none_of(text.cbegin(), text.cend(), nonZeroDigit)) text.remove(0, 1);
    return text;
}

std::optional<double> TSpinEdit::Parse(const QString& raw) const {
    const QString text = raw.trimmed();
    if (text.isEmpty()) return std::nullopt;
    std::string ascii;
    ascii.reserve(static_cast<std::size_t>(text.size()));
    bool negative = false;
    int start = 0;
    // The sign is taken off here because from_chars accepts no leading plus. A second sign, as in
    // "--5", fails the check on the first character below.
    if (text.front() == QChar('+') || text.front() == QChar('-')) {
        negative = text.front() == QChar('-');
        start = 1;
    }
    for (int i = start; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (IsDigit(c)) {
            ascii += static_cast<char>(c.unicode());
        } else if (type_ == TSpinValueType::vtFloat && IsSeparator(c)) {
            // Every separator becomes a point, so there is no digit grouping: "1,5" reads as 1.5,
            // but "1.234,5" turns into "1.234.5" and is refused because from_chars stops at the
            // second point.
            ascii += '.';
        } else if (type_ == TSpinValueType::vtFloat &&
                   (c == QChar('e') || c == QChar('E') || c == QChar('+') || c == QChar('-'))) {
            ascii += static_cast<char>(c.unicode());
        } else {
            return std::nullopt;
        }
    }
    if (ascii.empty() || (!IsDigit(QChar(ascii.front())) && ascii.front() != '.')) return std::nullopt;
    const char* first = ascii.data();
    const char* last = first + ascii.size();
    if (type_ == TSpinValueType::vtInteger) {
        long long n = 0;
        const auto [end, ec] = std::from_chars(first, last, n);
        if (ec != std::errc{} || end != last) return std::nullopt;
        // Cannot overflow: only digits reach this branch, so n is not negative before the sign is
        // applied.
        if (negative) n = -n;
        if (n < std::numeric_limits<int>::min() || n > std::numeric_limits<int>::max()) return std::nullopt;
        return static_cast<double>(n);
    }
    double v = 0.0;
    const auto [end, ec] = std::from_chars(first, last, v, std::chars_format::general);
    if (ec != std::errc{} || end != last) return std::nullopt;
    return negative ? -v : v;
}

double TSpinEdit::Value() const {
    if (const auto v = Parse(lineEdit()->text())) return *v;
    // Empty or unreadable text counts as the lower bound, cut to a whole number for an integer
    // field. Callers cannot tell this from a typed minimum.
    return type_ == TSpinValueType::vtInteger ? std::trunc(min_) : min_;
}

double TSpinEdit::Bounded(double v) const {
    if (std::isnan(v)) return min_;
    // Equal bounds mean no limit at all. Bounds given in the wrong order still work, since the
    // smaller one is taken as the low end.
    if (min_ != max_) v = std::clamp(v, std::min(min_, max_), std::max(min_, max_));
    return v;
}

void TSpinEdit::SetText(const QString& text) {
    // Equal text is left alone, because setText would move the cursor and clear the undo history.
    if (text != lineEdit()->text()) lineEdit()->setText(text);
}

void TSpinEdit::SetValue(double v) { SetText(TextOf(Bounded(v))); }

// Steps start from the parsed text, so an unreadable field steps from its lower bound. SetValue
// stops the result at the limits, which is why stepEnabled can leave both arrows on.
void TSpinEdit::stepBy(int steps) { SetValue(Value() + steps * increment_); }

QAbstractSpinBox::StepEnabled TSpinEdit::stepEnabled() const { return StepUpEnabled | StepDownEnabled; }

QValidator::State TSpinEdit::validate(QString& /*input*/, int& /*pos*/) const {
    // Any text may stand in the field; reading decides what it is worth.
    return QValidator::Acceptable;
}

bool TSpinEdit::AcceptsTypedChar(QChar c) const {
    if (IsDigit(c) || c == QChar('+') || c == QChar('-')) return true;
    if (type_ != TSpinValueType::vtFloat) return false;
    return IsSeparator(c) || c == QChar('e') || c == QChar('E');
}

void TSpinEdit::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
        // Only the arrow keys step.
        event->accept();
        return;
    default:
        break;
    }
    const QString typed = event->text();
    // Backspace, the arrow keys and shortcuts with Ctrl, Alt or Meta are not counted as printable
    // and go on to the base class, even when typing is disabled.
    const bool printable = typed.size() == 1 && typed.front().isPrint() &&
                           !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier));
    if (printable) {
        if (!editorEnabled_) {
            event->accept();
            return;
        }
        if (!AcceptsTypedChar(typed.front())) {
            QApplication::beep();
            event->accept();
            return;
        }
    }
    QAbstractSpinBox::keyPressEvent(event);
}

void TSpinEdit::focusOutEvent(QFocusEvent* event) {
    const double v = Value();
    // Limits are applied to typed text only here, so a half-typed number is not changed under the
    // user's hands. Unreadable text stays as it is when the value standing in for it lies within
    // the bounds.
    if (Bounded(v) != v) SetValue(v);
    QAbstractSpinBox::focusOutEvent(event);
}

void TSpinEdit::wheelEvent(QWheelEvent* event) {
    // The wheel belongs to the window around the field.
    event->ignore();
}
