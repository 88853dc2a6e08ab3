// SPDX-License-Identifier: GPL-3.0-or-later
// The menu "Hilfe": the function reference (F1), examples that draw with one
// click, and the about boxes.
#pragma once

#include <QObject>
#include <QString>
#include <functional>

#include "Examples.h"

class QAction;
class QMenu;
class TFunctionReference;
class Tfplot3d;

class THelpMenu : public QObject {
    Q_OBJECT

public:
    // Adds the menu to the window's menu bar, at its current right end.
    explicit THelpMenu(Tfplot3d& window);

    QMenu* Menu = nullptr;          // "Hilfe"
    QAction* Reference = nullptr;   // "Funktionsübersicht", F1 (the window sets the key)
    QMenu* Examples = nullptr;      // "Beispiele", one action per example
    QAction* About = nullptr;       // "Über Flächenfunktion"
    QAction* AboutQt = nullptr;     // "Über Qt"

    // How the about boxes are shown; tests put something non-blocking here.
    std::function<void(const QString& title, const QString& text)> ShowAbout;
    std::function<void()> ShowAboutQt;

    // Opens the reference beside the window (created on first use) with
    // the search field ready.
    void ShowReference();
    // nullptr until first opened.
    TFunctionReference* ReferenceWindow() const { return reference_; }

    // Fills formula, interval fields and angles as if typed, then draws as
    // Enter does; runs the Q animation for the examples made for it and
    // stops any animation for the others.
    void ShowExample(const examples::TExample& example);

    // Name, version, what the program does, and its licence.
    static QString AboutText();

private:
    void ShowAboutBox();

    Tfplot3d& window_;
    TFunctionReference* reference_ = nullptr;
};
