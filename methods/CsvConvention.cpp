/*
 * Derives the separator and the decimal mark from the same enum value, so a decimal comma goes
 * with semicolons.
 */
#include "methods/CsvConvention.h"

#include <algorithm>

char CsvSeparator(CsvConvention convention) {
    return convention == CsvConvention::SemicolonComma ? ';' : ',';
}

std::string CsvField(std::string_view text, CsvConvention convention) {
    // The closing '\0' ends the list, which find_first_of takes as a C string.
    const char special[] = {CsvSeparator(convention), '"', '\r', '\n', '\0'};
    if (text.find_first_of(special) == std::string_view::npos)
        return std::string(text);
    std::string quoted = "\"";
    for (char c : text) {
        // With its quote doubled, a"b is written "a""b".
        if (c == '"')
            quoted += '"';
        quoted += c;
    }
    return quoted + "\"";
}

std::string WithDecimalMark(std::string number, CsvConvention convention) {
    if (convention == CsvConvention::SemicolonComma)
        std::replace(number.begin(), number.end(), '.', ',');
    return number;
}

CsvConvention ConventionOfDecimalMark(char decimalMark) {
    // Whatever is not a comma counts as a point.
    return decimalMark == ',' ? CsvConvention::SemicolonComma : CsvConvention::CommaPoint;
}
