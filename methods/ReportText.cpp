#include "methods/ReportText.h"

#include "expr/NumberFormat.h"

std::string ThreeColumnHeader() {
    return " i\t       xi\t   error (%)";
}

std::string ThreeColumnRule() {
    return std::string(60, '-');
}

std::string ThreeColumnRow(int i, double estimate, double error) {
    return std::to_string(i) + '\t' + FormatNumber(estimate, 10, true) + '\t' +
           FormatNumber(error, 10, true);
}

std::string FiveColumnHeader() {
    return " i\t   xn\t   xl\t   xu\terror (%)";
}

std::string FiveColumnRule() {
    return std::string(76, '-');
}

std::string FiveColumnRow(int i, double estimate, double lower, double upper, double error) {
    return std::to_string(i) + '\t' + FormatNumber(estimate, 6, true) + '\t' +
           FormatNumber(lower, 6, true) + '\t' + FormatNumber(upper, 6, true) + '\t' +
           FormatNumber(error, 6, true);
}

std::string RootText(double root) {
    return FormatNumber(root, 10, false);
}
