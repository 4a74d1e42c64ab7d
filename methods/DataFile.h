#pragma once
// Data files of the fitting window's table, which quentar-cli's ajustar and matriz read too.
// Written as CSV in either convention (commas and decimal points, or semicolons and decimal
// commas), the table's extent only, each number with the digits that read back the same double.
// Read from what spreadsheets and people write: commas, semicolons with decimal commas, tabs or
// blanks, with or without a header row of text. No Qt.

#include "methods/CsvConvention.h"
#include "methods/DataFileLimit.h"
#include "methods/DataMatrix.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

// The table's data rows and columns, and the longest text a cell takes.
inline constexpr int kDataTableCells = 99;
inline constexpr std::size_t kMaxDataCellText = 255;

// Files larger than kMaxDataFileBytes are refused before they are read.
inline constexpr const char* kDataFileTooLarge =
    "El archivo es demasiado grande para una tabla de 99 x 99 números.";

struct DataFileContents {
    // The cell texts of the data rows, from the table's first row; empty texts are blank cells.
    std::vector<std::vector<std::string>> rows;
    // Why the file cannot be read, in one line naming the line at fault; empty when it was read.
    std::string error;
    // The refusal is the table's size (rows, columns or bytes) rather than its text.
    bool tooLarge = false;
    // The refusal is a file with no number at all: empty, blank or only a header row.
    bool empty = false;
};

DataFileContents ReadDataFile(std::string_view bytes);

// The table up to its last filled row and column, as CSV rows ended by CR LF in the convention
// given; an empty cell is an empty field.
std::string WriteDataFile(const DataMatrix& data,
                          CsvConvention convention = CsvConvention::CommaPoint);

// The shortest text that reads back as the same double ("0.1", "-2.5e-07").
std::string RoundTripText(double value);
