// SPDX-License-Identifier: GPL-3.0-or-later
// The window explains what it drew: the hint below "Zeichnen" names what
// went wrong with the last drawing, the formula field shows its unread rest
// selected, unreadable interval fields are marked, and resting the pointer
// over the surface shows the values of the grid point under it.
#include <QApplication>
#include <QEvent>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QHelpEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QStringList>
#include <QToolTip>
#include <cmath>

#include "ChartDesign.h"
#include "DrawingReport.h"
#include "FieldText.h"
#include "TPlot3D.h"
#include "Tfplot3d.h"
#include "diagnosis.h"

namespace {

// Turns the record of the last sampling into feedback on the window's widgets. CreateExplainer has
// to run first: it stores the untouched hint, palettes and tooltip that ExplainDrawing and
// MarkIntervalFields later put back, and it hooks TPointTips onto the chart. ExplainDrawing reads
// FormulaText, SampleRecord and the chart's grid, so it belongs after a drawing, while
// MarkIntervalFields needs only the texts of the six interval fields. Tooltips take another path:
// the chart's event reaches TPointTips, which asks PointTip for the text.
const QColor MessageColor(0xC0, 0x00, 0x00);
const QColor UnreadableField(0xFF, 0xC8, 0xC8);

// Shows the chart's point tooltips.
class TPointTips : public QObject {
public:
    // The window is the QObject parent and deletes this filter, so CreateExplainer can drop the
    // pointer.
    TPointTips(Tfplot3d& window, TPlot3D& chart) : QObject(&window), window_(window), chart_(chart) {
        chart.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        // False passes an event on, so the chart still gets its mouse and paint events; only its
        // tooltip requests are consumed below.
        if (watched != &chart_ || event->type() != QEvent::ToolTip) return false;
        const auto* help = static_cast<QHelpEvent*>(event);
        const QString tip = window_.PointTip(help->pos());
        // Over a spot without values, a tip left from the previous point has to go.
        if (tip.isEmpty()) {
            QToolTip::hideText();
        } else {
            QToolTip::showText(help->globalPos(), tip, &chart_);
        }
        return true;
    }

private:
    Tfplot3d& window_;
    TPlot3D& chart_;
};

// Word-wrapped into the lines the label has room for, the last one
// shortened with "…" when the text goes on.
QString FitToLabel(const QString& text, const QLabel& label) {
    const QFontMetrics fm(label.font());
    const int width = label.width();
    // The inner max avoids dividing by zero, the outer one grants a very low label one line. A
    // height of 40 with a line spacing of 15 gives 40 / 15 = 2 lines.
    const int lines = std::max(1, label.height() / std::max(1, fm.lineSpacing()));
    const QStringList words = text.split(u' ', Qt::SkipEmptyParts);
    QStringList out;
    QString line;
    qsizetype w = 0;
    // Fills every line but the last. An empty line takes its word even when that is too wide,
    // otherwise the loop would retry the same word forever.
    for (; w < words.size() && out.size() < lines - 1; ++w) {
        const QString candidate = line.isEmpty() ? words[w] : line + u' ' + words[w];
        if (fm.horizontalAdvance(candidate) <= width || line.isEmpty()) {
            line = candidate;
            continue;
        }
        out << line;
        line.clear();
        // Cancels the loop's ++w, so the word that did not fit is tried again on the next line.
        --w;
    }
    // Nonempty only if the words ran out first; otherwise the last line is built from the words
    // left over.
    QString rest = line;
    for (; w < words.size(); ++w) rest += (rest.isEmpty() ? QString() : QStringLiteral(" ")) + words[w];
    out << fm.elidedText(rest, Qt::ElideRight, width);
    return out.join(u'\n');
}

// Six significant digits, with an exponent where that is shorter: 1234567 becomes 1.23457e+06.
QString Number(double v) { return QString::number(v, 'g', 6); }

}  // namespace

struct TExplainer {
    QString hint;             // the label's own text
    QPalette hintPalette;
    QString message;          // the full message, empty after a clean drawing
    QPalette fieldPalette;    // an interval field's own
    QString fieldTip;
};

// Has to stand below the full definition of TExplainer, because delete needs the complete type to
// destroy its strings and palettes.
void TExplainerDeleter::operator()(TExplainer* e) const { delete e; }

// Call it while Label1 and E1 still look as designed, since what they show now is what gets
// restored. E1 stands for all six interval fields.
void Tfplot3d::CreateExplainer() {
    explainer_.reset(new TExplainer);
    explainer_->hint = Label1->text();
    explainer_->hintPalette = Label1->palette();
    explainer_->fieldPalette = E1->palette();
    explainer_->fieldTip = E1->toolTip();
    new TPointTips(*this, *P3D1);
}

// The unshortened text, where Label1 shows only a headline cut to its size. It stays as the last
// ExplainDrawing left it.
QString Tfplot3d::HintMessage() const { return explainer_->message; }

void Tfplot3d::ExplainDrawing() {
    const diagnosis::TDrawingReport report = diagnosis::Diagnose(FormulaText, SampleRecord, P3D1->Grid());
    explainer_->message = QString::fromStdString(diagnosis::Message(report));
    QString headline = QString::fromStdString(diagnosis::Headline(report));
    // A paste longer than the field holds was cut without a word: say so.
    const bool cut = E7->text().size() >= E7->maxLength() && design::ToFormulaText(E7->text()) == FormulaText;
    // Comparing with FormulaText ties the notice to the formula that was drawn, not to one typed
    // since. The cut takes over the headline, because errors further on may only follow from it.
    if (cut) {
        const QString full = QStringLiteral("Das Formelfeld fasst höchstens %1 Zeichen; was darüber hinaus "
                                            "eingefügt wurde, fehlt.")
                                 .arg(E7->maxLength());
        explainer_->message = explainer_->message.isEmpty() ? full : full + QLatin1Char(' ') + explainer_->message;
        headline = QStringLiteral("Formel nach %1 Zeichen abgeschnitten.").arg(E7->maxLength());
    }
    // Tested after the cut notice was added, so a formula that was cut but draws without complaint
    // still gets its message.
    if (explainer_->message.isEmpty()) {
        Label1->setText(explainer_->hint);
        Label1->setPalette(explainer_->hintPalette);
        Label1->setToolTip(QString());
        return;
    }
    Label1->setText(FitToLabel(headline, *Label1));
    // Starts from the stored palette, not the label's current one, so repeated errors do not build
    // on each other.
    QPalette red = explainer_->hintPalette;
    red.setColor(QPalette::WindowText, MessageColor);
    Label1->setPalette(red);
    // Rich text, so that the long message wraps.
    Label1->setToolTip(QStringLiteral("<p>%1</p>").arg(explainer_->message.toHtmlEscaped()));

    // The field may have changed since (Grundeinstellung draws the last formula).
    if (design::ToFormulaText(E7->text()) != FormulaText) return;
    const auto length = static_cast<int>(FormulaText.size());
    const fktint::ReadingReport& r = report.reading;
    // The positions count within FormulaText, hence the comparison above. An ignored rest wins
    // over an error position: with 10 characters of which 7 were read, the selection starts at 7
    // and covers 3.
    if (r.restIgnored) {
        const auto from = static_cast<int>(r.readLength);
        E7->setSelection(from, length - from);
    } else if (r.errorAt.length > 0) {
        E7->setSelection(static_cast<int>(r.errorAt.begin), static_cast<int>(r.errorAt.length));
    }
}

void Tfplot3d::MarkIntervalFields() {
    for (QLineEdit* field : {E1, E2, E3, E4, E5, E6}) {
        const std::string text = sampling::FieldFormula(design::ToFormulaText(field->text()));
        fktint::Explanation e;
        {
            // The inner block ends the life of keep right after Explain, before any message is put
            // together.
            const fktint::InterpreterStateKeeper keep;
            e = fktint::Explain(text, 1.0);
        }
        // A status of Ok is not enough: an infinite or NaN value marks the field as well.
        if (e.status.status == fktint::CalcStatus::Ok && std::isfinite(e.value)) {
            field->setPalette(explainer_->fieldPalette);
            field->setToolTip(explainer_->fieldTip);
            continue;
        }
        QString why = QString::fromStdString(diagnosis::ExplainEvaluation(text, e));
        // Fills in only where ExplainEvaluation has no words of its own for this status.
        if (why.isEmpty() && e.status.status == fktint::CalcStatus::StepFunction) why = QStringLiteral("INT und HEAVISIDE sind hier nicht erlaubt.");
        QPalette marked = explainer_->fieldPalette;
        marked.setColor(QPalette::Base, UnreadableField);
        field->setPalette(marked);
        field->setToolTip(QStringLiteral("<p>Dieser Eintrag kann nicht gelesen werden und zählt als 0. %1</p>")
                              .arg(why.toHtmlEscaped()));
    }
}

QString Tfplot3d::PointTip(QPoint chartPixel) const {
    // No tip while the timer runs or a button is held, as the picture may be changing under the
    // pointer.
    if (Timer1.isActive() || QGuiApplication::mouseButtons() != Qt::NoButton) return {};
    const TMatrix& grid = P3D1->Grid();
    // The indices below assume a full grid of GridPoints by GridPoints; a grid of another size
    // would not match SampleRecord.
    if (grid.NrOfColumns() != sampling::GridPoints || grid.NrOfRows() != sampling::GridPoints) return {};
    const std::optional<TPlot3D::TPick> pick = P3D1->PickCell(chartPixel);
    if (!pick) return {};
    const auto i = static_cast<std::size_t>(pick->pointColumn - 1);
    const auto j = static_cast<std::size_t>(pick->pointRow - 1);
    // Picks count from 1, the record from 0, and its values lie column by column: column 3, row 5
    // gives i = 2, j = 4 and k = 2 * GridPoints + 4.
    const std::size_t k = i * sampling::GridPoints + j;
    const double z = grid.Cell(pick->pointColumn, pick->pointRow);
    const double raw = SampleRecord.raw[k];
    QString tip = QStringLiteral("x = %1\ny = %2\nz = %3")
                      .arg(Number(SampleRecord.xs[i]), Number(SampleRecord.ys[j]), Number(z));
    // The grid holds the height as drawn, the record the value as computed; the extra line appears
    // only where they differ.
    if (raw != z) tip += QStringLiteral("\nF(X,Y) = %1, abgeschnitten").arg(Number(raw));
    return tip;
}
