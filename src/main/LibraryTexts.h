// SPDX-License-Identifier: GPL-3.0-or-later
// The Qt-free libraries' texts in the window's language: each marked German
// template goes through the installed translators, then gets its numbers.
#pragma once

#include <QString>
#include <string_view>

#include "Phrase.h"

QString Translated(const texts::TPhrase& phrase);
// A plain marked text of a table (its context and German, UTF-8).
QString Translated(const char* context, std::string_view german);
