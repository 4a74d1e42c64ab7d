#pragma once
// The worksheets of the two tools, whatever they are written as: a root-finding run (f, f', the
// run's settings, the iteration table with the digits the report shows, the verdict) and a fit
// (the points with the polynomial's value at each, the polynomial, R²). No Qt.

#include "expr/AngleUnit.h"
#include "expr/ExprNode.h"
#include "methods/FitMethods.h"
#include "methods/RootMethod.h"
#include "print/HandoutSheet.h"
#include "print/ReportTable.h"

#include <optional>
#include <vector>

// f' may be absent (a derivative too large to build): it is left out. `settings` are the
// run's own words, as the window's fields or the command line gave them; the unit of the angles
// joins them when f has a sine, cosine or tangent.
HandoutSheet RootFindingSheet(const ReportTable& report, const ExprNode* f, const ExprNode* fPrime,
                              std::vector<SheetSetting> settings,
                              AngleUnit unit = AngleUnit::Degrees);

// The settings of a run: the method's name and its limits and tolerance as typed; b only for
// the methods that read it (null for the others).
std::vector<SheetSetting> RunSettings(RootMethod method, const std::string& a, const std::string* b,
                                      const std::string& tolerance);

// The points of the state's table with the fitted polynomial's value at each, the polynomial and
// its R² when it has one; the method is the one that made the function.
HandoutSheet FitSheet(const FitState& state, const std::optional<FitSummary>& summary);
