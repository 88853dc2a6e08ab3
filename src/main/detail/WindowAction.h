// SPDX-License-Identifier: GPL-3.0-or-later
// A menu command of the window's helper objects, named for the tests.
#pragma once

#include <QAction>
#include <QKeySequence>
#include <QString>
#include <QWidget>

// Its key, when it has one, sits on the window itself, so that it works
// wherever the focus is; a text field's own Ctrl+C comes first (it takes the
// shortcut override for its standard keys).
inline QAction* WindowAction(QWidget& window, const char* name, const QString& text, QKeySequence key = {}) {
    auto* a = new QAction(text, &window);
    a->setObjectName(QString::fromLatin1(name));
    if (!key.isEmpty()) {
        a->setShortcut(key);
        a->setShortcutContext(Qt::WindowShortcut);
        window.addAction(a);
    }
    return a;
}
