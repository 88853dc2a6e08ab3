// SPDX-License-Identifier: GPL-3.0-or-later
// Additions to "Darstellung" that keep the picture from misleading: a z
// interval that fits the surface, undefined points left out, the axes
// named, a colour legend, and the way back to the start view. The three
// switches are off at start, so the picture is the designed one.
#include <QAction>
#include <QLineEdit>
#include <QMenu>

#include "ChartDesign.h"
#include "Explainer.h"
#include "LibraryTexts.h"
#include "TPlot3D.h"
#include "TSpinEdit.h"
#include "Tfplot3d.h"
#include "ZFit.h"

void Tfplot3d::CreateViewOptions() {
    M4->addSeparator()->setObjectName(QStringLiteral("ViewOptions"));
    fitZ_ = M4->addAction(tr("&z-Bereich anpassen"));
    fitZ_->setObjectName(QStringLiteral("FitZ"));
    const auto checkable = [this](const QString& text, const char* name) {
        QAction* a = M4->addAction(text);
        a->setObjectName(QString::fromLatin1(name));
        a->setCheckable(true);
        return a;
    };
    gaps_ = checkable(tr("&Undefinierte Punkte auslassen"), "Gaps");
    axisNames_ = checkable(tr("&Achsen beschriften"), "AxisNames");
    legend_ = checkable(tr("Farb&legende"), "Legend");
    resetView_ = M4->addAction(tr("A&nsicht zurücksetzen"));
    resetView_->setObjectName(QStringLiteral("ResetView"));
    connect(fitZ_, &QAction::triggered, this, &Tfplot3d::FitZRange);
    connect(gaps_, &QAction::toggled, this, [this](bool on) {
        P3D1->SetGaps(on);
        // The hint offers the gaps while they are off.
        ExplainDrawing();
    });
    connect(axisNames_, &QAction::toggled, this, [this](bool on) { P3D1->SetAxisNames(on); });
    connect(legend_, &QAction::toggled, this, [this](bool on) { P3D1->SetLegend(on); });
    connect(resetView_, &QAction::triggered, this, &Tfplot3d::ResetView);
}

void Tfplot3d::ResetView() {
    // The angle and size fields drive the chart, as when typed.
    Rx1->SetValue(design::ViewAngleX);
    Rx2->SetValue(design::ViewAngleZ);
    Rx3->SetValue(design::MagnificationForHeight(P3D1->Height()));
}

void Tfplot3d::FitZRange() {
    const std::optional<sampling::TZFit> fit = sampling::FitZ(sampleRecord_);
    if (!fit) {
        explainer_->Tell(tr("z-Bereich bleibt: kein Punkt hat einen Wert."),
                         Translated(sampling::NoFitReasonPhrase()));
        return;
    }
    E3->setText(QString::fromStdString(sampling::LimitText(fit->low, *fit)));
    E6->setText(QString::fromStdString(sampling::LimitText(fit->high, *fit)));
    // Like "Grundeinstellung": the last drawn formula with the new fields.
    E1C();
    P3D1->Repaint();
    ExplainDrawing();
}
