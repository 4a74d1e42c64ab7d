// The solver's tooltips: each method and the expand toggle name their key, and a button off
// screen in the present shape has none.
#include "solver/SolverToolTips.h"

#include "layout/SolverSkinLayout.h"

#include <gtest/gtest.h>

namespace {

// Probes two pixels in from the strip's top left corner; the fields passed in decide which shape
// of the window is asked about.
std::string TipOver(SolverSkin::StripIndex i, const SolverFields& fields) {
    const Rect& r = SolverSkin::kStrips[i].window;
    return SolverToolTipAt(r.left + 2, r.top + 2, fields);
}

TEST(SolverToolTips, MethodsAndTheToggleNameTheirKeys) {
    const SolverFields collapsed;
    // Counts on the method strips having consecutive indices, with the key's digit one above the
    // index: strip 2 must name (Alt+3). Only that part of the tip is checked, so its wording may
    // change.
    for (int i = SolverSkin::NewtonStrip; i <= SolverSkin::FalsePositionStrip; ++i) {
        const std::string tip = TipOver(static_cast<SolverSkin::StripIndex>(i), collapsed);
        EXPECT_NE(tip.find("(Alt+" + std::to_string(i + 1) + ")"), std::string::npos) << tip;
    }
    EXPECT_EQ(TipOver(SolverSkin::ExpandStrip, collapsed), "Ampliar la ventana (F11)");
    SolverFields expanded;
    expanded.expanded = true;
    EXPECT_EQ(TipOver(SolverSkin::ExpandStrip, expanded), "Reducir la ventana (F11)");
    const Rect& solve = SolverSkin::kButtons[SolverSkin::SolveHover].window;
    EXPECT_EQ(SolverToolTipAt(solve.left + 2, solve.top + 2, collapsed), "Resolver (Intro o F5)");
}

TEST(SolverToolTips, OnlyWhatTheShapeShows) {
    SolverFields expanded;
    expanded.expanded = true;
    // Copied from expanded, so both flags are set and the empty tips below show that rolled
    // overrides expanded.
    SolverFields rolled = expanded;
    rolled.rolled = true;
    EXPECT_EQ(TipOver(SolverSkin::PanStrip, expanded), "Mover la vista");
    EXPECT_EQ(TipOver(SolverSkin::PanStrip, rolled), "");
    EXPECT_EQ(TipOver(SolverSkin::NewtonStrip, rolled), "");
    const Rect& roll = SolverSkin::kButtons[SolverSkin::RollButton].window;
    // Probed at the exact corner, so the button's left and top edges must count as inside it.
    EXPECT_EQ(SolverToolTipAt(roll.left, roll.top, expanded), "Enrollar");
    EXPECT_EQ(SolverToolTipAt(roll.left, roll.top, rolled), "Desenrollar");
    EXPECT_EQ(SolverToolTipAt(150, 190, expanded), "");
    const Rect& unit = SolverSkin::kAngleUnitCaption;
    EXPECT_EQ(SolverToolTipAt(unit.right - 2, unit.top + 2, expanded),
              "Unidad de los ángulos de sen, cos y tan (F7 la cambia)");
    SolverFields collapsed;
    // Same point as above with only the shape changed: position alone must not decide the tip.
    EXPECT_EQ(SolverToolTipAt(unit.right - 2, unit.top + 2, collapsed), "");
    // Collapsed, the unit reads beside "f(x) =", and says so there.
    const Rect& beside = SolverSkin::kCollapsedAngleUnitCaption;
    EXPECT_EQ(SolverToolTipAt(beside.right - 2, beside.top + 2, collapsed),
              "Unidad de los ángulos de sen, cos y tan (F7 la cambia)");
    // Here rolled still carries expanded = true, so both flags differ from the collapsed shape
    // that shows this caption.
    EXPECT_EQ(SolverToolTipAt(beside.right - 2, beside.top + 2, rolled), "");
}

} // namespace
