#include "app/ProgramSize.h"
#include "app/QtSpanish.h"
#include "app/QuentarApp.h"
#include "app/SkinFolder.h"
#include "tool/ProgramIcon.h"

#include <QApplication>
#include <QTranslator>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <optional>
#include <string>
#include <system_error>
#include <unistd.h>
#include <vector>

namespace {

// Runs the program; returns the size to start again at, or 0 to end.
int Run(int argc, char** argv, int size) {
    QApplication application(argc, argv);
    QTranslator qtSpanish;
    InstallQtSpanish(qtSpanish);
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
    CQuentarApp quentar(size);
    quentar.InitInstance();
    return quentar.RestartSize();
}

// Starts the program anew at `size`, with the arguments it had (but its old size) and the
// environment it found; returns only when that fails.
void StartAgain(int argc, char** argv, int size, const std::optional<std::string>& scale,
                const std::filesystem::path& folder) {
    if (scale)
        setenv("QT_SCALE_FACTOR", scale->c_str(), 1);
    else
        unsetenv("QT_SCALE_FACTOR");
    std::error_code error;
    std::filesystem::current_path(folder, error);
    std::vector<std::string> arguments{argv[0]};
    for (int i = 1; i < argc; ++i) {
        if (!std::string_view(argv[i]).starts_with(kSizeOption))
            arguments.emplace_back(argv[i]);
    }
    arguments.push_back(std::string(kSizeOption) + std::to_string(size));
    std::vector<char*> pointers;
    for (std::string& argument : arguments)
        pointers.push_back(argument.data());
    pointers.push_back(nullptr);
    execv("/proc/self/exe", pointers.data());
    std::fprintf(stderr, "quentar: no se pudo volver a abrir con el tamaño nuevo: %s\n",
                 std::strerror(errno));
}

} // namespace

int main(int argc, char** argv) {
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--version") == 0) {
            std::printf("quentar %s\n", QUENTAR_VERSION);
            return 0;
        }
    }
    // The kept work lives in the data folder of this name, whatever the program file is called.
    QApplication::setApplicationName(QStringLiteral("quentar"));
    // The size is Qt's scale, which must be set before the application is made.
    const char* userScale = std::getenv("QT_SCALE_FACTOR");
    const std::optional<std::string> scale =
        userScale ? std::optional<std::string>(userScale) : std::nullopt;
    std::error_code error;
    const std::filesystem::path started = std::filesystem::current_path(error);
    const std::optional<int> option = SizeOption(argc, argv);
    const int size = option ? *option : KeptProgramSize();
    ApplyProgramSize(size);
    const int restart = Run(argc, argv, size);
    if (restart != 0)
        StartAgain(argc, argv, restart, scale, started);
    return 0;
}
