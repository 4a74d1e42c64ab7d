#include "display/DeviceTextTarget.h"
#include "display/FormulaFonts.h"
#include "display/FormulaLayout.h"
#include "platform/DeviceContext.h"
#include "tests/display/FormulaTrees.h"

#include <QImage>
#include <algorithm>
#include <gtest/gtest.h>

namespace {

constexpr QRgb kBlack = 0xFF000000u;

bool IsGrey(QRgb p) {
    return qRed(p) == qGreen(p) && qGreen(p) == qBlue(p);
}
bool IsYellowish(QRgb p) {
    return qRed(p) == qGreen(p) && qBlue(p) == 0;
}

class DeviceTextTargetTest : public ::testing::Test {
  protected:
    DeviceTextTargetTest() : surface(200, 100, QImage::Format_RGB32) { surface.fill(kBlack); }

    QImage surface;
    FormulaFonts fonts;
};

TEST_F(DeviceTextTargetTest, FractionWithTheRealFont) {
    const ExprTree tree = Op('/', Leaf('x'), Op('+', Leaf('x'), Leaf('1')));
    TextExtent box;
    InkOverhang overhang;
    {
        DeviceContext dc(surface);
        DeviceTextTarget target(dc, fonts);
        box = MeasureFormula(target, 12, *tree);
        overhang = target.FormulaOverhang(12);
        DrawFormula(target, 12, 50, 80, *tree);
    }
    // Text boxes are exactly the height asked for: two lines, the bar and its two gaps.
    EXPECT_EQ(box.height, 12 + 12 + 3);

    // The bar is one pixel longer than the denominator, in solid yellow, 13 rows above 80.
    const int barRow = 80 - 12 - 1;
    const int m = box.width - 2;
    for (int x = 50; x <= 50 + m; ++x)
        EXPECT_EQ(surface.pixel(x, barRow), 0xFFFFFF00u) << x;
    EXPECT_EQ(surface.pixel(49, barRow), kBlack);
    EXPECT_EQ(surface.pixel(51 + m, barRow), kBlack);

    // "x" above in white, "x + 1" below with a yellow plus; nothing outside the box but what
    // the glyphs' overhang allows for.
    int above = 0, white = 0, yellow = 0;
    for (int y = 0; y < surface.height(); ++y) {
        for (int x = 0; x < surface.width(); ++x) {
            const QRgb p = surface.pixel(x, y);
            if (p == kBlack || y == barRow)
                continue;
            EXPECT_TRUE(x >= 50 && x < 50 + box.width && y >= 80 - box.height - overhang.above &&
                        y < 80 + overhang.below)
                << x << ", " << y;
            above += y < barRow;
            white += IsGrey(p);
            yellow += IsYellowish(p) && !IsGrey(p);
        }
    }
    EXPECT_GT(above, 0);
    EXPECT_GT(white, 0);
    EXPECT_GT(yellow, 0);
}

// The tail of the g in "log" hangs under the box; the overhang the target reports holds it, at
// every height the panel tries.
TEST_F(DeviceTextTargetTest, OverhangHoldsTheGlyphsBelowTheBox) {
    const ExprTree tree = Fn('l', Leaf('x'));
    for (int h = 5; h <= 20; ++h) {
        SCOPED_TRACE(h);
        surface.fill(kBlack);
        DeviceContext dc(surface);
        DeviceTextTarget target(dc, fonts);
        const TextExtent box = MeasureFormula(target, h, *tree);
        const InkOverhang overhang = target.FormulaOverhang(h);
        DrawFormula(target, h, 20, 50, *tree);
        int lowest = 0;
        for (int y = 0; y < surface.height(); ++y) {
            for (int x = 0; x < surface.width(); ++x) {
                if (surface.pixel(x, y) == kBlack)
                    continue;
                EXPECT_TRUE(x >= 20 && x < 20 + box.width && y >= 50 - box.height)
                    << x << ", " << y;
                lowest = std::max(lowest, y);
            }
        }
        EXPECT_LT(lowest, 50 + overhang.below);
        if (h >= 10) {
            EXPECT_GE(lowest, 50) << "the g's tail hangs below the box";
        }
    }
}

// Pi is the Greek letter, drawn by the formula font itself, not a "p".
TEST_F(DeviceTextTargetTest, PiIsTheGreekLetter) {
    const auto drawn = [&](auto draw) {
        QImage image(40, 40, QImage::Format_RGB32);
        image.fill(kBlack);
        DeviceContext dc(image);
        DeviceTextTarget target(dc, fonts);
        draw(target);
        return image;
    };
    const QImage pi = drawn([](DeviceTextTarget& t) { DrawFormula(t, 20, 5, 30, *Leaf('p')); });
    const QImage letter =
        drawn([](DeviceTextTarget& t) { t.DrawText(5, 10, "\u03C0", 20, kFormulaWhite); });
    const QImage p = drawn([](DeviceTextTarget& t) { t.DrawText(5, 10, "p", 20, kFormulaWhite); });
    EXPECT_EQ(pi, letter);
    EXPECT_NE(pi, p);
    EXPECT_TRUE(fonts.Font(20).metrics.inFontUcs4(0x03C0)) << "the formula font has pi";
}

TEST_F(DeviceTextTargetTest, HeightsBelowOneCountAsOne) {
    DeviceContext dc(surface);
    DeviceTextTarget target(dc, fonts);
    EXPECT_EQ(target.MeasureText("x", 0), target.MeasureText("x", 1));
    EXPECT_EQ(target.MeasureText("x", -3).height, 1);
    // A tower of exponents at the smallest panel height still has a sensible box.
    const ExprTree tower = Op('^', Leaf('x'), Op('^', Leaf('x'), Op('^', Leaf('x'), Leaf('x'))));
    const TextExtent e = MeasureFormula(target, 5, *tower);
    EXPECT_GT(e.width, 0);
    EXPECT_GE(e.height, 5);
}

} // namespace
