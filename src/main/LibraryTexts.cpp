// SPDX-License-Identifier: GPL-3.0-or-later
#include "LibraryTexts.h"

#include <QCoreApplication>
#include <string>

QString Translated(const texts::TPhrase& phrase) {
    return QString::fromStdString(phrase.Text([](const texts::TSource& s) {
        return QCoreApplication::translate(s.context, s.text).toStdString();
    }));
}

QString Translated(const char* context, std::string_view german) {
    // translate() wants the source text ended by a null.
    const std::string source(german);
    return QCoreApplication::translate(context, source.c_str());
}
