// SPDX-License-Identifier: GPL-3.0-or-later
#include "HelpMenu.h"

#include <QAction>
#include <QCoreApplication>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QScreen>
#include <algorithm>
#include <string>

#include "FunctionReference.h"
#include "Mnemonic.h"
#include "Tfplot3d.h"

#ifndef FPLOT3D_VERSION
#error "FPLOT3D_VERSION must be defined by the build"
#endif

namespace {

constexpr int ReferenceWidth = 440;

QString Text(std::string_view utf8) { return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size())); }

// The example's title in the window's language, with a mnemonic.
QString MenuTitle(std::string_view title, QString& taken) {
    // The std::string supplies the terminating zero that translate() needs and a string_view does
    // not promise.
    return WithMnemonic(QCoreApplication::translate("Examples", std::string(title).c_str()), taken);
}

}  // namespace

// The window is also the QObject parent and deletes this object. The two boxes are callable
// members, so they can be exchanged for something that does not block on a dialog.
THelpMenu::THelpMenu(Tfplot3d& window) : QObject(&window), window_(window) {
    setObjectName(QStringLiteral("HelpMenu"));
    ShowAbout = [this](const QString& title, const QString& text) { QMessageBox::about(&window_, title, text); };
    ShowAboutQt = [this] { QMessageBox::aboutQt(&window_, tr("Über Qt")); };

    Menu = window.menuBar()->addMenu(tr("&Hilfe"));
    Menu->setObjectName(QStringLiteral("Hilfe"));
    Reference = Menu->addAction(tr("&Funktionsübersicht"));
    Reference->setObjectName(QStringLiteral("Funktionsuebersicht"));
    Examples = Menu->addMenu(tr("&Beispiele"));
    Examples->setObjectName(QStringLiteral("Beispiele"));
    // The formula beside the name, in the column menus keep for keys; what
    // the surface shows in the tooltip.
    Examples->setToolTipsVisible(true);
    // One string for the whole loop: it is handed by reference from title to title, so that the
    // choice of a mnemonic can take the earlier ones into account.
    QString taken;
    for (const examples::TExample& e : examples::Examples()) {
        QAction* a = Examples->addAction(MenuTitle(e.title, taken) + u'\t' + Text(e.formula));
        a->setToolTip(QCoreApplication::translate("Examples", std::string(e.about).c_str()));
        // The lambda keeps a reference to the table's element, not a copy, so the examples must
        // stay in place as long as the menu exists.
        connect(a, &QAction::triggered, this, [this, &e] { ShowExample(e); });
    }
    Menu->addSeparator();
    About = Menu->addAction(tr("&Über Flächenfunktion"));
    About->setObjectName(QStringLiteral("UeberFlaechenfunktion"));
    AboutQt = Menu->addAction(tr("Über &Qt"));
    AboutQt->setObjectName(QStringLiteral("UeberQt"));

    connect(Reference, &QAction::triggered, this, &THelpMenu::ShowReference);
    connect(About, &QAction::triggered, this, &THelpMenu::ShowAboutBox);
    // Looks at the member when the item is chosen, not now, so a later exchange takes effect and
    // an empty one does nothing.
    connect(AboutQt, &QAction::triggered, this, [this] {
        if (ShowAboutQt) ShowAboutQt();
    });
}

// Creates the window at the first call and only shows it again afterwards. Size and place are set
// just once, so where the user moved it is kept; closing merely hides it.
void THelpMenu::ShowReference() {
    if (reference_ == nullptr) {
        reference_ = new TFunctionReference(window_.FormulaField(), &window_);
        reference_->setFont(window_.font());
        const QRect frame = window_.frameGeometry();
        const QScreen* screen = window_.screen();
        // Without a screen the main window's own frame serves as the area to place it in.
        const QRect area = screen != nullptr ? screen->availableGeometry() : frame;
        // As high as the main window, but no higher than the area: a window 1200 high on an area
        // of 1040 gives 440 by 1040.
        const QSize size(ReferenceWidth, std::min(window_.height(), area.height()));
        reference_->resize(size);
        reference_->move(TFunctionReference::PlaceBeside(frame, size, area));
    }
    reference_->show();
    // An already visible window may be covered, so showing it alone would not bring it forward.
    reference_->raise();
    reference_->activateWindow();
    reference_->Search->setFocus(Qt::ShortcutFocusReason);
}

void THelpMenu::ShowExample(const examples::TExample& e) {
    // The limits are passed on as the table's texts, not as numbers. The setting comes first, so
    // that the sweep is requested for the new formula.
    window_.ShowSetting({.formula = Text(e.formula),
                         .xLow = Text(e.x.low),
                         .xHigh = Text(e.x.high),
                         .yLow = Text(e.y.low),
                         .yHigh = Text(e.y.high),
                         .zLow = Text(e.z.low),
                         .zHigh = Text(e.z.high),
                         .angleX = e.angleX,
                         .angleZ = e.angleZ});
    // Called for examples without an animation too, with the flag false.
    window_.RunQSweep(e.animateQ);
}

QString THelpMenu::AboutText() {
    // All four texts go into one arg() call, which fills the places in a single pass; a "%1"
    // inside an inserted text would not be replaced again.
    return QStringLiteral("<h3>%1</h3><p>%2</p><p>%3</p><p>%4</p>")
        .arg(tr("Flächenfunktion"), tr("fplot3d, Version %1").arg(QStringLiteral(FPLOT3D_VERSION)),
             tr("Zeichnet die Fläche z = F(X,Y) einer Formel, dreht und animiert sie."),
             tr("Lizenz: GPL-3.0-or-later (GNU General Public License, Version 3 oder später). "
                "Das Programm ist freie Software und kommt ohne jede Gewährleistung."));
}

void THelpMenu::ShowAboutBox() {
    // An empty ShowAbout turns the command into a no-op.
    if (ShowAbout) ShowAbout(tr("Über Flächenfunktion"), AboutText());
}
