// fplot3d: start-up. Creating the window runs its creation handler; the first
// show draws the first picture.
#include <QApplication>

#include "Tfplot3d.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Flächenfunktion"));
    Tfplot3d fplot3d;
    fplot3d.show();
    return QApplication::exec();
}
