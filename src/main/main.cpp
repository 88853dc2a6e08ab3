// fplot3d: start-up. Creating the window runs its creation handler; the first
// show draws the first picture.
#include <QApplication>

#include "Tfplot3d.h"
#include "cmdline.h"

int main(int argc, char** argv) {
    // --help and --version answer before any window system is touched.
    if (const auto exitCode = fplot3d::HandleCommandLine(argc, argv)) return *exitCode;

    QApplication app(argc, argv);
    // The task bar's title; the window caption stays the window's own.
    QApplication::setApplicationName(QStringLiteral("Flächenfunktion"));
    QGuiApplication::setDesktopFileName(QStringLiteral("de.fplot3d.Flaechenfunktion"));
    Tfplot3d fplot3d;
    fplot3d.show();
    return QApplication::exec();
}
