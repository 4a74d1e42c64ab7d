#pragma once
// What the solver keeps of a student's work between runs of the program: the function, the
// limits, the tolerance, the method and the angle unit. No Qt.

#include "methods/RootMethod.h"
#include "solver/SolverFields.h"

#include <optional>
#include <string>
#include <string_view>

struct SolverWork {
    std::string functionText;
    std::string firstLimitText = SolverFields::kDefaultLimit;
    std::string secondLimitText = SolverFields::kDefaultLimit;
    std::string toleranceText = SolverFields::kDefaultTolerance;
    RootMethod method = RootMethod::NewtonRaphson;
    AngleUnit angleUnit = AngleUnit::Degrees;

    bool operator==(const SolverWork&) const = default;
};

SolverWork SolverWorkOf(const SolverFields& fields);
// Puts the work into the fields' texts and method; the window then reads them as typed.
void RestoreSolverWork(const SolverWork& work, SolverFields& fields);

std::string WriteSolverWork(const SolverWork& work);
// None for a text that makes no sense as the solver's work (not ours, a method unknown, a
// function longer than the field takes, a field missing, an angle unit unknown). Work kept
// before the unit was kept reads in degrees, as it was solved then.
std::optional<SolverWork> ReadSolverWork(std::string_view text);
