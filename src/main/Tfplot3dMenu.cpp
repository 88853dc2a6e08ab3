// SPDX-License-Identifier: GPL-3.0-or-later
// The main menu MM1, every shortcut, and the binding of control events to
// their handlers.
#include <QAction>
#include <QCheckBox>
#include <QMenu>
#include <QMenuBar>
#include <QProxyStyle>
#include <QPushButton>

#include "HelpMenu.h"
#include "LessonCommands.h"
#include "PictureCommands.h"
#include "TPlot3D.h"
#include "TSpinEdit.h"
#include "Tfplot3d.h"

namespace {

// Builds the menu bar, its actions and their shortcuts, then routes the signals of fields,
// buttons, menu entries, chart and timer to the window's handlers. CreateMenu has to run before
// ConnectHandlers, which connects the actions that CreateMenu stores in members. Several controls
// share a handler: either the handler is told which control sent the event, or a button and a menu
// action lead to the same slot. NamedAction gives each action an object name, by which it can be
// looked up later, and the parent that owns it.
QAction* NamedAction(QObject* parent, const char* name, const QString& text) {
    auto* a = new QAction(text, parent);
    a->setObjectName(QString::fromLatin1(name));
    return a;
}

// The style of the desktop, but with the menu bar always reached by Alt,
// which some styles leave to the mouse.
class TMenuBarStyle : public QProxyStyle {
public:
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returnData) const override {
        if (hint == SH_MenuBar_AltKeyNavigation) return 1;
        return QProxyStyle::styleHint(hint, option, widget, returnData);
    }
};

}  // namespace

void Tfplot3d::CreateMenu() {
    QMenuBar* mm1 = menuBar();
    mm1->setObjectName(QStringLiteral("MM1"));
    M2 = NamedAction(this, "M2", tr("&Beenden"));
    mm1->addAction(M2);
    M4 = mm1->addMenu(tr("&Darstellung"));
    M4->setObjectName(QStringLiteral("M4"));
    M6 = NamedAction(this, "M6", tr("&Grundeinstellung"));
    M7 = NamedAction(this, "M7", tr("&Verkleinern"));
    M8 = NamedAction(this, "M8", tr("V&ergrößern"));
    M9 = NamedAction(this, "M9", tr("Farbe &1"));
    M12 = NamedAction(this, "M12", tr("Farbe &2"));
    M4->addActions({M6, M7, M8});
    M4->addSeparator()->setObjectName(QStringLiteral("N4"));
    M4->addActions({M9, M12});
    // Both calls append to M4, so their order is the order of the entries. CreateViewOptions also
    // creates fitZ_, which the shortcut table below needs.
    CreateFinenessMenu(*M4);
    CreateViewOptions();
    sim1 = NamedAction(this, "sim1", tr("&Simulation"));
    mm1->addAction(sim1);
    // "M" is never shown; it lives on the window so that its shortcut works.
    M3 = NamedAction(this, "M3", QStringLiteral("M"));
    addAction(M3);
    // The pictures come first because the lesson commands take a reference to them.
    pictures_ = new TPictureCommands(*this, *P3D1, sampleRecord_);
    lesson_ = new TLessonCommands(*this, *P3D1, *pictures_, *M4);
    // Under every style a lone Alt and F10 reach the menu bar.
    auto* keyboardStyle = new TMenuBarStyle;
    // QWidget::setStyle does not take ownership; as a child of the menu bar the style is deleted
    // along with it.
    keyboardStyle->setParent(mm1);
    mm1->setStyle(keyboardStyle);
    auto* menuBarKey = NamedAction(this, "MenuBarKey", QString());
    connect(menuBarKey, &QAction::triggered, this, &Tfplot3d::EnterMenuBar);
    mm1->installEventFilter(this);
    help_ = new THelpMenu(*this);

    // Every shortcut, in one place. They act wherever the focus is.
    const struct {
        QAction* action;
        QList<QKeySequence> keys;
    } shortcuts[] = {
        {M2, {QKeySequence(Qt::Key_Escape)}},
        {sim1, {QKeySequence(Qt::Key_F2)}},
        {M3, {QKeySequence(Qt::Key_Return), QKeySequence(Qt::Key_Enter)}},
        {help_->Reference, {QKeySequence(Qt::Key_F1)}},
        {fitZ_, {QKeySequence(Qt::CTRL | Qt::Key_R)}},
        {menuBarKey, {QKeySequence(Qt::Key_F10)}},
    };
    for (const auto& s : shortcuts) {
        s.action->setShortcuts(s.keys);
        s.action->setShortcutContext(Qt::WindowShortcut);
        // A shortcut works only for an action that belongs to a widget. menuBarKey is in no menu,
        // so F10 depends on this call; adding M3 a second time leaves no duplicate.
        addAction(s.action);
    }
}

void Tfplot3d::ConnectHandlers() {
    // The three fields share rx1C, which compares the pointer it gets to see which one changed, so
    // each lambda captures its own field.
    for (TSpinEdit* angleOrSize : {Rx1, Rx2, Rx3})
        connect(angleOrSize, &TSpinEdit::Changed, this, [this, angleOrSize] { rx1C(angleOrSize); });
    connect(Rx4, &TSpinEdit::Changed, this, &Tfplot3d::rx4C);
    connect(Rx5, &TSpinEdit::Changed, this, &Tfplot3d::Rx5C);
    P3D1->OnMouseAction = [this](TPlot3D& sender, const TMouseAction& action) { P3D1M(sender, action); };
    P3D1->OnDataRendered = [this](TPlot3D& sender, QPainter& canvas) { P3D1D(sender, canvas); };

    // toggled also fires when code changes the state, not just on a click; ApplySession relies on
    // this to reach these handlers through setChecked.
    connect(CB3, &QCheckBox::toggled, this, &Tfplot3d::CB3C);
    connect(CB4, &QCheckBox::toggled, this, &Tfplot3d::CB4C);
    connect(CB1, &QCheckBox::toggled, this, &Tfplot3d::CB1C);
    connect(D1, &QPushButton::clicked, this, &Tfplot3d::D1C);
    connect(D2, &QPushButton::clicked, this, &Tfplot3d::S25C);
    connect(&Timer1, &QTimer::timeout, this, &Tfplot3d::T1Ti);
    connect(P2, &TPanel::Resized, this, &Tfplot3d::P2Resize);

    connect(M2, &QAction::triggered, this, &Tfplot3d::S7C);
    connect(M6, &QAction::triggered, this, &Tfplot3d::M6C);
    // M7C picks its factor by comparing the action with M7, so the action itself is passed on.
    for (QAction* zoom : {M7, M8}) connect(zoom, &QAction::triggered, this, [this, zoom] { M7C(zoom); });
    for (QAction* colour : {M9, M12})
        connect(colour, &QAction::triggered, this, [this, colour] { P1C(colour); });
    connect(sim1, &QAction::triggered, this, &Tfplot3d::S25C);
    connect(M3, &QAction::triggered, this, &Tfplot3d::D1C);
}

// close() sends a close event first, so a closeEvent handler can still refuse.
void Tfplot3d::S7C() { close(); }
