// SPDX-License-Identifier: GPL-3.0-or-later
// Mnemonics for menu items whose texts are data (example titles, numbers).
#pragma once

#include <QString>

// The text with its first letter or digit that no earlier item of the same
// menu took (those in taken) marked as its mnemonic; taken grows by it.
inline QString WithMnemonic(QString text, QString& taken) {
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i).toLower();
        if (!c.isLetterOrNumber() || taken.contains(c)) continue;
        taken += c;
        text.insert(i, QLatin1Char('&'));
        break;
    }
    return text;
}
