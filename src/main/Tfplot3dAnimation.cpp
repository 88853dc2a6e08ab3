// SPDX-License-Identifier: GPL-3.0-or-later
// The animation: start/stop, one tick, and the Q field's change.
#include <QPushButton>
#include <cmath>

#include "TPlot3D.h"
#include "TSpinEdit.h"
#include "Tfplot3d.h"
#include "fktint.h"

namespace {

// Each tick moves one field, either Q or an angle, and the next tick starts from what that field
// then shows. Q swings between -10 and 10, with state_.QRising keeping its direction between
// ticks.
constexpr double QLimit = 10;

}  // namespace

void Tfplot3d::S25C() {
    if (Timer1.isActive())
        Timer1.stop();
    else
        Timer1.start();
    D2->setText(Timer1.isActive() ? tr("Stopp") : tr("Simulation"));
}

void Tfplot3d::T1Ti() {
    const int item = Rg1->ItemIndex();
    if (item == QSweepItem) {
        double q = Rx5->Value();
        const double step = Rx6->Value() / 100;
        q = state_.QRising ? q + step : q - step;
        // With Rx6 at 5 the step is 0.05: a rising 9.98 becomes 10.03, is held at 10 and falls
        // from the next tick.
        if (q > QLimit) {
            q = QLimit;
            state_.QRising = !state_.QRising;
        }
        if (!(q >= -QLimit)) {
            q = -QLimit;
            state_.QRising = !state_.QRising;
        }
        fktint::ParamQ = q;
        Rx5->SetValue(q);
        return;
    }
    TSpinEdit* angle = item == ZTurnItem ? Rx2 : Rx1;
    double a = std::nearbyint(angle->Value()) + 1;
    if (a >= 360) a = 0;
    angle->SetValue(a);
}

void Tfplot3d::Rx5C() {
    fktint::ParamQ = Rx5->Value();
    FormShow();
    P3D1->Repaint();
}

void Tfplot3d::RunQSweep(bool on) {
    if (on) Rg1->SetItemIndex(QSweepItem);
    // S25C toggles, so it is called only when the timer's state differs from the wanted one.
    if (on != Timer1.isActive()) S25C();
}
