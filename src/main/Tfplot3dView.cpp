// SPDX-License-Identifier: GPL-3.0-or-later
// View, range and colour controls: angles, size, gradation, check boxes,
// colours, label style and zooming by menu or wheel.
#include <QCheckBox>
#include <QLineEdit>
#include <cmath>

#include "ChartDesign.h"
#include "FieldText.h"
#include "TPlot3D.h"
#include "TSpinEdit.h"
#include "Tfplot3d.h"
#include "sampling.h"

namespace {

// Passes changes of the view controls on to the chart and rescales the six limit fields for
// zooming. Turning with the mouse goes through the angle fields, so chart and fields agree. Menu
// and wheel zoom both rewrite the limits in ScaleFields; the menu then runs D1C, while the wheel
// holds back painting and runs E1C.
constexpr double ZoomOutFactor = 1.1;
// The reciprocal of 1.1, so zooming in undoes zooming out: 5 becomes 5.5 and then 5 again, apart
// from rounding in the field text.
constexpr double ZoomInFactor = 0.9090909090909091;

}  // namespace

void Tfplot3d::rx1C(QObject* sender) {
    if (sender == Rx1) P3D1->SetViewAngleX(std::nearbyint(Rx1->Value()));
    if (sender == Rx2) P3D1->SetViewAngleZ(std::nearbyint(Rx2->Value()));
    if (sender == Rx3) P3D1->SetMagnification(Rx3->Value());
}

void Tfplot3d::rx4C() { design::SetGradation(*P3D1, Rx4->Value()); }

void Tfplot3d::P3D1M(TPlot3D& /*sender*/, const TMouseAction& action) {
    // Setting the field triggers rx1C, which rounds the angle to whole degrees for the chart.
    Rx1->SetValue(action.rotXAngle);
    Rx2->SetValue(action.rotZAngle);
}

void Tfplot3d::CB3C() { P3D1->SetMeshVisible(CB3->isChecked()); }

void Tfplot3d::CB4C() { design::ShowScales(*P3D1, CB4->isChecked()); }

void Tfplot3d::CB1C() {
    P3D1->SetSuppressPaint(true);
    design::ShowCube(*P3D1, CB1->isChecked());
    P3D1->SetSuppressPaint(false);
}

void Tfplot3d::P1C(QObject* sender) {
    const std::optional<QColor> chosen = ChooseColor ? ChooseColor() : std::nullopt;
    // No chooser, no choice or an invalid colour leaves both colours as they are.
    if (!chosen || !chosen->isValid()) return;
    if (sender == M9) P3D1->SetColorHigh(FromQColor(*chosen));
    if (sender == M12) P3D1->SetColorLow(FromQColor(*chosen));
}

void Tfplot3d::P3D1D(TPlot3D& /*sender*/, QPainter& canvas) { design::StyleLabels(canvas); }

void Tfplot3d::M6C() {
    for (QLineEdit* lower : {E1, E2, E3}) lower->setText(design::LowerLimit);
    for (QLineEdit* upper : {E4, E5, E6}) upper->setText(design::UpperLimit);
    E1C();
    P3D1->Repaint();
    ExplainDrawing();
}

void Tfplot3d::ScaleFields(const std::function<double(double)>& scale) {
    // Each limit is scaled about zero, not about the middle of its interval: 2 to 4 times 1.1
    // becomes 2.2 to 4.4.
    for (QLineEdit* field : {E1, E2, E3, E4, E5, E6}) {
        const double v = design::FieldValue(field->text());
        field->setText(QString::fromStdString(sampling::FormatNumber(scale(v), 1, 2)));
    }
}

void Tfplot3d::M7C(QObject* sender) {
    const double f = sender == M7 ? ZoomOutFactor : ZoomInFactor;
    ScaleFields([f](double v) { return v * f; });
    D1C();
}

void Tfplot3d::FormMouseWheelDown() {
    WheelZoom([](double v) { return v / design::WheelFactor; });
}

void Tfplot3d::FormMouseWheelUp() {
    WheelZoom([](double v) { return v * design::WheelFactor; });
}

void Tfplot3d::WheelZoom(const std::function<double(double)>& scale) {
    if (!state_.Ready) return;
    P3D1->SetSuppressPaint(true);
    // While Ready is false, a nested WheelZoom returns at once and SetFineness does not redraw, so
    // neither works with half-scaled limits.
    state_.Ready = false;
    ScaleFields(scale);
    state_.Ready = true;
    E1C();
    P3D1->SetSuppressPaint(false);
    DescribeChart();
}
