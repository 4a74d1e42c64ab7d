#include "app/ProgramIcon.h"
#include "app/QuentarApp.h"

#include <QApplication>

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    // The launcher decides when the program ends, also while every window is hidden.
    QApplication::setQuitOnLastWindowClosed(false);
    QApplication::setWindowIcon(ProgramIcon());
    CQuentarApp quentar;
    quentar.InitInstance();
    return 0;
}
