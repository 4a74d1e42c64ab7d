// A field that shows its whole text from the first character when it is not typed in: smaller
// first, and only at the smallest size rounded by the window's rule or ended in an ellipsis.
#include "platform/FittedLineEdit.h"
#include "platform/EditStyle.h"

#include <QApplication>
#include <QFontInfo>
#include <QFontMetrics>
#include <QHelpEvent>
#include <QToolTip>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

// A readout's box: 75 x 19 pixels, centred, in the controls' font.
class FittedLineEditTest : public ::testing::Test {
  protected:
    FittedLineEditTest() : edit(nullptr) {
        EditStyle style;
        style.centred = true;
        style.readOnly = true;
        ApplyEditStyle(edit, style);
        edit.resize(75, 19);
        edit.SetFitNumberRule([this](std::string_view text, int width,
                                     const std::function<int(std::string_view)>& measure) {
            calls.push_back({std::string(text), width, measure(text)});
            return numberShown;
        });
    }

    struct Call {
        std::string text;
        int width;
        int measuredWidth;
    };
    std::vector<Call> calls;
    std::optional<std::string> numberShown;
    FittedLineEdit edit;
};

} // namespace

TEST_F(FittedLineEditTest, ShrinksBeforeItRoundsAndRoundsOnlyAtTheSmallestSize) {
    const int normal = QFontInfo(edit.font()).pixelSize();
    edit.setText("3");
    EXPECT_EQ(edit.ShownText().text, "3");
    EXPECT_EQ(edit.ShownText().pixelSize, normal);

    // Too long for the normal size, short enough for a smaller one: whole, smaller, unrounded.
    const QString sign = "-41.66666667";
    ASSERT_GT(QFontMetrics(edit.font()).horizontalAdvance(sign), 75 - 2 * 3)
        << "the case needs a text wider than the box at the normal size";
    edit.setText(sign);
    const FittedLineEdit::Shown shown = edit.ShownText();
    EXPECT_EQ(shown.text, sign);
    EXPECT_LT(shown.pixelSize, normal);
    EXPECT_GE(shown.pixelSize, FittedLineEdit::kMinPixelSize);
    EXPECT_TRUE(calls.empty());

    // Too long even at the smallest size: the rule decides, measuring at that size.
    numberShown = "-41.67";
    edit.setText("-41.666666666666666666667");
    EXPECT_EQ(edit.ShownText().text, "-41.67");
    EXPECT_EQ(edit.ShownText().pixelSize, FittedLineEdit::kMinPixelSize);
    ASSERT_FALSE(calls.empty());
    EXPECT_EQ(calls.back().width, 75 - 2 * FittedLineEdit::kSideMargin);
    EXPECT_GT(calls.back().measuredWidth, calls.back().width);
    // The whole text is one hover away.
    QHelpEvent help(QEvent::ToolTip, QPoint(10, 10), QPoint(10, 10));
    QApplication::sendEvent(&edit, &help);
    EXPECT_EQ(QToolTip::text(), "-41.666666666666666666667");
}

TEST_F(FittedLineEditTest, TextsThatAreNotNumbersEndInAnEllipsisFromTheirStart) {
    numberShown.reset();
    edit.setText("La función es incorrecta y además muy larga");
    const QString shown = edit.ShownText().text;
    EXPECT_TRUE(shown.startsWith("La fun")) << shown.toStdString();
    EXPECT_TRUE(shown.endsWith(QChar(0x2026))) << shown.toStdString();
    QFont smallest = edit.font();
    smallest.setPixelSize(FittedLineEdit::kMinPixelSize);
    EXPECT_LE(QFontMetrics(smallest).horizontalAdvance(shown), 75 - 2 * 3);

    // Without a rule a number is treated the same way: its start stays.
    edit.SetFitNumberRule({});
    edit.setText("-41.666666666666666666667");
    EXPECT_TRUE(edit.ShownText().text.startsWith("-41.")) << edit.ShownText().text.toStdString();
}
