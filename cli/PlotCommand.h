#pragma once
// graficar's work and the PDF worksheets', in the program that links Qt (quentar-cli-graficar).

#include <iosfwd>
#include <string>
#include <vector>

// Draws the plot the arguments ask for into the file given with -o; the exit status as the
// other commands give it.
int DrawPlotCommand(const std::vector<std::string>& args, std::ostream& err);

// The first word quentar-cli gives the program for a worksheet, followed by the command's name
// ("resolver", "ajustar") and its words; never a word graficar takes.
inline constexpr const char* kWorksheetMark = "--hoja-pdf";

// Writes the PDF worksheet of resolver's or ajustar's run that the arguments ask for into the
// file given with -o; ajustar's points are read from `in`. The exit status as the commands give
// it.
int DrawWorksheetCommand(const std::string& command, const std::vector<std::string>& args,
                         std::istream& in, std::ostream& err);
