#pragma once
// The fixed texts and line formats of a root-finding report.

#include "methods/ReportSink.h"

#include <string>

inline constexpr const char* kInvalidFunctionLine = " La función es incorrecta!";
inline constexpr const char* kSameLimitsLine = "Los límites no pueden ser los mismos";
inline constexpr const char* kNoRootInIntervalLine =
    " -- No se encontro una raiz en el intervalo --";
inline constexpr const char* kNoRootLine = " -- No se encontro la raiz --";
inline constexpr const char* kEvaluationFailedLine = " No fue posible evaluar en un punto!";
inline constexpr const char* kTryAnotherLine = " Intente otro intervalo o valor inicial.";
inline constexpr const char* kExactSuffix = " (Exacta)";
inline constexpr const char* kApproximateSuffix = " (Aproximada)";

// Three columns: i, estimate, error; the numbers with 10 digits.
inline constexpr int kThreeColumnDigits = 10;
std::string ThreeColumnHeader();
std::string ThreeColumnRule();
std::string ThreeColumnRow(int i, double estimate, double error);

// Five columns: i, estimate, lower end, upper end, error; the numbers with 6 digits.
inline constexpr int kFiveColumnDigits = 6;
std::string FiveColumnHeader();
std::string FiveColumnRule();
std::string FiveColumnRow(int i, double estimate, double lower, double upper, double error);

// The same as a header with its column names and as a row with its values.
ReportHeader ThreeColumnTableHeader();
ReportHeader FiveColumnTableHeader();
ReportRow ThreeColumnReportRow(int i, double estimate, double error);
ReportRow FiveColumnReportRow(int i, double estimate, double lower, double upper, double error);

// Whether a row of the three-column table shows the estimate as a number rather than "INF!":
// the row has room for 11 whole digits.
bool ShownInRows(double estimate);

// The root's number text, without a suffix, as the root readout shows it.
std::string RootText(double root);
