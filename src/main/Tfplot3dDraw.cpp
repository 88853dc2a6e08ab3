// SPDX-License-Identifier: GPL-3.0-or-later
// The drawing road: the draw command, the interval update and the sampler.
#include <QLineEdit>
#include <array>

#include "ChartDesign.h"
#include "Explainer.h"
#include "TPlot3D.h"
#include "TSpinEdit.h"
#include "Tfplot3d.h"
#include "diagnosis.h"
#include "fktint.h"
#include "sampling.h"

void Tfplot3d::FormShow() {
    // Q as the Q field or the animation stored it last.
    sampling::SampleSurface(state_.FormulaText, design::RangesOf(*P3D1), fktint::ParamQ, state_.Fineness, P3D1->Grid(),
                            sampleRecord_, gridPositions_);
    P3D1->SetUndefinedPoints(sampling::UndefinedPoints(sampleRecord_));
}

sampling::TFieldValues Tfplot3d::FieldValues() const {
    const std::array<const QLineEdit*, 6> edits{E1, E2, E3, E4, E5, E6};  // in TField order
    return sampling::ReadFields([&edits](sampling::TField f) {
        return design::FieldValue(edits[static_cast<std::size_t>(f)]->text());
    });
}

void Tfplot3d::E1C() {
    design::SetRanges(*P3D1, sampling::ChartRanges(FieldValues()));
    explainer_->MarkIntervalFields();
    if (state_.Ready) FormShow();
}

void Tfplot3d::D1C() {
    state_.FormulaText = design::ToFormulaText(E7->text());
    FormShow();
    E1C();
    P3D1->Repaint();
    ExplainDrawing();
}

void Tfplot3d::FormActivate() {
    // FormulaText is still empty here, so this first picture is flat.
    FormShow();
    P3D1->Repaint();
    Rx5->SetValue(fktint::ParamQ);
    D1C();
}

void Tfplot3d::ExplainDrawing() {
    // Reading the fields again evaluates them again; a field's formula reads
    // only Q, which the drawing did not change.
    const fktint::InterpreterStateKeeper keep;
    explainer_->ExplainDrawing(state_.FormulaText, {.fields = FieldValues(), .gaps = P3D1->Gaps()});
    DescribeChart();
}

void Tfplot3d::DescribeChart() {
    // What a screen reader says of the picture: formula, intervals, angles.
    P3D1->setAccessibleDescription(
        tr("F(X,Y) = %1 über %2 < x < %3, %4 < y < %5, %6 < z < %7; x-Winkel %8°, z-Winkel %9°")
            .arg(QString::fromLatin1(state_.FormulaText.c_str()), E1->text(), E4->text(), E2->text(), E5->text(),
                 E3->text(), E6->text(), Rx1->text(), Rx2->text()));
}

void Tfplot3d::ShowSetting(const TSetting& s) {
    E7->setText(s.formula);
    E1->setText(s.xLow);
    E2->setText(s.yLow);
    E3->setText(s.zLow);
    E4->setText(s.xHigh);
    E5->setText(s.yHigh);
    E6->setText(s.zHigh);
    Rx1->SetValue(s.angleX);
    Rx2->SetValue(s.angleZ);
    M3->trigger();  // what Enter does
}
