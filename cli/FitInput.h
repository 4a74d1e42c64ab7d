#pragma once
// What ajustar does before it writes anything, shared by its handouts and its PDF worksheet: the
// method and degree its options ask for, and the points read from the input and fitted.

#include "cli/CommandLine.h"
#include "methods/FitMethods.h"

#include <iosfwd>
#include <optional>

// Sets the state's method from --metodo and its degree from --grado; usage errors are thrown.
void ReadFitOptions(const Arguments& parsed, FitState& state);

// Reads the points into the state and runs its method, saying on err what ajustar says on the
// way (columns left unused, the degree used). None, with the reason said, when there is no
// point; a run that refused is returned for the caller to report.
std::optional<TableRun> FitInputPoints(FitState& state, std::istream& in, std::ostream& err);
