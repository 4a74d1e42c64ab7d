// The information panel's lines and their layout in the well, with a stand-in measure and with
// the panel's own font.
#include "fit/InfoPanel.h"
#include "fit/PanelText.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Every character (UTF-8 continuation bytes aside) as wide as the pixel size / 2.
int HalfEmWidth(std::string_view text, int pixelSize) {
    int characters = 0;
    for (char c : text)
        characters += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    return characters * pixelSize / 2;
}

TableRun LineRun() {
    TableRun run;
    run.functionChanged = true;
    run.summary = FitSummary{{4.0 / 3.0, 2.5}, 0.64};
    return run;
}

} // namespace

TEST(InfoPanel, FitThenRefusalThenHelp) {
    InfoPanel panel;
    EXPECT_TRUE(panel.ShowsHelp());
    panel.ShowRun(LineRun(), TableMethod::LeastSquaresLine);
    ASSERT_FALSE(panel.ShowsHelp());
    std::vector<PanelLine> lines = panel.Lines();
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0].text, "Recta por mínimos cuadrados");
    EXPECT_EQ(lines[1].text, "f(x) = 2.5x + 1.333333333");
    EXPECT_EQ(lines[2].text, "R² = .64");

    // A refusal goes on top and leaves the function, which is still the window's.
    panel.ShowRun(RefusedRun(RefusalReason::FitLocked), TableMethod::GaussJordan);
    lines = panel.Lines();
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[0].tone, PanelTone::Warning);
    EXPECT_EQ(lines[0].text, RefusalText(RefusalReason::FitLocked));
    EXPECT_EQ(lines[2].text, "f(x) = 2.5x + 1.333333333");
    // The next run that refuses nothing takes the reason away.
    panel.ShowRun(LineRun(), TableMethod::LeastSquaresLine);
    EXPECT_EQ(panel.Lines().size(), 3u);

    panel.ShowHelp();
    EXPECT_TRUE(panel.ShowsHelp());
    EXPECT_TRUE(panel.Lines().empty());
}

TEST(InfoPanel, RegressionNamesItsDegreeAndLagrangeHasNoRSquared) {
    TableRun regression;
    regression.functionChanged = true;
    regression.degreeUsed = 2;
    regression.summary = FitSummary{{1, 0, -0.5}, std::nullopt};
    InfoPanel panel;
    panel.ShowRun(regression, TableMethod::PolynomialRegression);
    std::vector<PanelLine> lines = panel.Lines();
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0].text, "Regresión polinómica de grado 2");
    EXPECT_EQ(lines[1].text, "f(x) = -.5x² + 1");
    EXPECT_EQ(lines[2].text, "R² no se define: todas las y son iguales.");

    TableRun lagrange;
    lagrange.functionChanged = true;
    lagrange.summary = FitSummary{{1, 1}, std::nullopt};
    panel.ShowRun(lagrange, TableMethod::LagrangeInterpolation);
    lines = panel.Lines();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].text, "Interpolación de Lagrange");
}

TEST(PanelLayout, WrapsAtBlanksKeepingSignsWithTheirTerms) {
    // 10 px: 5 px a character, 60 px = 12 characters a row.
    EXPECT_EQ(WrapLine("f(x) = 2.5x + 1.333333333", 60, 10, HalfEmWidth),
              (std::vector<std::string>{"f(x) = 2.5x", "+ 1.333333333"}));
    EXPECT_EQ(WrapLine("uno dos tres cuatro", 60, 10, HalfEmWidth),
              (std::vector<std::string>{"uno dos tres", "cuatro"}));
    // A word wider than the row stays whole on its own row.
    EXPECT_EQ(WrapLine("a 1234567890123456 b", 60, 10, HalfEmWidth),
              (std::vector<std::string>{"a", "1234567890123456", "b"}));
    EXPECT_EQ(WrapLine("", 60, 10, HalfEmWidth), (std::vector<std::string>{""}));
}

TEST(PanelLayout, ShrinksUntilEverythingFitsThenCutsWithAnEllipsis) {
    const std::vector<PanelLine> shortLines = {{"Recta", PanelTone::Title},
                                               {"f(x) = x", PanelTone::Formula}};
    const PanelLayout large = LayOutPanel(shortLines, 200, 100, 16, 10, HalfEmWidth);
    EXPECT_EQ(large.pixelSize, 16);
    EXPECT_FALSE(large.cut);
    ASSERT_EQ(large.rows.size(), 2u);
    // The second line starts half a row below the first one's row.
    EXPECT_EQ(large.rows[1].top, large.rowHeight + large.rowHeight / 2);

    const std::vector<PanelLine> longer = {
        {std::string(60, 'a') + " " + std::string(60, 'b'), PanelTone::Warning}};
    const PanelLayout shrunk = LayOutPanel(longer, 400, 40, 16, 10, HalfEmWidth);
    EXPECT_LT(shrunk.pixelSize, 16);
    EXPECT_FALSE(shrunk.cut);
    for (const PanelRow& row : shrunk.rows) {
        EXPECT_LE(HalfEmWidth(row.text, shrunk.pixelSize), 400);
        EXPECT_LE(row.top + shrunk.rowHeight, 40);
    }

    std::vector<PanelLine> many(20, PanelLine{"una línea", PanelTone::Detail});
    const PanelLayout cut = LayOutPanel(many, 200, 60, 16, 10, HalfEmWidth);
    EXPECT_TRUE(cut.cut);
    EXPECT_EQ(cut.pixelSize, 10);
    ASSERT_FALSE(cut.rows.empty());
    EXPECT_EQ(cut.rows.back().text, "una línea…");
    EXPECT_LE(cut.rows.back().top + cut.rowHeight, 60);
}

// With the panel's own font: every reason, and a fit with long coefficients, fit the well whole
// at a size a projector still shows.
TEST(PanelLayout, EveryTextFitsTheWellWhole) {
    std::vector<std::vector<PanelLine>> panels;
    for (int r = static_cast<int>(RefusalReason::FitLocked);
         r <= static_cast<int>(RefusalReason::EmptyRow); ++r)
        panels.push_back({{RefusalMessage(static_cast<RefusalReason>(r), 99), PanelTone::Warning}});
    // The lock's reason over a regression of degree 5 with long negative coefficients.
    const FitSummary longFit{{-41.66666666666667, -1234567.891234, -0.000123456789012,
                              -98765.4321098, -1.5e-7, -6.666666666666667},
                             0.9876543210987};
    std::vector<PanelLine> locked = {
        {std::string(RefusalText(RefusalReason::FitLocked)), PanelTone::Warning}};
    for (PanelLine& line : DescribeFit(longFit, TableMethod::PolynomialRegression, 5))
        locked.push_back(line);
    panels.push_back(locked);
    // Degree 12, about the most a function's 26 numbers allow, under the same reason.
    FitSummary degree12;
    for (int k = 0; k <= 12; ++k)
        degree12.coefficients.push_back(-1234.567891234 / (k + 1));
    degree12.rSquared = 0.123456789;
    std::vector<PanelLine> high = {locked.front()};
    for (PanelLine& line : DescribeFit(degree12, TableMethod::PolynomialRegression, 12))
        high.push_back(line);
    panels.push_back(high);
    const Rect box = PanelTextBox();
    for (const auto& lines : panels) {
        SCOPED_TRACE(lines.front().text);
        const PanelLayout layout = LayOutInfoPanel(lines);
        EXPECT_FALSE(layout.cut);
        EXPECT_GE(layout.pixelSize, kPanelSmallestText);
        for (const PanelRow& row : layout.rows)
            EXPECT_LE(PanelTextWidth(row.text, layout.pixelSize), box.Width()) << row.text;
    }
}
