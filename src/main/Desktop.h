// SPDX-License-Identifier: GPL-3.0-or-later
// Who the program is to the desktop (names, icon) and which language it
// speaks: German, its own, or English where the system asks for English.
#pragma once

#include <QIcon>
#include <QString>
#include <QStringList>
#include <functional>

class QObject;

namespace fplot3d {

enum class TLanguage { German, English };

// Reads an environment variable; empty when it is not set.
using TEnvironment = std::function<QString(const char*)>;

// The language of the texts, chosen as gettext does: LC_ALL, LC_MESSAGES
// and LANG in that order name the locale, LANGUAGE may list preferences
// before it. English only where English comes first of the two languages
// the program has; the C and POSIX locales keep German.
TLanguage ChosenLanguage(const TEnvironment& env);
TLanguage SystemLanguage();

// Where the program's translations are looked for: beside the program (a
// build tree) and in the installed data folder.
QStringList TranslationFolders();

// Installs the program's translation and Qt's for its own dialogs (colour
// and file dialogs, context menus of fields) for the language; the
// translators belong to owner and leave with it. False when the English
// translation was not found, which leaves every text German.
bool InstallTranslations(QObject& owner, TLanguage language, const QStringList& folders);

// The window icon: the installed theme's, else the one built in.
QIcon ProgramIcon();

// The names a desktop matches the window and its launcher by, in ASCII
// (WM_CLASS, the Wayland app id), and the icon.
void SetDesktopIdentity();

}  // namespace fplot3d
