/*
 * Writes a solver's work as text, reads it back and compares the two, then edits good text to find
 * what the reader still accepts. The edits search for exact key=value lines, so they depend on the
 * format WriteSolverWork produces. A missing angle unit falls back to degrees and an overlong
 * limit comes back cut, while the other damage tried here makes ReadSolverWork return an empty
 * optional.
 */
#include "solver/SolverWork.h"

#include <gtest/gtest.h>

namespace {

TEST(SolverWork, WrittenAndReadBack) {
    // The fourth case has 48 + 2 = 50 characters in 52 bytes, so a limit counted in bytes would
    // refuse it.
    const SolverWork cases[] = {
        {},
        {"x^3+4x^2-10", "1,5", "-2", "0.001", RootMethod::Bisection},
        {std::string(50, 'x'), "", "", "", RootMethod::FalsePosition},
        // As many characters as the field takes, some of them more than a byte long.
        {std::string(48, 'x') + "ñπ", "", "", "", RootMethod::FixedPoint},
        {"cos(x)-x", "0.5", "0", "0.0001", RootMethod::NewtonRaphson, AngleUnit::Radians},
    };
    for (const SolverWork& work : cases) {
        const std::optional<SolverWork> back = ReadSolverWork(WriteSolverWork(work));
        ASSERT_TRUE(back) << work.functionText;
        EXPECT_EQ(*back, work);
    }
    SolverFields fields;
    // Only this case is in radians, so a unit lost on the way into the fields or back would show.
    RestoreSolverWork(cases[4], fields);
    EXPECT_EQ(fields.angleUnit, AngleUnit::Radians);
    EXPECT_EQ(SolverWorkOf(fields), cases[4]);
}

TEST(SolverWork, WorkKeptWithoutAUnitReadsInDegrees) {
    std::string text = WriteSolverWork({"sen x", "1", "2", "0.1", RootMethod::Secant});
    // Without a count, erase drops everything from the unit's line to the end, and it throws if
    // that line is not found.
    text.erase(text.find("angulos=grados\n"));
    const std::optional<SolverWork> back = ReadSolverWork(text);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->angleUnit, AngleUnit::Degrees);
    EXPECT_EQ(back->functionText, "sen x");
}

TEST(SolverWork, ALimitLongerThanTheFileKeepsIsKeptCut) {
    const SolverWork work{"x", std::string(300, '1'), "2", "0.1", RootMethod::Secant};
    const std::optional<SolverWork> back = ReadSolverWork(WriteSolverWork(work));
    ASSERT_TRUE(back);
    EXPECT_EQ(back->firstLimitText, std::string(255, '1'));
}

TEST(SolverWork, RefusesWorkThatMakesNoSense) {
    const std::string good = WriteSolverWork({"x", "1", "2", "0.1", RootMethod::Secant});
    ASSERT_TRUE(ReadSolverWork(good));
    // Edits a copy, at the first match only; replace throws if the text sought is missing, so no
    // case can pass unedited.
    const auto replaced = [&good](const std::string& from, const std::string& to) {
        std::string text = good;
        text.replace(text.find(from), from.size(), to);
        return text;
    };
    // Secant is written as 2. The 51 characters are one more than the longest function read back
    // above.
    const std::string cases[] = {
        replaced("metodo=2", "metodo=6"),
        replaced("metodo=2", "metodo=x"),
        replaced("funcion=x", "funcion=" + std::string(51, 'x')),
        replaced("a=1\n", ""),
        replaced("solver", "ajuste"),
        replaced("angulos=grados", "angulos=gradianes"),
        good.substr(0, good.size() - 5),
    };
    for (const std::string& text : cases) {
        SCOPED_TRACE(text);
        EXPECT_FALSE(ReadSolverWork(text));
    }
}

} // namespace
