// SPDX-License-Identifier: GPL-3.0-or-later
// fplot3d: start-up. Creating the window runs its creation handler; the first
// show draws the first picture.
#include <QApplication>
#include <string>

#include "Desktop.h"
#include "SafeFile.h"
#include "LessonCommands.h"
#include "Tfplot3d.h"
#include "cmdline.h"

int main(int argc, char** argv) {
    // --help and --version answer before any window system is touched.
    std::string sessionFile;
    if (const auto exitCode = fplot3d::HandleCommandLine(argc, argv, &sessionFile)) return *exitCode;

    // Ctrl+C or SIGTERM during a save leaves no temporary file behind.
    safefile::InstallSignalCleanup();
    QApplication app(argc, argv);
    fplot3d::SetDesktopIdentity();
    fplot3d::InstallTranslations(app, fplot3d::SystemLanguage(), fplot3d::TranslationFolders());
    Tfplot3d fplot3d;
    fplot3d.show();
    // A session named on the command line (or by a double-click in the file
    // manager) replaces the start picture, as "Sitzung öffnen" does.
    if (!sessionFile.empty()) fplot3d.Lesson().OpenFile(QString::fromLocal8Bit(sessionFile.c_str()));
    return QApplication::exec();
}
