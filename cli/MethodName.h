#pragma once
// The root-finding methods as quentar-cli names them on the command line (--metodo).

#include "methods/RootMethod.h"

#include <string>

// A method name as the tables of names hold it: lower case, accents dropped ("Bisección" gives
// "biseccion"), so a name is taken as people write it.
std::string MethodKey(const std::string& name);

// newton, secante, biseccion, punto-fijo or regla-falsa (MethodKey); any other name is a
// UsageError.
RootMethod RootMethodNamed(const std::string& name);

// Whether the method reads b as well as a: the secant and the two bracketing methods.
bool ReadsSecondLimit(RootMethod method);
