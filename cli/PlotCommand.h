#pragma once
// graficar's work, in the program that links Qt (quentar-cli-graficar).

#include <iosfwd>
#include <string>
#include <vector>

// Draws the plot the arguments ask for into the file given with -o; the exit status as the
// other commands give it.
int DrawPlotCommand(const std::vector<std::string>& args, std::ostream& err);
