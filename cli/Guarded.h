#pragma once
// How every quentar-cli program ends a command: its status, or one line on standard error
// for a wrong command line (status 2), work beyond the limits, input that cannot be read or no
// memory (status 1).

#include <functional>

int RunGuarded(const std::function<int()>& command);
