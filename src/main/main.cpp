// SPDX-License-Identifier: GPL-3.0-or-later
// fplot3d: start-up. Creating the window runs its creation handler; the first
// show draws the first picture.
#include <QApplication>
#include <QLibraryInfo>
#include <QTranslator>

#include "Tfplot3d.h"
#include "cmdline.h"

#ifndef FPLOT3D_APP_ID
#error "FPLOT3D_APP_ID must be defined by the build"
#endif

int main(int argc, char** argv) {
    // --help and --version answer before any window system is touched.
    if (const auto exitCode = fplot3d::HandleCommandLine(argc, argv)) return *exitCode;

    QApplication app(argc, argv);
    // The task bar's title; the window caption stays the window's own.
    QApplication::setApplicationName(QStringLiteral("Flächenfunktion"));
    QGuiApplication::setDesktopFileName(QStringLiteral(FPLOT3D_APP_ID));
    // The window speaks German, so Qt's own dialogs (the colour dialog) do too
    // where Qt's German translation is installed.
    QTranslator qtGerman;
    if (qtGerman.load(QStringLiteral("qtbase_de"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(&qtGerman);
    Tfplot3d fplot3d;
    fplot3d.show();
    return QApplication::exec();
}
