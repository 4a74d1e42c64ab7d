#pragma once
// What a LaTeX handout needs in the document's preamble, said in its first line so that it
// compiles as it is once pasted in. No Qt.

#include <string>

// TableLatex's tables need booktabs (the rules) and longtable (tables that break across
// pages); FormulaLatex's formulas amsmath (\operatorname). The comment line naming the
// packages the handout needs, as the \usepackage line a preamble takes, ended by a newline.
std::string LatexPackagesComment(bool table, bool formula);
