#pragma once
// The solver window's fields and flags: the texts of its edits, the two limits as numbers, the
// chosen method, angle unit and plot tool, the window's shape and its activation state. No Qt.

#include "expr/AngleUnit.h"
#include "layout/Rect.h"
#include "methods/RootMethod.h"
#include "tool/PlotTool.h"

#include <optional>
#include <string>

struct SolverFields {
    static constexpr int kMaxFunctionLength = 50;
    static constexpr const char* kDefaultLimit = "0";
    static constexpr const char* kDefaultTolerance = "0.000001";

    // Texts bound to the edits.
    std::string functionText;
    std::string rootText;
    std::string pointerXText;
    std::string pointerYText;
    std::string firstLimitText = kDefaultLimit;
    std::string secondLimitText = kDefaultLimit;
    std::string toleranceText = kDefaultTolerance;

    // The x the pointer readout shows, while it shows one: a new f is read there.
    std::optional<double> pointerX;

    double a = 0;
    double b = 0;
    RootMethod method = RootMethod::NewtonRaphson;
    // The unit sine, cosine and tangent read their angles in; shown beside the formulas.
    AngleUnit angleUnit = AngleUnit::Degrees;
    PlotTool tool = PlotTool::Mark; // Mark: the interval tool

    bool expanded = false;
    bool rolled = false;
    bool inactive = false;
    bool skipClick = false; // the next left press only ends an activation by click
    bool bandShown = false; // the interval band is inverted on screen

    // a and b from their texts; text that is not a number reads as 0.
    void ReadLimits();
    // Newton-Raphson and fixed point start from one point: the second limit follows the first.
    static bool UsesOnePoint(RootMethod method);
    void CopyFirstLimitToSecond();
    void ResetLimits();

    // Activation: a click that activates the window is swallowed by the next press; any other
    // activation clears the pending swallow.
    void Activate(bool byClick);
    void Deactivate();

    // The sprite sheet row of the title strip's present look.
    int TitleRow() const;
    // The plot and its tools are on screen.
    bool PlotShown() const { return expanded && !rolled; }
    // Where the angle unit reads: on f's caption row of the formula panel, or of the function
    // field in the collapsed shape; nothing rolled up.
    const Rect* AngleUnitCaption() const;
};
