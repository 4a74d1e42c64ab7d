#pragma once
// A worksheet as a whole LaTeX document that pdflatex compiles as it is: the title, the
// formulas, the settings, the table (a longtable, which breaks across pages) and the verdict.
// It uses only packages every LaTeX set-up has (amsmath, booktabs, longtable). No Qt.

#include "print/HandoutSheet.h"

#include <string>

// A formula's math-mode LaTeX set so that a long one breaks over lines: its sized brackets made
// plain, since TeX breaks a line inside math only outside \left...\right groups, at the signs
// between terms and factors.
std::string BreakableLatex(const std::string& latex);

// The document; `afterTable` is LaTeX set under the table as it is (the worked steps).
std::string LatexDocument(const HandoutSheet& sheet, const std::string& afterTable = {});
