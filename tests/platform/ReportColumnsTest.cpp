// The report's column rule and its scroll bars' geometry, without a screen.
#include "platform/ReportColumns.h"
#include "platform/ReportScrollBar.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

// One row of the table below. `widest` holds the widest cell of each column in pixels, and
// `starts` has one expected left edge per column.
struct ColumnCase {
    std::string what;
    std::vector<int> widest;
    // The first column has no stop, since it starts at 0, so stop 0 belongs to the second column.
    std::vector<int> stops;
    int gap;
    std::vector<int> starts;
};

} // namespace

// The expected starts follow one rule: a column begins at the larger of its stop and the previous
// start plus the widest cell there plus the gap. In the second case the third column gets 30 + 60
// + 6 = 96 instead of 82, then 96 + 40 + 6 = 142 and 142 + 40 + 6 = 188, one pixel past the last
// stop.
TEST(ReportColumns, ColumnsStartAfterTheWidestCellBeforeThemAndNotBeforeTheirStop) {
    // Five-column stops of 20, 55, 90, 125 dialog units are 30, 82, 135, 187 pixels.
    const std::vector<int> five = {30, 82, 135, 187};
    const std::vector<ColumnCase> cases = {
        {"short cells keep the method's stops",
         {10, 40, 40, 40, 40},
         five,
         6,
         {0, 30, 82, 135, 187}},
        {"a wide second cell pushes the third and every later column",
         {10, 60, 40, 40, 40},
         five,
         6,
         {0, 30, 96, 142, 188}},
        {"a cell just reaching the gap before a stop leaves the stop", {24, 46}, five, 6, {0, 30}},
        {"one pixel more moves the column", {25, 46}, five, 6, {0, 31}},
        {"columns past the last stop follow the widest cell and the gap",
         {5, 5, 5, 5, 5, 20, 7},
         five,
         6,
         {0, 30, 82, 135, 187, 198, 224}},
        {"without stops, widths and gaps alone", {12, 30, 8}, {}, 4, {0, 16, 50}},
        {"empty cells still take the gap", {0, 0, 0}, {}, 3, {0, 3, 6}},
        {"widest numbers of a 150-row report",
         {20, 90, 90, 90, 70},
         five,
         6,
         {0, 30, 126, 222, 318}},
        {"no cells, no columns", {}, five, 6, {}},
    };
    for (const ColumnCase& c : cases)
        EXPECT_EQ(ColumnStarts(c.widest, c.stops, c.gap), c.starts) << c.what;
}

namespace {

// `thumb` is the expected start and length in pixels along a track of `track` pixels; `total`,
// `visible` and `first` count lines.
struct ThumbCase {
    std::string what;
    int total, visible, first, track;
    ThumbSpan thumb;
};

} // namespace

TEST(ReportScrollBar, ThumbShowsTheShareAndPlaceInView) {
    const std::vector<ThumbCase> cases = {
        {"top of a report four times the list", 40, 10, 0, 160, {0, 40}},
        {"the end reaches the track's end", 40, 10, 30, 160, {120, 40}},
        {"half way", 40, 10, 15, 160, {60, 40}},
        {"a very long report keeps a thumb one can grab", 1000, 10, 990, 160, {148, 12}},
        {"a report that fits fills the track", 5, 10, 0, 160, {0, 160}},
        {"positions past the end count as the end", 40, 10, 99, 160, {120, 40}},
        {"a track shorter than the least thumb", 40, 10, 30, 8, {0, 8}},
        {"no track at all", 40, 10, 30, 0, {0, 0}},
        {"a negative track counts as none", 40, 10, 30, -5, {0, 0}},
        {"an empty report", 0, 1, 0, 160, {0, 160}},
    };
    for (const ThumbCase& c : cases) {
        const ThumbSpan thumb = ThumbOf(c.total, c.visible, c.first, c.track);
        EXPECT_EQ(thumb.start, c.thumb.start) << c.what;
        EXPECT_EQ(thumb.length, c.thumb.length) << c.what;
    }
}

// The round trip runs line to pixel to line. With 1000 lines, 990 positions share 142 pixels, so
// several lines have the same thumb start and only that start can be compared.
TEST(ReportScrollBar, DraggedThumbGivesBackThePositionItShows) {
    // Wherever the report stands, putting the thumb back where it is drawn changes nothing; when
    // the track has fewer pixels than the report has positions, it keeps the thumb in place.
    for (int total : {11, 40, 149, 1000})
        for (int first = 0; first <= total - 10; ++first) {
            const ThumbSpan thumb = ThumbOf(total, 10, first, 154);
            const int back = FirstForThumbAt(thumb.start, total, 10, 154);
            ASSERT_EQ(ThumbOf(total, 10, back, 154).start, thumb.start)
                << total << " lines from " << first;
            // With a pixel or more per position the line itself must come back. 149 lines are the
            // tight case: 139 positions on 154 - 12 = 142 pixels.
            if (total - 10 <= 154 - thumb.length) {
                ASSERT_EQ(back, first) << total << " lines from " << first;
            }
        }
    EXPECT_EQ(FirstForThumbAt(-50, 40, 10, 160), 0) << "dragged above the track";
    EXPECT_EQ(FirstForThumbAt(500, 40, 10, 160), 30) << "dragged below the track";
    EXPECT_EQ(FirstForThumbAt(30, 5, 10, 160), 0) << "a report that fits does not move";
    EXPECT_EQ(FirstForThumbAt(3, 40, 10, 0), 0) << "no track";
}
