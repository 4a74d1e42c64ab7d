// quentar-cli-graficar: the graficar command of quentar-cli, which starts it in its place.
#include "cli/Guarded.h"
#include "cli/PlotCommand.h"

#include <iostream>
#include <string>
#include <vector>

int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    return RunGuarded([&] { return DrawPlotCommand(args, std::cerr); });
}
