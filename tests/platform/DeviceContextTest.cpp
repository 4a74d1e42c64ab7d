/*
 * Draws through a DeviceContext on small one-colour images and reads the pixels back, so a stray
 * or missing pixel shows as a wrong count or an unequal picture. The cases go from single pixels
 * through filled and inverted rectangles to text. Drawing lands in the image the context was
 * given, and several tests read it while the context is still alive. The last test instead ends
 * the context's scope first, then lets events run to see which area the widget repaints.
 */
#include "platform/DeviceContext.h"
#include "platform/FontCache.h"

#include <QCoreApplication>
#include <QImage>
#include <QPaintEvent>
#include <QWidget>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The three channels differ, and so do their inverses BF, 7F and 3F, so a channel left out or
// swapped changes the colour.
constexpr QRgb kGrey = qRgb(0x40, 0x80, 0xC0);
constexpr QRgb kYellow = qRgb(255, 255, 0);

// RGB32 pixels read back fully opaque, as qRgb values are, so the two can be compared directly. A
// new QImage has undefined contents until it is filled.
QImage Surface(int w, int h, QRgb fill) {
    QImage image(w, h, QImage::Format_RGB32);
    image.fill(fill);
    return image;
}

int CountPixels(const QImage& image, QRgb colour) {
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            n += image.pixel(x, y) == colour;
    return n;
}

} // namespace

TEST(DeviceContext, PixelsOutsideTheSurfaceAreIgnored) {
    QImage image = Surface(8, 6, kGrey);
    DeviceContext dc(image);
    // On an 8 x 6 surface the valid x are 0 to 7 and y 0 to 5, so these points lie one step past
    // each edge and past two opposite corners.
    const std::pair<int, int> outside[] = {{-1, 2}, {8, 2}, {3, -1}, {3, 6}, {-1, -1}, {8, 6}};
    for (const auto& [x, y] : outside) {
        SCOPED_TRACE(std::to_string(x) + ", " + std::to_string(y));
        dc.SetPixel(x, y, kYellow);
        EXPECT_FALSE(dc.GetPixel(x, y).has_value());
    }
    EXPECT_EQ(CountPixels(image, kGrey), 48);

    const std::pair<int, int> corners[] = {{0, 0}, {7, 0}, {0, 5}, {7, 5}};
    for (const auto& [x, y] : corners) {
        dc.SetPixel(x, y, kYellow);
        EXPECT_EQ(dc.GetPixel(x, y), kYellow);
    }
    EXPECT_EQ(CountPixels(image, kYellow), 4);
}

// Rectangles reaching over each edge change only their part on the surface.
TEST(DeviceContext, FillAndInvertAreClippedAtEveryEdge) {
    // The first four rectangles each cross one edge and the last covers the whole surface. Right
    // and bottom are exclusive: {-5, 1, 2, 3} is cut to {0, 1, 2, 3}, which is 2 x 2 = 4 pixels.
    const Rect cases[] = {
        {-5, 1, 2, 3}, {6, 1, 20, 3}, {1, -9, 3, 2}, {1, 4, 3, 60}, {-100, -100, 100, 100},
    };
    for (const Rect& r : cases) {
        SCOPED_TRACE(std::to_string(r.left) + "," + std::to_string(r.top) + "," +
                     std::to_string(r.right) + "," + std::to_string(r.bottom));
        Rect inside{std::max(r.left, 0), std::max(r.top, 0), std::min(r.right, 8),
                    std::min(r.bottom, 6)};
        QImage filled = Surface(8, 6, kGrey);
        DeviceContext(filled).FillRect(r, kYellow);
        EXPECT_EQ(CountPixels(filled, kYellow), inside.Width() * inside.Height());

        QImage inverted = Surface(8, 6, kGrey);
        DeviceContext(inverted).InvertRect(r);
        EXPECT_EQ(CountPixels(inverted, qRgb(0xBF, 0x7F, 0x3F)), inside.Width() * inside.Height());
        EXPECT_EQ(inverted.pixel(inside.left, inside.top), qRgb(0xBF, 0x7F, 0x3F));
    }
}

TEST(DeviceContext, InvertingTwiceRestores) {
    QImage image = Surface(10, 10, kGrey);
    image.setPixel(3, 3, kYellow);
    const QImage before = image.copy();
    DeviceContext dc(image);
    dc.InvertRect(Rect{2, 2, 7, 9});
    EXPECT_EQ(image.pixel(3, 3), qRgb(0, 0, 255));
    // Without this check an InvertRect that did nothing would pass the final comparison.
    EXPECT_NE(image, before);
    dc.InvertRect(Rect{2, 2, 7, 9});
    EXPECT_EQ(image, before);
}

TEST(DeviceContext, EmptyRectanglesDrawNothing) {
    QImage image = Surface(4, 4, kGrey);
    DeviceContext dc(image);
    // Here right is less than left, giving a width of -2; the inverted rectangle below has a width
    // of exactly 0.
    dc.FillRect(Rect{3, 1, 1, 3}, kYellow);
    dc.InvertRect(Rect{1, 1, 1, 3});
    EXPECT_EQ(CountPixels(image, kGrey), 16);
}

// Text is drawn in the chosen colour on a transparent background: pixels around it keep the
// surface's colour, and the measured box holds every drawn pixel.
TEST(DeviceContext, TextDrawsInsideItsMeasuredBox) {
    QImage image = Surface(120, 40, kGrey);
    DeviceContext dc(image);
    // The font is copied out because the temporary cache, and the entry in it, end with this
    // statement.
    QFont font = FontCache().Formula(16).font;
    dc.SelectFont(font);
    dc.SetTextColour(kYellow);
    const QSize extent = dc.GetTextExtent("Raíz");
    EXPECT_GT(extent.width(), 0);
    EXPECT_EQ(extent.height(), QFontMetrics(font).height());
    // Holds because the formula font is fixed-width: twice the characters take twice the width.
    EXPECT_EQ(dc.GetTextExtent(std::string_view("ab")).width() * 2,
              dc.GetTextExtent(std::string_view("abab")).width());

    dc.TextOut(10, 10, "Raíz");
    int drawn = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) != kGrey) {
                ++drawn;
                // Smoothed edges count as drawn too, so one extra column is allowed on each side;
                // the rows get no such allowance.
                EXPECT_TRUE(x >= 9 && x <= 10 + extent.width() && y >= 10 &&
                            y < 10 + extent.height())
                    << x << ", " << y;
            }
    EXPECT_GT(drawn, 10);
    EXPECT_EQ(image.pixel(0, 0), kGrey);
}

// Many texts drawn with one painter look exactly as each drawn alone.
TEST(DeviceContext, TextsInOneGoAsEachAlone) {
    QImage alone = Surface(120, 40, kGrey);
    QImage together = Surface(120, 40, kGrey);
    QFont font = ControlFont();
    font.setPixelSize(10);
    const char* const words[] = {"-20", ".5", "1e11"};
    std::vector<DeviceContext::PlacedText> texts;
    {
        DeviceContext dc(alone);
        dc.SelectFont(font);
        dc.SetTextColour(kYellow);
        for (int i = 0; i < 3; ++i) {
            dc.TextOut(5 + 40 * i, 8 + 5 * i, words[i]);
            // Records the same position and measured width for the later single call; the words
            // start at x = 5, 45 and 85.
            texts.push_back({5 + 40 * i, 8 + 5 * i, dc.GetTextExtent(words[i]).width(), words[i]});
        }
    }
    DeviceContext dc(together);
    dc.SelectFont(font);
    dc.SetTextColour(kYellow);
    dc.TextOut(texts);
    EXPECT_EQ(together, alone);
    // Two blank surfaces would also be equal, so this proves that something was drawn.
    EXPECT_NE(together, Surface(120, 40, kGrey));
}

// The screen follows: the widget is asked to repaint the touched area when drawing ends.
TEST(DeviceContext, TouchedAreaReachesTheWidget) {
    struct Recorder : QWidget {
        QRegion updated;
        void paintEvent(QPaintEvent* e) override { updated += e->region(); }
    } widget;
    widget.resize(50, 50);
    widget.show();
    QImage image = Surface(50, 50, kGrey);
    QCoreApplication::processEvents();
    // Showing the widget paints all of it, so that first region is dropped before the drawing
    // under test.
    widget.updated = QRegion();
    {
        DeviceContext dc(image, &widget);
        dc.FillRect(Rect{5, 6, 9, 8}, kYellow);
    }
    QCoreApplication::processEvents();
    // The rectangle's edges 5, 6, 9, 8 become a position and a size: 4 wide and 2 high. The far
    // point below shows that the repaint did not cover the whole widget.
    EXPECT_TRUE(widget.updated.contains(QRect(5, 6, 4, 2)));
    EXPECT_FALSE(widget.updated.contains(QPoint(30, 30)));
}
