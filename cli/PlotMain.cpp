// quentar-cli-graficar: the graficar command of quentar-cli, and the PDF worksheets of resolver
// and ajustar, which quentar-cli starts it for in its place.
#include "cli/Guarded.h"
#include "cli/PlotCommand.h"

#include <iostream>
#include <string>
#include <vector>

int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    if (args.size() >= 2 && args[0] == kWorksheetMark) {
        const std::vector<std::string> words(args.begin() + 2, args.end());
        return RunGuarded(
            [&] { return DrawWorksheetCommand(args[1], words, std::cin, std::cerr); });
    }
    return RunGuarded([&] { return DrawPlotCommand(args, std::cerr); });
}
