#include "app/QuentarApp.h"
#include "app/SkinFolder.h"
#include "tool/ProgramIcon.h"

#include <QApplication>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <system_error>

int main(int argc, char** argv) {
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--version") == 0) {
            std::printf("quentar %s\n", QUENTAR_VERSION);
            return 0;
        }
    }
    QApplication application(argc, argv);
    // The kept work lives in the data folder of this name, whatever the program file is called.
    QApplication::setApplicationName(QStringLiteral("quentar"));
    // Every window opens its skin files by bare name: moving once to the folder that holds them
    // lets an installed program start from any folder; the program writes only its kept work,
    // in the user's data folder.
    std::error_code error;
    const std::filesystem::path current = std::filesystem::current_path(error);
    const std::filesystem::path skins =
        ChooseSkinFolder(current, QCoreApplication::applicationDirPath().toStdString());
    if (!error && skins != current)
        std::filesystem::current_path(skins, error);
    // The launcher decides when the program ends, also while every window is hidden.
    QApplication::setQuitOnLastWindowClosed(false);
    QApplication::setWindowIcon(ProgramIcon());
    CQuentarApp quentar;
    quentar.InitInstance();
    return 0;
}
