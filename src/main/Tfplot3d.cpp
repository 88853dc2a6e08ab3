// SPDX-License-Identifier: GPL-3.0-or-later
// The window's life: construction in named steps, the creation handler, the
// first show, the bottom panel's resize and the wheel routing.
#include "Tfplot3d.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QColorDialog>
#include <QCoreApplication>
#include <QKeyEvent>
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
    switch (event->type()) {
    case QEvent::Wheel:
        Wheel(static_cast<QWheelEvent*>(event)->angleDelta().y());
        return true;
    case QEvent::ShortcutOverride:
        // Ctrl+C copies the picture, as the menu says, unless a field holds
        // a selection to copy: a field would otherwise take the key for itself.
        if (static_cast<QKeyEvent*>(event)->matches(QKeySequence::Copy) && !HasSelectedText(watched)) return true;
        break;
    case QEvent::KeyPress:
        if (watched == P3D1 && ChartKey(*static_cast<QKeyEvent*>(event))) return true;
        if (watched == menuBar() && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape && focusBeforeMenuBar_) {
            menuBar()->setActiveAction(nullptr);
            focusBeforeMenuBar_->setFocus(Qt::MenuBarFocusReason);
            focusBeforeMenuBar_.clear();
            return true;
        }
        break;
    default:
        break;
    }
    return QMainWindow::eventFilter(watched, event);
}

bool Tfplot3d::HasSelectedText(QObject* field) {
    auto* edit = qobject_cast<QLineEdit*>(field);
    if (edit == nullptr && qobject_cast<QAbstractSpinBox*>(field) != nullptr) edit = field->findChild<QLineEdit*>();
    return edit != nullptr && edit->hasSelectedText();
}

bool Tfplot3d::ChartKey(const QKeyEvent& key) {
    if (key.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) return false;
    // The arrows turn as a drag in their direction does.
    constexpr double step = 5;
    switch (key.key()) {
    case Qt::Key_Left:
        TurnBy(0, step);
        return true;
    case Qt::Key_Right:
        TurnBy(0, -step);
        return true;
    case Qt::Key_Up:
        TurnBy(step, 0);
        return true;
    case Qt::Key_Down:
        TurnBy(-step, 0);
        return true;
    case Qt::Key_Plus:
        FormMouseWheelDown();  // the limits close in: the surface grows
        return true;
    case Qt::Key_Minus:
        FormMouseWheelUp();
        return true;
    case Qt::Key_Home:
        ResetView();
        return true;
    default:
        return false;
    }
}

void Tfplot3d::TurnBy(double angleX, double angleZ) {
    // Wrapped into 0 ... 360 as a drag wraps them; the fields then set the chart.
    const auto wrapped = [](double a) { return a > 360 ? a - 360 : a < 0 ? a + 360 : a; };
    Rx1->SetValue(wrapped(P3D1->ViewAngleX() + angleX));
    Rx2->SetValue(wrapped(P3D1->ViewAngleZ() + angleZ));
}

void Tfplot3d::EnterMenuBar() {
    // What a lone Alt does (see the menu bar's style): the menu bar takes the
    // keyboard with its first item marked; Esc gives the focus back.
    QMenuBar* bar = menuBar();
    focusBeforeMenuBar_ = QApplication::focusWidget();
    bar->setFocus(Qt::MenuBarFocusReason);
    bar->setActiveAction(bar->actions().constFirst());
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
