#include "display/DeviceTextTarget.h"
#include "display/FormulaLayout.h"
#include "platform/DeviceContext.h"
#include "platform/FontCache.h"
#include "tests/display/FormulaTrees.h"

#include <QImage>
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
    FontCache fonts;
};

TEST_F(DeviceTextTargetTest, FractionWithTheRealFont) {
    const ExprTree tree = Op('/', Leaf('x'), Op('+', Leaf('x'), Leaf('1')));
    TextExtent box;
    {
        DeviceContext dc(surface);
        DeviceTextTarget target(dc, fonts);
        box = MeasureFormula(target, 12, *tree);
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

    // "x" above in white, "x + 1" below with a yellow plus; nothing outside the box but the
    // one-pixel shift of the sum's left operand and the glyphs' descent.
    int above = 0, white = 0, yellow = 0;
    for (int y = 0; y < surface.height(); ++y) {
        for (int x = 0; x < surface.width(); ++x) {
            const QRgb p = surface.pixel(x, y);
            if (p == kBlack || y == barRow)
                continue;
            EXPECT_TRUE(x >= 48 && x < 50 + box.width && y >= 80 - box.height && y < 84)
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
