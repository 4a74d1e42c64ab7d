// The six skin files as the windows will read them: through the skin reader, with every
// rectangle of the layout tables inside its picture and every button drawn on the background in
// its normal look.
#include "layout/FitSkinLayout.h"
#include "layout/MainSkinLayout.h"
#include "layout/SolverSkinLayout.h"
#include "layout/ToolFrameLayout.h"
#include "skin/SkinDib.h"

#include <QFile>
#include <QString>
#include <gtest/gtest.h>
#include <ostream>
#include <string>
#include <vector>

namespace {

// Reads one skin file from the folder the build names in QUENTAR_SKIN_DIR. A file that cannot be
// opened gives an empty SkinDib, which SetUp checks for before it decodes anything.
SkinDib Load(const char* name) {
    QFile file(QString(QUENTAR_SKIN_DIR "/") + name);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return LoadSkinDib(file);
}

// A decoded 8-bit picture, top row first.
struct Picture {
    int width = 0;
    int height = 0;
    std::vector<QRgb> pixels;

    // No bounds check: x and y must lie inside the picture. Pixels are stored row by row, so in a
    // picture 10 wide (3, 2) is index 23.
    QRgb At(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }
};

// Expands palette indices into colours, so that two pictures can be compared by what they show. It
// reads one byte per pixel and therefore only suits 8-bit files, which SetUp checks.
Picture Decode(const SkinDib& dib) {
    Picture p;
    p.width = SkinDibWidth(dib);
    p.height = SkinDibHeight(dib);
    const std::vector<QRgb> colours = SkinDibColours(dib);
    // Each row of a DIB is padded to a multiple of 4 bytes: a width of 5 gives (5 + 3) / 4 * 4 =
    // 8. Stepping by the width alone would skew every picture whose width is not such a multiple.
    const std::size_t stride = (static_cast<std::size_t>(p.width) + 3) / 4 * 4;
    const std::uint8_t* rows = dib.block.data() + SkinDibPixels(dib);
    for (int y = 0; y < p.height; ++y) {
        // The file stores the bottom row first, so row 0 of the result is read from the last row
        // of the block.
        const std::uint8_t* row = rows + (p.height - 1 - y) * stride;
        // An index beyond the palette becomes 0, a transparent black, instead of reading past the
        // end of the colours.
        for (int x = 0; x < p.width; ++x)
            p.pixels.push_back(row[x] < colours.size() ? colours[row[x]] : 0);
    }
    return p;
}

// Right and bottom are exclusive, so they may equal the width and height. Empty or inverted
// rectangles are refused as well, which catches a table entry left at zero.
bool Inside(const Rect& r, const Picture& p) {
    return 0 <= r.left && r.left < r.right && r.right <= p.width && 0 <= r.top &&
           r.top < r.bottom && r.bottom <= p.height;
}

// Number of pixels where two equally sized rectangles differ.
int Differences(const Picture& a, const Rect& ra, const Picture& b, const Rect& rb) {
    // The size is taken from ra alone, so rb must be at least as large and both must lie inside
    // their pictures. Each comparison adds 0 or 1 to the count.
    int count = 0;
    for (int y = 0; y < ra.bottom - ra.top; ++y) {
        for (int x = 0; x < ra.right - ra.left; ++x)
            count += a.At(ra.left + x, ra.top + y) != b.At(rb.left + x, rb.top + y);
    }
    return count;
}

// Averages qGray, which runs from 0 for black to 255 for white. The rectangle must not be empty,
// since the sum is divided by its area.
double MeanLightness(const Picture& p, const Rect& r) {
    double sum = 0;
    for (int y = r.top; y < r.bottom; ++y) {
        for (int x = r.left; x < r.right; ++x)
            sum += qGray(p.At(x, y));
    }
    return sum / ((r.right - r.left) * (r.bottom - r.top));
}

// One window's pair of files and its layout, as rectangles to check.
struct WindowCase {
    std::string name;
    const char* backgroundFile;
    const char* barsFile;
    int width;
    int height;
    std::vector<Layout::Button> buttons;
    std::vector<Layout::Strip> strips;
    std::vector<Rect> onBackground; // title destination, control boxes, regions
    std::vector<Rect> onSheet;      // title sources and extra pictures
    Rect title;                     // the drawn title look on the window
    Rect activeTitle;               // and its active picture
};

// GoogleTest finds this by argument-dependent lookup and prints the window's name for a parameter,
// where it would otherwise dump the bytes of the struct.
void PrintTo(const WindowCase& c, std::ostream* os) {
    *os << c.name;
}

// Gathers the layout tables of the three windows into one form, so that each check below is
// written once and runs for all of them. The braces fill WindowCase by position, so a new or moved
// member has to be matched in all three initialisers.
std::vector<WindowCase> Windows() {
    using namespace Layout;
    WindowCase main{"launcher",
                    MainSkin::kBackgroundFile,
                    MainSkin::kBarsFile,
                    MainSkin::kWidth,
                    MainSkin::kHeight,
                    {std::begin(MainSkin::kButtons), std::end(MainSkin::kButtons)},
                    {},
                    {MainSkin::kTitleStrip, MainSkin::kDragBar, MainSkin::kDragLimb,
                     MainSkin::kDragEllipse, MainSkin::kOutlineEllipse},
                    {MainSkin::kTitleActive, MainSkin::kTitleInactive},
                    MainSkin::kTitleStrip,
                    MainSkin::kTitleActive};

    // The title rectangles cover the same area in two places: the active look is the window's
    // title look moved down by kTitleActiveRow, which gives both the same size, as Differences
    // needs.
    WindowCase solver{"solver",
                      SolverSkin::kBackgroundFile,
                      SolverSkin::kBarsFile,
                      SolverSkin::kWidth,
                      SolverSkin::kHeight,
                      {std::begin(SolverSkin::kButtons), std::end(SolverSkin::kButtons)},
                      {std::begin(SolverSkin::kStrips), std::end(SolverSkin::kStrips)},
                      {ToolFrame::kTitleStrip, SolverSkin::kValidityBar, ToolFrame::kPlotArea,
                       SolverSkin::kFormulaPanel},
                      {},
                      ToolFrame::kTitleLook,
                      ToolFrame::kTitleLook.Offset(0, ToolFrame::kTitleActiveRow)};
    for (int row : {ToolFrame::kTitleActiveRow, ToolFrame::kTitleInactiveRow,
                    ToolFrame::kTitleRolledActiveRow, ToolFrame::kTitleRolledInactiveRow})
        solver.onSheet.push_back(ToolFrame::TitleSource(row));
    const Button& roll = SolverSkin::kButtons[SolverSkin::RollButton];
    // The roll button has a second pair of pictures, kRolledPictureShift to the right of the ones
    // in its table entry. The button list does not reach them, so they are added here to be
    // checked against the sheet.
    solver.onSheet.push_back(roll.lit.Offset(SolverSkin::kRolledPictureShift, 0));
    solver.onSheet.push_back(roll.normal.Offset(SolverSkin::kRolledPictureShift, 0));
    for (const ControlBox& c : SolverSkin::kControls)
        solver.onBackground.push_back(c.box);

    WindowCase fit{"fitting",
                   FitSkin::kBackgroundFile,
                   FitSkin::kBarsFile,
                   FitSkin::kWidth,
                   FitSkin::kHeight,
                   {std::begin(FitSkin::kButtons), std::end(FitSkin::kButtons)},
                   {std::begin(FitSkin::kStrips), std::end(FitSkin::kStrips)},
                   {ToolFrame::kTitleStrip, ToolFrame::kPlotArea},
                   {ToolFrame::TitleSource(ToolFrame::kTitleActiveRow)},
                   ToolFrame::kTitleLook,
                   ToolFrame::kTitleLook.Offset(0, ToolFrame::kTitleActiveRow)};
    // Control boxes come from a table of their own and have no picture on the sheet, so only their
    // place on the background is checked.
    for (const ControlBox& c : FitSkin::kControls)
        fit.onBackground.push_back(c.box);
    return {main, solver, fit};
}

class SkinFiles : public ::testing::TestWithParam<WindowCase> {
  protected:
    // Loads and decodes both files afresh for each test. A failed ASSERT here keeps the test body
    // from running, so the bodies can index the pictures without checking that they loaded.
    void SetUp() override {
        const SkinDib bg = Load(GetParam().backgroundFile);
        const SkinDib bars = Load(GetParam().barsFile);
        ASSERT_FALSE(bg.IsEmpty()) << GetParam().backgroundFile;
        ASSERT_FALSE(bars.IsEmpty()) << GetParam().barsFile;
        for (const SkinDib* dib : {&bg, &bars}) {
            const auto header = ReadSkinDibHeader(*dib);
            ASSERT_TRUE(header.has_value());
            // 40 bytes is the size of a plain BITMAPINFOHEADER. The 8 bits per pixel are what
            // Decode relies on, one byte for each palette index.
            EXPECT_EQ(header->headerSize, 40);
            EXPECT_EQ(header->bitsPerPixel, 8);
            EXPECT_EQ(SkinDibColourCount(*dib), 256);
        }
        background_ = Decode(bg);
        sheet_ = Decode(bars);
        bgColours_ = SkinDibColours(bg);
        sheetColours_ = SkinDibColours(bars);
    }

    Picture background_;
    Picture sheet_;
    std::vector<QRgb> bgColours_;
    std::vector<QRgb> sheetColours_;
};

TEST_P(SkinFiles, BackgroundIsTheWindowSizeAndSharesItsPaletteWithTheSheet) {
    EXPECT_EQ(background_.width, GetParam().width);
    EXPECT_EQ(background_.height, GetParam().height);
    // The window realises the background's palette for both files.
    EXPECT_EQ(bgColours_, sheetColours_);
}

TEST_P(SkinFiles, EveryListedRectangleLiesInsideItsPicture) {
    using namespace Layout;
    for (const Button& b : GetParam().buttons) {
        SCOPED_TRACE(b.name);
        EXPECT_TRUE(Inside(b.window, background_));
        EXPECT_TRUE(Inside(b.lit, sheet_));
        EXPECT_TRUE(Inside(b.normal, sheet_));
    }
    for (const Strip& s : GetParam().strips) {
        SCOPED_TRACE(s.name);
        EXPECT_TRUE(Inside(s.window, background_));
        // Frames are checked one by one, since a strip can start inside the sheet and still have
        // its last frame run over the edge.
        for (int k = 0; k < StripFrameCount(s); ++k)
            EXPECT_TRUE(Inside(StripFrame(s, k), sheet_)) << "frame " << k;
    }
    for (const Rect& r : GetParam().onBackground)
        EXPECT_TRUE(Inside(r, background_)) << r.left << "," << r.top;
    for (const Rect& r : GetParam().onSheet)
        EXPECT_TRUE(Inside(r, sheet_)) << r.left << "," << r.top;
}

TEST_P(SkinFiles, BackgroundShowsEveryButtonInItsNormalLookAndTheActiveTitle) {
    using namespace Layout;
    for (const Button& b : GetParam().buttons) {
        SCOPED_TRACE(b.name);
        // Not one pixel may differ, so a button going back to its normal picture leaves no trace
        // on the background. The decoded colours are compared, not the palette indices.
        EXPECT_EQ(Differences(background_, b.window, sheet_, b.normal), 0);
    }
    for (const Strip& s : GetParam().strips) {
        SCOPED_TRACE(s.name);
        EXPECT_EQ(Differences(background_, s.window, sheet_, StripNormal(s)), 0);
    }
    // So erasing never flashes a different title before the strip is painted.
    EXPECT_EQ(Differences(background_, GetParam().title, sheet_, GetParam().activeTitle), 0);
}

TEST_P(SkinFiles, HoverIsLighterAndPressedDarkerThanNormal) {
    using namespace Layout;
    for (const Button& b : GetParam().buttons) {
        SCOPED_TRACE(b.name);
        // The margin of 8 grey levels out of 255 below makes the change one that can be seen, not
        // just a few altered pixels.
        const double lit = MeanLightness(sheet_, b.lit);
        const double normal = MeanLightness(sheet_, b.normal);
        // A press record lights its pressed picture, any other its hover picture.
        if (std::string(b.name).find("press") != std::string::npos) {
            // The choice goes by the record's name: one containing "press" has to be darker than
            // normal. Renaming a button in the layout table can therefore change which way it is
            // tested.
            EXPECT_LT(lit, normal - 8);
        } else {
            EXPECT_GT(lit, normal + 8);
        }
    }
    for (const Strip& s : GetParam().strips) {
        SCOPED_TRACE(s.name);
        const double normal = MeanLightness(sheet_, StripNormal(s));
        EXPECT_GT(MeanLightness(sheet_, StripHover(s)), normal + 8);
        // Only a strip with four frames is required to have a darker pressed picture; the others
        // are not held to it.
        if (s.frames == StripFrames::Four) {
            EXPECT_LT(MeanLightness(sheet_, StripPressed(s)), normal - 8);
        }
        // Latched carries a lamp: it differs from both other looks.
        EXPECT_GT(Differences(sheet_, StripLatched(s), sheet_, StripNormal(s)), 0);
        // This runs for strips of any frame count, so whatever StripPressed gives for a strip
        // without four frames must also differ from the latched picture.
        EXPECT_GT(Differences(sheet_, StripLatched(s), sheet_, StripPressed(s)), 0);
    }
}

// Runs every TEST_P once per window and names each run after it. GoogleTest accepts only letters,
// digits and underscores in such names, so a WindowCase name must not contain spaces.
INSTANTIATE_TEST_SUITE_P(Windows, SkinFiles, ::testing::ValuesIn(Windows()),
                         [](const auto& info) { return info.param.name; });

// Needs two pictures from different windows and no parameter, so it is a plain TEST. The
// parameterised runs are registered under Windows/SkinFiles and do not clash with it.
TEST(SkinFiles, InactiveTitleStripsAreClearlyDimmer) {
    const Picture mainBars = Decode(Load(MainSkin::kBarsFile));
    const Picture solverBars = Decode(Load(SolverSkin::kBarsFile));
    // SetUp does not run for this test, so an empty sheet has to be stopped here, before the
    // helpers index its pixels.
    ASSERT_GT(mainBars.width, 0);
    ASSERT_GT(solverBars.width, 0);
    struct Pair {
        const char* name;
        // A reference, so the two solver entries share one decoded sheet without copying it. The
        // pictures are declared before the pairs and outlive them.
        const Picture& sheet;
        Rect active;
        Rect inactive;
    };
    const Pair pairs[] = {
        {"launcher", mainBars, MainSkin::kTitleActive, MainSkin::kTitleInactive},
        {"solver", solverBars, ToolFrame::TitleSource(ToolFrame::kTitleActiveRow),
         ToolFrame::TitleSource(ToolFrame::kTitleInactiveRow)},
        {"solver rolled", solverBars, ToolFrame::TitleSource(ToolFrame::kTitleRolledActiveRow),
         ToolFrame::TitleSource(ToolFrame::kTitleRolledInactiveRow)},
    };
    for (const Pair& p : pairs) {
        SCOPED_TRACE(p.name);
        // Any drop in the average is enough here; the margin of 8 used for buttons and strips does
        // not apply.
        EXPECT_LT(MeanLightness(p.sheet, p.inactive), MeanLightness(p.sheet, p.active));
        EXPECT_GT(Differences(p.sheet, p.active, p.sheet, p.inactive), 0);
    }
}

} // namespace
