#include "solver/SolverFields.h"

#include "layout/ToolFrameLayout.h"
#include "methods/LeadingNumber.h"

void SolverFields::ReadLimits() {
    a = ReadLeadingNumber(firstLimitText);
    b = ReadLeadingNumber(secondLimitText);
}

bool SolverFields::UsesOnePoint(int method) {
    return method == METHOD_NEWTON_RAPHSON || method == METHOD_FIXED_POINT;
}

void SolverFields::CopyFirstLimitToSecond() {
    b = a;
    secondLimitText = firstLimitText;
}

void SolverFields::ResetLimits() {
    firstLimitText = kDefaultLimit;
    secondLimitText = kDefaultLimit;
    a = 0;
    b = 0;
}

void SolverFields::Activate(bool byClick) {
    inactive = false;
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
