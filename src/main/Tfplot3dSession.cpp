// SPDX-License-Identifier: GPL-3.0-or-later
// The window's settings as a session, a session taken over, and session
// files dropped on the window.
#include <QAction>
#include <QCheckBox>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QLineEdit>
#include <QMimeData>
#include <QUrl>
#include <algorithm>
#include <cmath>

#include "LessonCommands.h"
#include "SessionRender.h"
#include "TPlot3D.h"
#include "TSpinEdit.h"
#include "Tfplot3d.h"

namespace {

// Carries the window's settings into a session::TSession and back. CurrentSession reads the
// controls and brings numbers into their permitted range; ApplySession writes a session into the
// same controls, whose signals pass the values on, and finishes with D1C. The two item functions
// translate between the animation list and the session's enum in either direction. A dropped file
// takes a separate way in: its path goes to lesson_, which opens it.
int WholeDegrees(double v) { return static_cast<int>(std::clamp(std::nearbyint(v), 0.0, 360.0)); }

session::TAnimation AnimationOfItem(int item) {
    // No choice counts like the first, as the animation reads it.
    if (item == Tfplot3d::ZTurnItem) return session::TAnimation::RotateZ;
    if (item == Tfplot3d::QSweepItem) return session::TAnimation::SweepQ;
    return session::TAnimation::RotateX;
}

// RotateX leaves the switch and shares the final return. An unselected list is saved as RotateX,
// so taking that session over selects XTurnItem.
int ItemOfAnimation(session::TAnimation kind) {
    switch (kind) {
        case session::TAnimation::RotateZ: return Tfplot3d::ZTurnItem;
        case session::TAnimation::SweepQ: return Tfplot3d::QSweepItem;
        case session::TAnimation::RotateX: break;
    }
    return Tfplot3d::XTurnItem;
}

// The one local file a drop brings, if that is all it brings.
QString DroppedFile(const QMimeData* data) {
    // An empty result means "nothing to open": no data, no URL, several URLs at once, or one that
    // is not a local file.
    if (data == nullptr || !data->hasUrls() || data->urls().size() != 1) return {};
    const QUrl url = data->urls().constFirst();
    return url.isLocalFile() ? url.toLocalFile() : QString();
}

}  // namespace

session::TSession Tfplot3d::CurrentSession() const {
    session::TSession s;
    // The formula and the limits are kept as typed, not as numbers, so even an entry that cannot
    // be read comes back unchanged.
    s.formula = E7->text().toStdString();
    s.xLow = E1->text().toStdString();
    s.xHigh = E4->text().toStdString();
    s.yLow = E2->text().toStdString();
    s.yHigh = E5->text().toStdString();
    s.zLow = E3->text().toStdString();
    s.zHigh = E6->text().toStdString();
    // A value typed beyond a field's bounds is kept as the field will
    // show it once left.
    s.angleX = WholeDegrees(Rx1->Value());
    // Rounded first, then limited to 0 to 360: 359.6 and 400 both give 360, and -3 gives 0.
    s.angleZ = WholeDegrees(Rx2->Value());
    s.size = std::clamp(Rx3->Value(), Rx3->MinValue(), Rx3->MaxValue());
    s.gradation = std::clamp(Rx4->Value(), Rx4->MinValue(), Rx4->MaxValue());
    s.color1 = RgbOfColour(P3D1->ColorHigh());
    s.color2 = RgbOfColour(P3D1->ColorLow());
    s.coords = CB4->isChecked();
    s.cube = CB1->isChecked();
    s.mesh = CB3->isChecked();
    s.animation = AnimationOfItem(Rg1->ItemIndex());
    s.q = std::clamp(Rx5->Value(), Rx5->MinValue(), Rx5->MaxValue());
    // The session holds the step as an int, so it is rounded before it is held to the field's
    // bounds.
    s.qStep = static_cast<int>(std::clamp(std::nearbyint(Rx6->Value()), Rx6->MinValue(), Rx6->MaxValue()));
    s.caption = lesson_->Caption->isChecked();
    s.fineness = state_.Fineness;
    s.gaps = gaps_->isChecked();
    s.axisNames = axisNames_->isChecked();
    s.legend = legend_->isChecked();
    return s;
}

void Tfplot3d::ApplySession(const session::TSession& s) {
    // Into the controls as if typed and clicked; their handlers follow.
    E7->setText(QString::fromStdString(s.formula));
    const std::pair<QLineEdit*, const std::string*> fields[] = {{E1, &s.xLow}, {E2, &s.yLow}, {E3, &s.zLow},
                                                                {E4, &s.xHigh}, {E5, &s.yHigh}, {E6, &s.zHigh}};
    for (const auto& [field, text] : fields) field->setText(QString::fromStdString(*text));
    CB4->setChecked(s.coords);
    CB1->setChecked(s.cube);
    CB3->setChecked(s.mesh);
    // The colours go straight to the chart, which is also where CurrentSession reads them; no
    // input field holds them.
    P3D1->SetColorHigh(ColourOfRgb(s.color1));
    P3D1->SetColorLow(ColourOfRgb(s.color2));
    Rx4->SetValue(s.gradation);
    Rx1->SetValue(s.angleX);
    Rx2->SetValue(s.angleZ);
    Rx3->SetValue(s.size);
    Rg1->SetItemIndex(ItemOfAnimation(s.animation));
    Rx6->SetValue(s.qStep);
    Rx5->SetValue(s.q);
    lesson_->Caption->setChecked(s.caption);
    // SetFineness ignores a number of points it does not support, so the present grid then stays.
    SetFineness(s.fineness);
    // setChecked signals only a real change; an option that already matches the session triggers
    // nothing.
    gaps_->setChecked(s.gaps);
    axisNames_->setChecked(s.axisNames);
    legend_->setChecked(s.legend);
    // Has to come last, when the formula, limits, options and grid all hold the session's values.
    D1C();
}

void Tfplot3d::dragEnterEvent(QDragEnterEvent* event) {
    // Qt delivers a drop only if the drag was accepted on entering, so anything but a single local
    // file is turned away here.
    if (!DroppedFile(event->mimeData()).isEmpty()) event->acceptProposedAction();
}

void Tfplot3d::dropEvent(QDropEvent* event) {
    const QString file = DroppedFile(event->mimeData());
    if (file.isEmpty()) return;
    event->acceptProposedAction();
    lesson_->OpenFile(file);
}
