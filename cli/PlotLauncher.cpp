// graficar and the PDF worksheets: quentar-cli hands the command to quentar-cli-graficar, the one
// program that links Qt, so the other commands start without loading it. The program lies beside
// quentar-cli in the build and in the private program folder when installed.
#include "cli/CommandLine.h"
#include "cli/Commands.h"
#include "cli/PlotCommand.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <ostream>
#include <system_error>
#include <unistd.h>

namespace {

constexpr const char* kPlotProgram = "quentar-cli-graficar";

std::vector<std::filesystem::path> PlotProgramPlaces() {
    std::error_code error;
    const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error)
        return {};
    const std::filesystem::path folder = self.parent_path();
    return {folder / kPlotProgram, folder / QUENTAR_PLOT_PROGRAM_FROM_BIN / kPlotProgram};
}

// Starts the drawing program in this one's place with the words after its name; returns only
// when it cannot be started.
int RunDrawingProgram(std::vector<std::string> words, std::ostream& out, std::ostream& err) {
    std::vector<char*> argv;
    for (std::string& word : words)
        argv.push_back(word.data());
    argv.push_back(nullptr);
    out.flush();
    err.flush();
    for (const std::filesystem::path& place : PlotProgramPlaces())
        ::execv(place.c_str(), argv.data());
    err << "quentar-cli: graficar no está instalado (falta " << kPlotProgram << ")\n";
    return 1;
}

} // namespace

int RunPlotCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    // The worksheets' first word is the program's own, never graficar's.
    if (!args.empty() && args[0] == kWorksheetMark)
        throw UsageError("opción desconocida: " + Quoted(args[0]));
    std::vector<std::string> words{kPlotProgram};
    words.insert(words.end(), args.begin(), args.end());
    return RunDrawingProgram(std::move(words), out, err);
}

int RunWorksheetCommand(const std::string& command, const std::vector<std::string>& args,
                        std::ostream& out, std::ostream& err) {
    std::vector<std::string> words{kPlotProgram, kWorksheetMark, command};
    words.insert(words.end(), args.begin(), args.end());
    return RunDrawingProgram(std::move(words), out, err);
}
