#pragma once
// What one quentar-cli command may spend. Fixed limits keep every command within about 2 s and
// 300 MB whatever its arguments (up to 128 KB a word) and its input (read up to kMaxInputBytes,
// however much more there is); each lies far above what a function of the windows (at most 50
// characters), a fitted polynomial or a full table needs.

#include "expr/ExprNode.h"
#include "methods/DataFileLimit.h"

#include <cstddef>
#include <stdexcept>
#include <string>

// Bytes of one function text.
inline constexpr std::size_t kMaxFunctionText = 8192;
// Nodes of a derivative while it is built.
inline constexpr std::size_t kMaxDerivativeNodes = 50'000;
// Steps of one simplification walk.
inline constexpr std::size_t kMaxSimplifySteps = 10'000'000;
// Levels of a tree that is printed or evaluated (both recurse once per level).
inline constexpr std::size_t kMaxTreeDepth = 10'000;
// Node evaluations of one evaluar command: nodes of the function times values of X.
inline constexpr std::size_t kMaxEvaluations = 10'000'000;
// Bytes of the table ajustar and matriz read: as many as the fitting window reads from a file.
inline constexpr std::size_t kMaxInputBytes = kMaxDataFileBytes;

// Work beyond a limit: main prints its one-line message, naming what was too large, and ends
// with status 1 before anything is written to standard output.
class TooLarge : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

std::size_t CountNodes(const ExprNode& tree);
// Levels from the root to the deepest leaf; the root alone is 1.
std::size_t TreeDepth(const ExprNode& tree);

// A TooLarge naming `what` unless the tree has at most kMaxTreeDepth levels.
void CheckDepth(const ExprNode& tree, const std::string& what);
