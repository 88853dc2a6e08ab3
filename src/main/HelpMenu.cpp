// SPDX-License-Identifier: GPL-3.0-or-later
#include "HelpMenu.h"

#include <QAction>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QScreen>
#include <algorithm>

#include "FunctionReference.h"
#include "TSpinEdit.h"
#include "Tfplot3d.h"

#ifndef FPLOT3D_VERSION
#error "FPLOT3D_VERSION must be defined by the build"
#endif

namespace {

// Builds the help menu in the main window's menu bar and carries out its entries: the function
// reference, the examples and two about boxes. The reference window is created on first use and
// kept for later calls. An example is written into the main window's own controls and started
// through its action, so it takes the same path as input by hand. The about boxes go through
// callable members that are tested before the call, so an empty one shows nothing.
constexpr int QSweepItem = 2;  // "Änderung von Q" in the Simulation group
constexpr int ReferenceWidth = 440;

QString Text(std::string_view utf8) { return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size())); }

}  // namespace

THelpMenu::THelpMenu(Tfplot3d& window) : QObject(&window), window_(window) {
    setObjectName(QStringLiteral("HelpMenu"));
    ShowAbout = [this](const QString& title, const QString& text) { QMessageBox::about(&window_, title, text); };
    ShowAboutQt = [this] { QMessageBox::aboutQt(&window_, QStringLiteral("Über Qt")); };

    Menu = window.menuBar()->addMenu(QStringLiteral("Hilfe"));
    Menu->setObjectName(QStringLiteral("Hilfe"));
    Reference = Menu->addAction(QStringLiteral("Funktionsübersicht"));
    Reference->setObjectName(QStringLiteral("Funktionsuebersicht"));
    Examples = Menu->addMenu(QStringLiteral("Beispiele"));
    Examples->setObjectName(QStringLiteral("Beispiele"));
    for (const examples::TExample& e : examples::Examples()) {
        QAction* a = Examples->addAction(Text(e.title));
        // Capturing by reference is sound because e refers to an element of a table with static
        // lifetime, not to a loop copy.
        connect(a, &QAction::triggered, this, [this, &e] { ShowExample(e); });
    }
    Menu->addSeparator();
    About = Menu->addAction(QStringLiteral("Über Flächenfunktion"));
    About->setObjectName(QStringLiteral("UeberFlaechenfunktion"));
    AboutQt = Menu->addAction(QStringLiteral("Über Qt"));
    AboutQt->setObjectName(QStringLiteral("UeberQt"));

    connect(Reference, &QAction::triggered, this, &THelpMenu::ShowReference);
    connect(About, &QAction::triggered, this, &THelpMenu::ShowAboutBox);
    connect(AboutQt, &QAction::triggered, this, [this] {
        if (ShowAboutQt) ShowAboutQt();
    });
}

void THelpMenu::ShowReference() {
    // Size and place are set on first use only; later calls bring the window back where the user
    // left it, with its last search.
    if (reference_ == nullptr) {
        reference_ = new TFunctionReference(*window_.E7, &window_);
        reference_->setFont(window_.font());
        const QRect frame = window_.frameGeometry();
        const QScreen* screen = window_.screen();
        // Without a screen the main window's own frame stands in as the area.
        const QRect area = screen != nullptr ? screen->availableGeometry() : frame;
        // As high as the main window, but never higher than the usable area of the screen.
        const QSize size(ReferenceWidth, std::min(window_.height(), area.height()));
        reference_->resize(size);
        reference_->move(TFunctionReference::PlaceBeside(frame, size, area));
    }
    reference_->show();
    reference_->raise();
    reference_->activateWindow();
    reference_->Search->setFocus(Qt::ShortcutFocusReason);
}

void THelpMenu::ShowExample(const examples::TExample& e) {
    window_.E7->setText(Text(e.formula));
    // The limits are passed on as text because they may be expressions such as "2*PI".
    window_.E1->setText(Text(e.x.low));
    window_.E2->setText(Text(e.y.low));
    window_.E3->setText(Text(e.z.low));
    window_.E4->setText(Text(e.x.high));
    window_.E5->setText(Text(e.y.high));
    window_.E6->setText(Text(e.z.high));
    window_.Rx1->SetValue(e.angleX);
    window_.Rx2->SetValue(e.angleZ);
    // Has to follow the assignments above, or it would work with the previous example's input.
    window_.M3->trigger();  // what Enter does
    if (e.animateQ) window_.Rg1->SetItemIndex(QSweepItem);
    // Called only when the timer's state differs from the wanted one: an animated example leaves a
    // running timer alone, a still one a stopped timer.
    if (e.animateQ != window_.Timer1.isActive()) window_.S25C();
}

QString THelpMenu::AboutText() {
    // The version is joined to its neighbours by literal concatenation, so the macro must expand
    // to a string literal.
    return QStringLiteral("<h3>Flächenfunktion</h3>"
                          "<p>fplot3d, Version " FPLOT3D_VERSION "</p>"
                          "<p>Zeichnet die Fläche z = F(X,Y) einer Formel, dreht und animiert sie.</p>"
                          "<p>Lizenz: GPL-3.0-or-later (GNU General Public License, Version 3 oder später). "
                          "Das Programm ist freie Software und kommt ohne jede Gewährleistung.</p>");
}

void THelpMenu::ShowAboutBox() {
    if (ShowAbout) ShowAbout(QStringLiteral("Über Flächenfunktion"), AboutText());
}
