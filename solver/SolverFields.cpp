/*
 * Keeps the limits' numbers matched to their texts, and derives the title strip's look and the
 * caption's place from the shape and activation flags.
 */
#include "solver/SolverFields.h"

#include "layout/SolverSkinLayout.h"
#include "layout/ToolFrameLayout.h"
#include "methods/LeadingNumber.h"

void SolverFields::ReadLimits() {
    a = ReadLeadingNumber(firstLimitText);
    b = ReadLeadingNumber(secondLimitText);
}

bool SolverFields::UsesOnePoint(RootMethod method) {
    return method == RootMethod::NewtonRaphson || method == RootMethod::FixedPoint;
}

void SolverFields::CopyFirstLimitToSecond() {
    // Copied without parsing, so a must already match firstLimitText, or b will disagree with its
    // own text.
    b = a;
    secondLimitText = firstLimitText;
}

void SolverFields::ResetLimits() {
    firstLimitText = kDefaultLimit;
    secondLimitText = kDefaultLimit;
    // Written directly to match the "0" texts, so no ReadLimits is needed afterwards.
    a = 0;
    b = 0;
}

void SolverFields::Activate(bool byClick) {
    inactive = false;
    // Deactivate left skipClick set; a click keeps it for its own press to use up.
    if (!byClick)
        skipClick = false;
}

void SolverFields::Deactivate() {
    inactive = true;
    skipClick = true;
}

int SolverFields::TitleRow() const {
    if (rolled)
        return inactive ? ToolFrame::kTitleRolledInactiveRow : ToolFrame::kTitleRolledActiveRow;
    return inactive ? ToolFrame::kTitleInactiveRow : ToolFrame::kTitleActiveRow;
}

const Rect* SolverFields::AngleUnitCaption() const {
    // Tested first, since expanded keeps its value while the window is rolled up.
    if (rolled)
        return nullptr;
    return expanded ? &SolverSkin::kAngleUnitCaption : &SolverSkin::kCollapsedAngleUnitCaption;
}
