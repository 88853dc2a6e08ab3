// SPDX-License-Identifier: GPL-3.0-or-later
// The window explains what it drew: the hint below "Zeichnen" names what
// went wrong with the last drawing, the formula field shows its unread rest
// selected, unreadable interval fields are marked, and resting the pointer
// over the surface shows the values of the grid point under it.
#pragma once

#include <QObject>
#include <QPalette>
#include <QPoint>
#include <QString>
#include <array>
#include <string>

#include "DrawingReport.h"
#include "sampling.h"

class QLabel;
class QLineEdit;
class QTimer;
class TPlot3D;

class TExplainer : public QObject {
    Q_OBJECT

public:
    // The window's parts it explains with; all outlive the explainer.
    struct TParts {
        QLabel& hint;                      // below "Zeichnen"
        QLineEdit& formula;                // the formula field
        std::array<QLineEdit*, 6> fields;  // the interval fields
        TPlot3D& chart;
        const QTimer& animation;           // no point tips while it runs
        const sampling::TSampleRecord& record;
    };
    TExplainer(QObject& owner, const TParts& parts);

    // After a drawing of formulaText: the hint says what went wrong (in red)
    // or shows its own text again; the unread rest of the formula field is
    // selected.
    void ExplainDrawing(const std::string& formulaText, const diagnosis::TDrawingOptions& options = {});
    // Shows a message of the window's own in the hint: its gist, and in
    // full in the tooltip.
    void Tell(const QString& headline, const QString& message);
    // Marks the interval fields that cannot be read.
    void MarkIntervalFields();
    // The hint's text now, in full (it may show shortened).
    QString HintMessage() const { return message_; }
    // The tooltip for a pixel of the chart: x, y and z of the grid point
    // nearest to it on the front-most cell; empty over the background.
    QString PointTip(QPoint chartPixel) const;

protected:
    // Shows the chart's point tooltips.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void ShowMessage(const QString& headline);

    TParts parts_;
    QString hint_;            // the label's own text
    QPalette hintPalette_;
    QString message_;         // the full message, empty after a clean drawing
    QPalette fieldPalette_;   // an interval field's own
    QString fieldTip_;
};
