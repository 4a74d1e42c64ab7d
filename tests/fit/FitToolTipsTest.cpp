/*
 * Probes each method strip 2 pixels inside its top left corner for a tip naming its key, counted
 * from Alt+1 at RewriteStrip, then expects no text at empty places.
 */
#include "fit/FitToolTips.h"

#include "layout/FitSkinLayout.h"

#include <gtest/gtest.h>

namespace {

TEST(FitToolTips, EveryMethodNamesItsKeyAndEmptyPlacesHaveNone) {
    for (int i = FitSkin::RewriteStrip; i <= FitSkin::LagrangeStrip; ++i) {
        const Rect& r = FitSkin::kStrips[i].window;
        const std::string tip = FitToolTipAt(r.left + 2, r.top + 2);
        EXPECT_NE(tip.find("(Alt+" + std::to_string(i - FitSkin::RewriteStrip + 1) + ")"),
                  std::string::npos)
            << tip;
    }
    EXPECT_EQ(FitToolTipAt(300, 395), "");
    EXPECT_EQ(FitToolTipAt(-5, -5), "");
}

} // namespace
