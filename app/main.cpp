#include "app/QuentarApp.h"

#include <QApplication>
#include <QIcon>

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    // The launcher decides when the program ends, also while every window is hidden.
    QApplication::setQuitOnLastWindowClosed(false);
    QApplication::setWindowIcon(QIcon(":/icon/quentar.png"));
    CQuentarApp quentar;
    quentar.InitInstance();
    return 0;
}
