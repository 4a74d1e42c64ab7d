#pragma once
// What a worksheet says, whatever it is written as (a LaTeX document, a PDF page): its title,
// its formulas, the settings of the run, the table and how the run ended. No Qt.

#include "print/TableText.h"

#include <string>
#include <vector>

struct SheetFormula {
    // What the formula names, as it is read ("f(x)", "f'(x)", "p(x)").
    std::string name;
    // The formula as one line of typed text, and as LaTeX math.
    std::string text;
    std::string latex;
};

struct SheetSetting {
    std::string name;
    std::string value;
};

struct HandoutSheet {
    std::string title;
    std::vector<SheetFormula> formulas;
    std::vector<SheetSetting> settings;
    TextTable table;
    // The verdict: the root, the fitted function's R², or why there is none, one line each.
    std::vector<std::string> closing;
};
