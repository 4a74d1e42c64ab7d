#pragma once
// The most bytes a table is read from: a data file opened in the fitting window, or the input of
// quentar-cli's ajustar and matriz. A full 99 x 99 table in long numbers is far smaller.

#include <cstddef>

inline constexpr std::size_t kMaxDataFileBytes = 4 * 1024 * 1024;
