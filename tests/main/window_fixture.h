// SPDX-License-Identifier: GPL-3.0-or-later
// A real window, shown off screen, with the interpreter's program-wide state
// reset first.
#pragma once

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>

#include "PictureCommands.h"
#include "TPlot3D.h"
#include "TSpinEdit.h"
#include "Tfplot3d.h"
#include "fktint.h"

// A menu item's text as shown, without the mark of its mnemonic.
inline QString MenuText(const QAction* a) {
    QString text = a->text();
    return text.remove(QLatin1Char('&'));
}

class WindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        fktint::ResetInterpreterState();
        window = std::make_unique<Tfplot3d>();
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
        QApplication::setActiveWindow(window.get());
    }
    void TearDown() override {
        window->Control<QTimer>("Timer1")->stop();
        window.reset();
    }

    // The widget that has the keyboard focus, with a spin edit's inner line
    // edit reported as the spin edit itself.
    static QWidget* Focused() {
        QWidget* w = QApplication::focusWidget();
        if (w && qobject_cast<QLineEdit*>(w) && qobject_cast<TSpinEdit*>(w->parentWidget()))
            return w->parentWidget();
        return w;
    }

    // Gives a control the focus and waits until it has it.
    void FocusOn(QWidget* w) const {
        w->setFocus(Qt::OtherFocusReason);
        QCoreApplication::processEvents();
    }

    TPlot3D& Chart() const { return *window->Control<TPlot3D>("P3D1"); }

    std::unique_ptr<Tfplot3d> window;
};
