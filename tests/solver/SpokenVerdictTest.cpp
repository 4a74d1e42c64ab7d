// What a screen reader says when a run ends, from real runs of the methods.
#include "solver/SpokenVerdict.h"
#include "methods/RootFinding.h"
#include "methods/SolveInput.h"
#include "print/ReportTable.h"
#include "solver/SolverFunction.h"

#include <gtest/gtest.h>

namespace {

// The verdict is built from the report alone, so the whole path from function text to report is
// run. Update must come before the programs are read.
std::string VerdictOf(RootMethod method, const std::string& function, double a, double b,
                      const std::string& tolerance = "0.000001") {
    SolverFunction f;
    f.Update(function);
    ReportTable report;
    SolveEquation(method, f.Valid(), f.FProgram(), f.NewtonProgram(), a, b, tolerance, report);
    return SpokenVerdict(report);
}

TEST(SpokenVerdictTest, ARootIsSaidWithItsVerdictAndItsIterations) {
    // From 1 the steps give 1.5, 1.416666667, 1.414215686 and 1.414213562. The fourth still moves
    // by about 0.000002, more than the tolerance, so a fifth is needed.
    EXPECT_EQ(VerdictOf(RootMethod::NewtonRaphson, "x^2-2", 1, 0),
              "Raíz 1.414213562, aproximada, 5 iteraciones");
    // A root met exactly says so; the midpoint of the first interval is one before any row.
    const std::string exact = VerdictOf(RootMethod::Bisection, "x-1.5", 1, 2);
    EXPECT_EQ(exact, "Raíz 1.5, exacta, 0 iteraciones");
}

TEST(SpokenVerdictTest, AFailureIsSaidWithItsReasonWithoutTheReportsDashes) {
    // The function is 2 at 1 and 5 at 2, so the interval shows no change of sign.
    const std::string sameSign = VerdictOf(RootMethod::Bisection, "x^2+1", 1, 2);
    EXPECT_NE(sameSign.find("tienen el mismo signo"), std::string::npos) << sameSign;
    EXPECT_EQ(sameSign.find("--"), std::string::npos) << sameSign;
    EXPECT_EQ(sameSign.find("Raíz"), std::string::npos) << sameSign;

    // An invalid function still goes through SolveEquation, which reports the reason instead of a
    // root.
    EXPECT_EQ(VerdictOf(RootMethod::NewtonRaphson, "x^2-", 1, 0), "La función es incorrecta!");
}

TEST(SpokenVerdictTest, ARefusalIsSaidWithItsReason) {
    ReportTable report;
    // Fills the report without running a method, so the verdict has only the refusal to read.
    ReportSolveRefusal(SolveRefusal::InvalidFunction, "x^2-", report);
    const std::string said = SpokenVerdict(report);
    EXPECT_NE(said.find("termina en un operador"), std::string::npos) << said;
    // Searching backwards from position 0 can match only at the start, so this asks whether the
    // speech begins with the first closing line. There must be one, since front() on an empty list
    // is undefined.
    EXPECT_EQ(said.rfind(report.closingLines.front(), 0), 0u) << said;
}

} // namespace
