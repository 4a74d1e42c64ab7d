#pragma once
// The root-finding methods as quentar-cli names them on the command line (--metodo).

#include "methods/RootMethod.h"

#include <string>

// newton, secante, biseccion, punto-fijo or regla-falsa; any other name is a UsageError.
RootMethod RootMethodNamed(const std::string& name);

// Whether the method reads b as well as a: the secant and the two bracketing methods.
bool ReadsSecondLimit(RootMethod method);
