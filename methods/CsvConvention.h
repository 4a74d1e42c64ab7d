#pragma once
// The two ways spreadsheets write CSV: fields separated by commas with a decimal point, as in
// English, or separated by semicolons with a decimal comma, as in Spanish. A spreadsheet reads
// numbers right only in the convention of its language. No Qt.

#include <string>
#include <string_view>

enum class CsvConvention {
    CommaPoint,     // 1.375,-0.125
    SemicolonComma, // 1,375;-0,125
};

char CsvSeparator(CsvConvention convention);

// The field as a record holds it: in quotes, with its quotes doubled, when it holds the
// separator, a quote, a CR or an LF (RFC 4180); as it is otherwise.
std::string CsvField(std::string_view text, CsvConvention convention);

// A number written with a decimal point ("-2.5e-07"), with the convention's decimal mark.
std::string WithDecimalMark(std::string number, CsvConvention convention);

// The convention whose decimal mark is the one given ('.' or ','): the one a user's locale
// reads.
CsvConvention ConventionOfDecimalMark(char decimalMark);
