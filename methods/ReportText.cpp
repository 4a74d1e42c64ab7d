/*
 * Builds the header, rule and row texts of the iteration tables, with tabs between columns, and
 * packs them into ReportHeader and ReportRow. Each packed row carries both the unrounded values
 * and the finished line, so a sink can use either.
 */
#include "methods/ReportText.h"

#include "expr/NumberFormat.h"

std::string ThreeColumnHeader() {
    return " i\t       xi\t   error (%)";
}

std::string ThreeColumnRule() {
    return std::string(60, '-');
}

std::string ThreeColumnRow(int i, double estimate, double error) {
    return std::to_string(i) + '\t' + FormatNumber(estimate, kThreeColumnDigits, true) + '\t' +
           FormatNumber(error, kThreeColumnDigits, true);
}

std::string FiveColumnHeader() {
    return " i\t   xn\t   xl\t   xu\terror (%)";
}

std::string FiveColumnRule() {
    return std::string(76, '-');
}

std::string FiveColumnRow(int i, double estimate, double lower, double upper, double error) {
    return std::to_string(i) + '\t' + FormatNumber(estimate, kFiveColumnDigits, true) + '\t' +
           FormatNumber(lower, kFiveColumnDigits, true) + '\t' +
           FormatNumber(upper, kFiveColumnDigits, true) + '\t' +
           FormatNumber(error, kFiveColumnDigits, true);
}

ReportHeader ThreeColumnTableHeader() {
    return {{"i", "xi", "error (%)"}, ThreeColumnHeader(), ThreeColumnRule()};
}

ReportHeader FiveColumnTableHeader() {
    return {{"i", "xn", "xl", "xu", "error (%)"}, FiveColumnHeader(), FiveColumnRule()};
}

// The values follow the order of the column names in ThreeColumnTableHeader, without the iteration
// number, which has its own field.
ReportRow ThreeColumnReportRow(int i, double estimate, double error) {
    return {i, {estimate, error}, kThreeColumnDigits, ThreeColumnRow(i, estimate, error)};
}

ReportRow FiveColumnReportRow(int i, double estimate, double lower, double upper, double error) {
    return {i,
            {estimate, lower, upper, error},
            kFiveColumnDigits,
            FiveColumnRow(i, estimate, lower, upper, error)};
}

// Formats with the digits the rows use and compares the whole text with the overflow markers, so a
// change to those markers in FormatNumber must be repeated here.
bool ShownInRows(double estimate) {
    const std::string text = FormatNumber(estimate, kThreeColumnDigits, false);
    return text != "INF!" && text != "-INF!";
}

std::string RootText(double root) {
    return FormatNumber(root, 10, false);
}
