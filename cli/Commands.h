#pragma once
// The commands of quentar-cli. Each returns the exit status: 0 a result, 1 no result; a
// wrong command line throws UsageError.

#include <iosfwd>
#include <string>
#include <vector>

int RunSolveCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);
int RunDeriveCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);
int RunEvaluateCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);
int RunFitCommand(const std::vector<std::string>& args, std::istream& in, std::ostream& out,
                  std::ostream& err);
int RunMatrixCommand(const std::vector<std::string>& args, std::istream& in, std::ostream& out,
                     std::ostream& err);
// Writes its picture to the file given with -o and nothing to `out`.
int RunPlotCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);
// resolver and ajustar with --formato pdf: the worksheet written to the file given with -o, by
// the program that draws (it reads the input itself); nothing to `out`.
int RunWorksheetCommand(const std::string& command, const std::vector<std::string>& args,
                        std::ostream& out, std::ostream& err);
