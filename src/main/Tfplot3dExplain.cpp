// SPDX-License-Identifier: GPL-3.0-or-later
// The window's explanations (TExplainer, detail/Explainer.h).
#include <QApplication>
#include <QEvent>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QHelpEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QStringList>
#include <QTimer>
#include <QToolTip>
#include <cmath>

#include "ChartDesign.h"
#include "DrawingReport.h"
#include "Explainer.h"
#include "FieldText.h"
#include "LibraryTexts.h"
#include "TPlot3D.h"
#include "diagnosis.h"

namespace {

// Tells the user what became of a drawing: a diagnosis of the formula goes to the hint label and
// its tool tip, the troubled part of the formula is selected, unreadable interval fields are
// tinted, and the chart answers tool-tip events with the values of a point. The constructor copies
// the look of the hint and of the first interval field, so it has to run before either is marked;
// later calls restore from these copies. ExplainDrawing and the point tips read the sample record
// and the chart's grid, so sampling comes first.
const QColor MessageColor(0xC0, 0x00, 0x00);
const QColor UnreadableField(0xFF, 0xC8, 0xC8);

// Word-wrapped into the lines the label has room for, the last one
// shortened with "…" when the text goes on.
QString FitToLabel(const QString& text, const QLabel& label) {
    const QFontMetrics fm(label.font());
    const int width = label.width();
    // A label 28 pixels high with a line spacing of 14 holds 2 lines. The inner max prevents a
    // division by zero, the outer one keeps at least one line.
    const int lines = std::max(1, label.height() / std::max(1, fm.lineSpacing()));
    const QStringList words = text.split(u' ', Qt::SkipEmptyParts);
    QStringList out;
    QString line;
    qsizetype w = 0;
    // Fills all lines but the last. With one line the loop never runs and the whole text is elided
    // below.
    for (; w < words.size() && out.size() < lines - 1; ++w) {
        const QString candidate = line.isEmpty() ? words[w] : line + u' ' + words[w];
        // A word wider than the label is accepted on an empty line; otherwise the step back below
        // would try it again forever.
        if (fm.horizontalAdvance(candidate) <= width || line.isEmpty()) {
            line = candidate;
            continue;
        }
        out << line;
        line.clear();
        // Cancels the loop's increment, so that the word that did not fit opens the next line.
        --w;
    }
    QString rest = line;
    for (; w < words.size(); ++w) rest += (rest.isEmpty() ? QString() : QStringLiteral(" ")) + words[w];
    out << fm.elidedText(rest, Qt::ElideRight, width);
    return out.join(u'\n');
}

// Six significant digits: 1/3 gives 0.333333, 1234567 gives 1.23457e+06.
QString Number(double v) { return QString::number(v, 'g', 6); }

}  // namespace

TExplainer::TExplainer(QObject& owner, const TParts& parts)
    : QObject(&owner),
      parts_(parts),
      hint_(parts.hint.text()),
      hintPalette_(parts.hint.palette()),
      fieldPalette_(parts.fields[0]->palette()),
      fieldTip_(parts.fields[0]->toolTip()) {
    setObjectName(QStringLiteral("Explainer"));
    parts.chart.installEventFilter(this);
}

bool TExplainer::eventFilter(QObject* watched, QEvent* event) {
    if (watched != &parts_.chart || event->type() != QEvent::ToolTip) return false;
    const auto* help = static_cast<QHelpEvent*>(event);
    const QString tip = PointTip(help->pos());
    if (tip.isEmpty()) {
        QToolTip::hideText();
    } else {
        QToolTip::showText(help->globalPos(), tip, &parts_.chart);
    }
    // Handled even without a tip, so that the event goes no further.
    return true;
}

void TExplainer::ExplainDrawing(const std::string& formulaText, const diagnosis::TDrawingOptions& options) {
    QLineEdit& formula = parts_.formula;
    QLabel& hint = parts_.hint;
    const diagnosis::TDrawingReport report =
        diagnosis::Diagnose(formulaText, parts_.record, parts_.chart.Grid(), options);
    message_ = Translated(diagnosis::MessagePhrase(report));
    QString headline = Translated(diagnosis::HeadlinePhrase(report));
    // A paste longer than the field holds was cut without a word: say so.
    const bool cut = formula.text().size() >= formula.maxLength() && design::ToFormulaText(formula.text()) == formulaText;
    if (cut) {
        const QString full = tr("Das Formelfeld fasst höchstens %1 Zeichen; was darüber hinaus "
                                "eingefügt wurde, fehlt.")
                                 .arg(formula.maxLength());
        // The notice of the cut precedes the diagnosis, which judged only the shortened formula.
        message_ = message_.isEmpty() ? full : full + QLatin1Char(' ') + message_;
        headline = tr("Formel nach %1 Zeichen abgeschnitten.").arg(formula.maxLength());
    }
    if (message_.isEmpty()) {
        hint.setText(hint_);
        hint.setPalette(hintPalette_);
        hint.setToolTip(QString());
        return;
    }
    ShowMessage(headline);

    // The field may have changed since (Grundeinstellung draws the last formula).
    if (design::ToFormulaText(formula.text()) != formulaText) return;
    const auto length = static_cast<int>(formulaText.size());
    const fktint::ReadingReport& r = report.reading;
    // An ignored rest is selected up to the end: with 10 characters of which 7 were read, the
    // selection starts at 7 and covers 3.
    if (r.restIgnored) {
        const auto from = static_cast<int>(r.readLength);
        formula.setSelection(from, length - from);
    } else if (r.errorAt.length > 0) {
        formula.setSelection(static_cast<int>(r.errorAt.begin), static_cast<int>(r.errorAt.length));
    }
}

void TExplainer::Tell(const QString& headline, const QString& message) {
    message_ = message;
    ShowMessage(headline);
}

// The tool tip comes from message_, so callers set that first. It is escaped because a "<" in it
// would otherwise be read as markup.
void TExplainer::ShowMessage(const QString& headline) {
    QLabel& hint = parts_.hint;
    hint.setText(FitToLabel(headline, hint));
    QPalette red = hintPalette_;
    red.setColor(QPalette::WindowText, MessageColor);
    hint.setPalette(red);
    // Rich text, so that the long message wraps.
    hint.setToolTip(QStringLiteral("<p>%1</p>").arg(message_.toHtmlEscaped()));
}

void TExplainer::MarkIntervalFields() {
    for (QLineEdit* field : parts_.fields) {
        const std::string text = sampling::FieldFormula(design::ToFormulaText(field->text()));
        fktint::Explanation e;
        {
            const fktint::InterpreterStateKeeper keep;
            e = fktint::Explain(text, 1.0);
        }
        // An infinite or undefined result counts as unreadable too, even when the evaluation
        // itself reports Ok.
        if (e.status.status == fktint::CalcStatus::Ok && std::isfinite(e.value)) {
            field->setPalette(fieldPalette_);
            field->setToolTip(fieldTip_);
            continue;
        }
        QString why = Translated(diagnosis::EvaluationPhrase(text, e));
        if (why.isEmpty() && e.status.status == fktint::CalcStatus::StepFunction) why = tr("INT und HEAVISIDE sind hier nicht erlaubt.");
        QPalette marked = fieldPalette_;
        marked.setColor(QPalette::Base, UnreadableField);
        field->setPalette(marked);
        field->setToolTip(QStringLiteral("<p>%1</p>")
                              .arg(tr("Dieser Eintrag kann nicht gelesen werden und zählt als 0. %1").arg(why).toHtmlEscaped()));
    }
}

QString TExplainer::PointTip(QPoint chartPixel) const {
    if (parts_.animation.isActive() || QGuiApplication::mouseButtons() != Qt::NoButton) return {};
    const TMatrix& grid = parts_.chart.Grid();
    const sampling::TSampleRecord& record = parts_.record;
    // The record's values are looked up by the grid's columns and rows, so both must have the same
    // size.
    if (grid.NrOfColumns() != record.points || grid.NrOfRows() != record.points) return {};
    const std::optional<TPlot3D::TPick> pick = parts_.chart.PickCell(chartPixel);
    if (!pick) return {};
    // Picked columns and rows count from 1, xs and ys from 0: column 1 reads xs[0].
    const auto i = static_cast<std::size_t>(pick->pointColumn - 1);
    const auto j = static_cast<std::size_t>(pick->pointRow - 1);
    const double z = grid.Cell(pick->pointColumn, pick->pointRow);
    const double raw = record.raw[record.Index(pick->pointColumn, pick->pointRow)];
    QString tip = QStringLiteral("x = %1\ny = %2\nz = %3").arg(Number(record.xs[i]), Number(record.ys[j]), Number(z));
    // A raw value of 7 drawn at z = 5 adds a line with the 7.
    if (raw != z) tip += QLatin1Char('\n') + tr("F(X,Y) = %1, abgeschnitten").arg(Number(raw));
    return tip;
}
