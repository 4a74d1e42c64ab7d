#pragma once
// The number a grid cell's text stands for in the table. No Qt.

#include <string_view>

// The leading decimal number of the text (blanks before it skipped): "1.2.3" gives 1.2, an
// empty or non-numeric text 0.0. A text with one comma and no point reads the comma as the
// decimal point ("1,5" gives 1.5), as spreadsheets in Spanish write numbers. Values too large
// for a double give 0.0, so the table holds only finite numbers.
double ReadCellNumber(std::string_view text);
