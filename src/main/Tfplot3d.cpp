// SPDX-License-Identifier: GPL-3.0-or-later
// The window's life: construction in named steps, the creation handler, the
// first show, the bottom panel's resize and the wheel routing.
#include "Tfplot3d.h"

#include <QColorDialog>
#include <QLineEdit>
#include <QMenuBar>
#include <QMoveEvent>
#include <QShowEvent>
#include <QWheelEvent>
#include <QWindow>

#include "ChartDesign.h"
#include "Explainer.h"
#include "TPlot3D.h"
#include "TSpinEdit.h"

Tfplot3d::Tfplot3d(QWidget* parent) : QMainWindow(parent) {
    setObjectName(QStringLiteral("fplot3d"));
    ChooseColor = [this]() -> std::optional<QColor> {
        QColorDialog dialog(this);
        if (dialog.exec() != QDialog::Accepted) return std::nullopt;
        return dialog.selectedColor();
    };
    CreateControls();
    CreateMenu();
    ConnectHandlers();
    RouteWheelToWindow();
    explainer_ = new TExplainer(*this, {.hint = *Label1,
                                        .formula = *E7,
                                        .fields = {E1, E2, E3, E4, E5, E6},
                                        .chart = *P3D1,
                                        .animation = Timer1,
                                        .record = sampleRecord_});
    PlaceOnScreen();
    FormCreate();
    setAcceptDrops(true);
}

Tfplot3d::~Tfplot3d() = default;

QLineEdit& Tfplot3d::FormulaField() const { return *E7; }

QString Tfplot3d::HintMessage() const { return explainer_->HintMessage(); }

QString Tfplot3d::PointTip(QPoint chartPixel) const { return explainer_->PointTip(chartPixel); }

void Tfplot3d::FormCreate() {
    // The window keeps a fixed size; X11 window managers offer no portable
    // way to take away their move command, so moving stays with them.
    P3D1->SetCentX(P3D1->Width() / 2);
    P3D1->SetCentY(P3D1->Height() / 2);
    Rx3->SetValue(design::MagnificationForHeight(P3D1->Height()));
    P3D1->SetMagnification(Rx3->Value());
    state_.Ready = true;
}

void Tfplot3d::P2Resize() { E7->resize(P2->width() - E7->x() - 20 - P4->width(), E7->height()); }

void Tfplot3d::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    if (shown_ || event->spontaneous()) return;
    shown_ = true;
    FormActivate();
}

void Tfplot3d::moveEvent(QMoveEvent* event) {
    QMainWindow::moveEvent(event);
    // The window manager tells its frame only after the window is shown; a
    // frame other than the guessed one may call for another fit.
    if (!shown_ || !windowHandle()) return;
    const QMargins frame = windowHandle()->frameMargins();
    if (frame.isNull() || frame == area_.frame) return;
    design::TScreenArea known = area_;
    known.frame = frame;
    const int menuHeight = menuBar()->sizeHint().height();
    if (design::FitWindow(known, menuHeight) == design::FitWindow(area_, menuHeight))
        area_ = known;
    else
        FitTo(known);
}

void Tfplot3d::RouteWheelToWindow() {
    // The wheel zooms wherever the pointer is over the window: no child
    // (the spin edits least of all) gets to step or scroll with it.
    QWidget* client = centralWidget();
    client->installEventFilter(this);
    for (QWidget* w : client->findChildren<QWidget*>()) w->installEventFilter(this);
}

bool Tfplot3d::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Wheel) {
        Wheel(static_cast<QWheelEvent*>(event)->angleDelta().y());
        return true;
    }
    return QMainWindow::eventFilter(watched, event);
}

void Tfplot3d::wheelEvent(QWheelEvent* event) {
    Wheel(event->angleDelta().y());
    event->accept();
}

void Tfplot3d::Wheel(int angleDelta) {
    // One step per notch, however finely the wheel reports.
    constexpr int step = QWheelEvent::DefaultDeltasPerStep;
    wheelRemainder_ += angleDelta;
    while (wheelRemainder_ >= step) {
        wheelRemainder_ -= step;
        FormMouseWheelUp();
    }
    while (wheelRemainder_ <= -step) {
        wheelRemainder_ += step;
        FormMouseWheelDown();
    }
}
