// SPDX-License-Identifier: GPL-3.0-or-later
// A few thousand random key, mouse, wheel and menu events on the real window
// from a fixed seed, with the animation running part of the time. The window
// must survive them and still close on Esc.
#include <QAbstractButton>
#include <QAction>
#include <QCheckBox>
#include <QMouseEvent>
#include <QPrinter>
#include <QPushButton>
#include <QWheelEvent>
#include <array>
#include <random>

#include "window_fixture.h"

namespace {

constexpr int StormEvents = 3000;
constexpr unsigned StormSeed = 4711;

class EventStormTest : public WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        // The animation may run, but its ticks come from the storm alone: the
        // timer's own ticks would arrive at wall-clock rate, and a seed would
        // not give the same run twice.
        window->Control<QTimer>("Timer1")->blockSignals(true);
        // The colour commands must not open a modal dialog: half of the
        // requests are cancelled, the rest pick a random colour.
        window->ChooseColor = [this]() -> std::optional<QColor> {
            if (Pick(2) == 0) return std::nullopt;
            return QColor::fromRgb(static_cast<QRgb>(random() & 0xffffff));
        };
        // Nor may the picture commands (Ctrl+P is among the keys): every
        // dialog is cancelled, and no message box would be answered.
        window->Pictures().ChoosePictureFile = [] { return std::optional<TPictureCommands::TPictureRequest>(); };
        window->Pictures().ChooseTableFile = [] { return std::optional<QString>(); };
        window->Pictures().ChoosePrinter = [](QPrinter&) { return false; };
        window->Pictures().ShowError = [](const QString&, const QString&) {};
    }

    int Pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(random); }

    // The controls a user can reach, the chart and the window itself.
    QList<QWidget*> Targets() const {
        return {window->Control<QLineEdit>("E7"),  window->Control<QLineEdit>("E1"),  window->Control<QLineEdit>("E2"),  window->Control<QLineEdit>("E3"),  window->Control<QLineEdit>("E4"),          window->Control<QLineEdit>("E5"),
                window->Control<QLineEdit>("E6"),  window->Control<TSpinEdit>("Rx1"), window->Control<TSpinEdit>("Rx2"), window->Control<TSpinEdit>("Rx3"), window->Control<TSpinEdit>("Rx4"),         window->Control<TSpinEdit>("Rx5"),
                window->Control<TSpinEdit>("Rx6"), window->Control<QCheckBox>("CB1"), window->Control<QCheckBox>("CB3"), window->Control<QCheckBox>("CB4"), window->Control<TRadioGroup>("Rg1")->Item(0), window->Control<TRadioGroup>("Rg1")->Item(1),
                window->Control<TRadioGroup>("Rg1")->Item(2), window->Control<QPushButton>("D1"), window->Control<QPushButton>("D2"), window->Control<TPlot3D>("P3D1"), window.get()};
    }

    // Every key but Esc, which would end the storm early.
    Qt::Key RandomKey() {
        static constexpr std::array keys{
            Qt::Key_0,     Qt::Key_5,      Qt::Key_9,     Qt::Key_A,        Qt::Key_E,       Qt::Key_P,
            Qt::Key_Q,     Qt::Key_X,      Qt::Key_Y,     Qt::Key_Plus,     Qt::Key_Minus,   Qt::Key_Asterisk,
            Qt::Key_Slash, Qt::Key_Period, Qt::Key_Comma, Qt::Key_ParenLeft, Qt::Key_ParenRight,
            Qt::Key_AsciiCircum, Qt::Key_Backspace, Qt::Key_Delete, Qt::Key_Left, Qt::Key_Right,
            Qt::Key_Up,    Qt::Key_Down,   Qt::Key_PageUp, Qt::Key_PageDown, Qt::Key_Home,  Qt::Key_End,
            Qt::Key_Tab,   Qt::Key_Backtab, Qt::Key_Space, Qt::Key_Return,   Qt::Key_Enter,   Qt::Key_F2,
            Qt::Key_F1,    Qt::Key_Alt,    Qt::Key_Menu,  Qt::Key_Insert,
        };
        return keys[static_cast<std::size_t>(Pick(static_cast<int>(keys.size())))];
    }

    Qt::KeyboardModifiers RandomModifiers() {
        static constexpr std::array mods{Qt::NoModifier, Qt::NoModifier, Qt::NoModifier, Qt::ShiftModifier,
                                         Qt::ControlModifier, Qt::AltModifier};
        return mods[static_cast<std::size_t>(Pick(static_cast<int>(mods.size())))];
    }

    QPoint RandomPointIn(const QWidget* w) {
        // A little beyond the edges too: drags leave the chart.
        return {Pick(w->width() + 40) - 20, Pick(w->height() + 40) - 20};
    }

    void SendMouse(QWidget* w, QEvent::Type type, QPoint at, Qt::MouseButton button, Qt::MouseButtons held) {
        QMouseEvent event(type, at, w->mapToGlobal(at), button, held, RandomModifiers());
        QApplication::sendEvent(w, &event);
    }

    // A press, a few moves with the button held, a release.
    void Drag(QWidget* w) {
        const Qt::MouseButton button = Pick(4) == 0 ? Qt::RightButton : Qt::LeftButton;
        SendMouse(w, QEvent::MouseMove, RandomPointIn(w), Qt::NoButton, Qt::NoButton);
        SendMouse(w, QEvent::MouseButtonPress, RandomPointIn(w), button, button);
        for (int i = Pick(8); i >= 0; --i) SendMouse(w, QEvent::MouseMove, RandomPointIn(w), Qt::NoButton, button);
        SendMouse(w, QEvent::MouseButtonRelease, RandomPointIn(w), button, Qt::NoButton);
    }

    void Wheel(QWidget* w) {
        static constexpr std::array deltas{120, -120, 240, -360, 15, -15, 60, 1200, -1200};
        const QPointF at = RandomPointIn(w);
        QWheelEvent event(at, w->mapToGlobal(at), QPoint(),
                          QPoint(0, deltas[static_cast<std::size_t>(Pick(static_cast<int>(deltas.size())))]),
                          Qt::NoButton, RandomModifiers(), Qt::NoScrollPhase, false);
        QApplication::sendEvent(w, &event);
    }

    // Every menu command but "Beenden".
    void Menu() {
        QAction* actions[] = {window->Control<QAction>("M6"), window->Control<QAction>("M7"), window->Control<QAction>("M8"), window->Control<QAction>("M9"), window->Control<QAction>("M12"), window->Control<QAction>("sim1"), window->Control<QAction>("M3")};
        actions[Pick(static_cast<int>(std::size(actions)))]->trigger();
    }

    void OneEvent() {
        const QList<QWidget*> targets = Targets();
        QWidget* target = targets[Pick(static_cast<int>(targets.size()))];
        switch (Pick(10)) {
            case 0:
            case 1:
            case 2:
                target->setFocus(Qt::OtherFocusReason);
                QTest::keyClick(target, RandomKey(), RandomModifiers());
                break;
            case 3:
                QTest::keyClicks(target, QStringLiteral("sin(x*y)+q"));
                break;
            case 4:
                QTest::mouseClick(target, Qt::LeftButton, RandomModifiers(), RandomPointIn(target));
                break;
            case 5:
            case 6:
                Drag(Pick(3) == 0 ? target : window->Control<TPlot3D>("P3D1"));
                break;
            case 7:
                Wheel(target);
                break;
            case 8:
                Menu();
                break;
            case 9:
                // The animation's tick, while it is on.
                if (window->Control<QTimer>("Timer1")->isActive()) window->T1Ti();
                break;
        }
    }

    std::mt19937 random{StormSeed};
};

TEST_F(EventStormTest, WindowSurvivesAndStillClosesOnEscape) {
    for (int i = 0; i < StormEvents; ++i) {
        // The animation runs in the second and the last quarter of the storm.
        const bool animate = (i / (StormEvents / 4)) % 2 == 1;
        if (animate != window->Control<QTimer>("Timer1")->isActive()) window->Control<QPushButton>("D2")->click();
        OneEvent();
        if (i % 50 == 0) QApplication::processEvents();
        ASSERT_TRUE(window->isVisible()) << "closed by event " << i;
    }
    window->Control<QTimer>("Timer1")->stop();
    QApplication::processEvents();

    // Still drawing: a draw command paints again.
    const int paints = Chart().PaintCount();
    window->Control<QPushButton>("D1")->click();
    EXPECT_GT(Chart().PaintCount(), paints);

    // A context menu left open by the storm would take the first Esc.
    while (QWidget* popup = QApplication::activePopupWidget()) popup->close();
    QApplication::setActiveWindow(window.get());
    FocusOn(window->Control<QLineEdit>("E7"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    EXPECT_FALSE(window->isVisible());
}

}  // namespace
