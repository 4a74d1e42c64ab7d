// Any bytes as one quentar-cli command: the first byte picks the command (d derivar, e evaluar,
// E evaluar --derivada, r resolver by Newton-Raphson, b resolver by bisection, a ajustar by
// Lagrange, m matriz by Gauss), the rest is its function text or its standard input. Usage
// errors and refusals beyond a budget are answers; a crash, a sanitizer report or a timeout
// (work the budgets let through) is a finding.

#include "cli/Budget.h"
#include "cli/CommandLine.h"
#include "cli/Commands.h"

#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0)
        return 0;
    const char command = static_cast<char>(data[0]);
    const std::string rest(reinterpret_cast<const char*>(data) + 1, size - 1);
    std::istringstream in(rest);
    std::ostringstream out, err;
    try {
        switch (command) {
        case 'e':
            RunEvaluateCommand({rest, "1.5", "-30", "0"}, out, err);
            break;
        case 'E':
            RunEvaluateCommand({"--derivada", rest, "1.5", "-30", "0"}, out, err);
            break;
        case 'r':
            RunSolveCommand({"-a", "1.5", "--", rest}, out, err);
            break;
        case 'b':
            RunSolveCommand({"--metodo", "biseccion", "-a", "-3", "-b", "4", "--", rest}, out, err);
            break;
        case 'a':
            RunFitCommand({"--metodo", "lagrange"}, in, out, err);
            break;
        case 'm':
            RunMatrixCommand({"--metodo", "gauss"}, in, out, err);
            break;
        default:
            RunDeriveCommand({"--", rest}, out, err);
            break;
        }
    } catch (const UsageError&) {
    } catch (const TooLarge&) {
    }
    return 0;
}
