// Numbers in the curve-fitting window shown whole or rounded to fit, never cut: the grid's
// cells with their tooltips and column widths, and the two pointer readouts.
#include "FitWindowTest.h"
#include "fit/CellEdit.h"
#include "fit/FitDlg.h"
#include "fit/FlexGrid.h"
#include "platform/FittedLineEdit.h"
#include "tests/platform/FindControl.h"
#include "tests/platform/ModalAnswers.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QTemporaryDir>
#include <QToolTip>
#include <gtest/gtest.h>
#include <memory>
#include <string>

namespace {

bool Lit(QRgb pixel) {
    return qGray(pixel) > 60;
}

// The columns of an image region holding lit pixels: first and last, or -1 when none.
std::pair<int, int> LitColumns(const QImage& image, const QRect& region) {
    int first = -1;
    int last = -1;
    for (int x = region.left(); x <= region.right(); ++x)
        for (int y = region.top(); y <= region.bottom(); ++y)
            if (Lit(image.pixel(x, y))) {
                if (first < 0)
                    first = x;
                last = x;
                break;
            }
    return {first, last};
}

// Rows lit in columns [left, left + 1] of a region: a minus sign lights one or two.
int LitRowsOfFirstGlyph(const QImage& image, const QRect& region) {
    const int left = LitColumns(image, region).first;
    int rows = 0;
    for (int y = region.top(); y <= region.bottom(); ++y)
        if (Lit(image.pixel(left, y)) || Lit(image.pixel(left + 1, y)))
            ++rows;
    return rows;
}

class NumberDisplayTest : public FitWindowTest {
  protected:
    FittedLineEdit& Readout(int id) {
        return FindControl<FittedLineEdit>(*dlg, FitSkin::kControls, id);
    }

    // A number typed into (row, col) and committed with Enter.
    void TypeInto(int row, int col, const std::string& text) {
        Grid().setFocus();
        Grid().SetCurrentCell(row, col);
        Type(text);
        Enter();
    }
    void GridMouse(QEvent::Type type, QPoint at, Qt::MouseButton button, Qt::MouseButtons held) {
        QMouseEvent event(type, QPointF(at), QPointF(Grid().mapToGlobal(at)), button, held,
                          Qt::NoModifier);
        QApplication::sendEvent(&Grid(), &event);
    }
    // A drag of a header border from one point to another.
    void DragBorder(QPoint from, QPoint to) {
        GridMouse(QEvent::MouseButtonPress, from, Qt::LeftButton, Qt::LeftButton);
        GridMouse(QEvent::MouseMove, to, Qt::NoButton, Qt::LeftButton);
        GridMouse(QEvent::MouseButtonRelease, to, Qt::LeftButton, Qt::NoButton);
    }
    QRect CellRect(int row, int col) {
        const GridModel& m = Grid().Model();
        return QRect(QPoint(m.ColumnLeft(col), m.RowTop(row)),
                     QPoint(m.ColumnLeft(col + 1) - 2, m.RowTop(row + 1) - 2));
    }
    QImage GridPicture() {
        QImage image(Grid().size(), QImage::Format_RGB32);
        Grid().render(&image);
        return image;
    }
};

} // namespace

TEST_F(NumberDisplayTest, ALongNumberShowsRoundedWithItsFullTextAHoverOrACopyAway) {
    TypeInto(1, 1, "-.9999999999");
    Grid().SetCurrentCell(3, 3); // the current cell's frame stays off the cell looked at
    EXPECT_EQ(Grid().TextMatrix(1, 1), "-.9999999999");
    EXPECT_EQ(dlg->State().m_data.Get(0, 0), -.9999999999);
    EXPECT_EQ(Grid().Picture(1, 1).text, "-1");

    // Right-aligned "-1": the left half of the cell is empty, so nothing was cut there.
    const QRect cell = CellRect(1, 1);
    const auto [first, last] = LitColumns(GridPicture(), cell);
    ASSERT_GE(first, 0) << "the cell shows something";
    EXPECT_GT(first, cell.left() + cell.width() / 2);

    const QPoint over = cell.center();
    QHelpEvent help(QEvent::ToolTip, over, Grid().mapToGlobal(over));
    QApplication::sendEvent(&Grid(), &help);
    EXPECT_EQ(QToolTip::text(), "-.9999999999");
    // A cell that shows its text whole offers no tooltip.
    TypeInto(2, 1, "1.5");
    EXPECT_TRUE(Grid().ToolTipAt(CellRect(2, 1).center()).isEmpty());

    Grid().SetCurrentCell(1, 1);
    dlg->OnCommand(ID_COPIAR);
    EXPECT_EQ(QApplication::clipboard()->text(), "-.9999999999\n");

    // A double click opens the editor on the whole stored text; Enter leaves it as it was.
    GridMouse(QEvent::MouseButtonPress, over, Qt::LeftButton, Qt::LeftButton);
    GridMouse(QEvent::MouseButtonRelease, over, Qt::LeftButton, Qt::NoButton);
    GridMouse(QEvent::MouseButtonDblClick, over, Qt::LeftButton, Qt::LeftButton);
    GridMouse(QEvent::MouseButtonRelease, over, Qt::LeftButton, Qt::NoButton);
    ASSERT_TRUE(dlg->Editing());
    EXPECT_EQ(CellEditor().text(), "-.9999999999");
    Key(Focus(), Qt::Key_Return, "\r");
    EXPECT_FALSE(dlg->Editing());
    EXPECT_EQ(Grid().TextMatrix(1, 1), "-.9999999999");
    EXPECT_EQ(dlg->State().m_data.Get(0, 0), -.9999999999);
}

TEST_F(NumberDisplayTest, DraggedAndFittedColumnsShowMoreDigitsAndTheEditorFollows) {
    TypeInto(1, 1, "-.9999999999");
    TypeInto(1, 2, "1.666666666");
    ASSERT_EQ(Grid().Picture(1, 2).text.substr(0, 3), "1.6");
    const std::string narrowText = Grid().Picture(1, 2).text;

    // Column 2 spans x = 66 to 99, its border the grid line at 99; dragged 60 pixels right.
    DragBorder(QPoint(99, 8), QPoint(159, 8));
    EXPECT_EQ(Grid().Model().ColWidthPixels(2), 94);
    EXPECT_EQ(Grid().Picture(1, 2).text, "1.666666666");
    EXPECT_GT(Grid().Picture(1, 2).text.size(), narrowText.size());
    // Column 3 now starts after the wider column, and the editor opens there.
    Grid().setFocus();
    Grid().SetCurrentCell(1, 3);
    Key(Focus(), Qt::Key_5, "5");
    ASSERT_TRUE(dlg->Editing());
    EXPECT_EQ(CellEditor().geometry().left(), Grid().x() + 66 + 94);
    Key(Focus(), Qt::Key_Return, "\r");

    // Narrowed past nothing: the narrowest width, still "-1" or hashes, never a cut number
    // and never an empty cell.
    DragBorder(QPoint(65, 8), QPoint(-400, 8));
    EXPECT_EQ(Grid().Model().ColWidthPixels(1), GridModel::kMinColWidthPixels);
    const QString tiny = QString::fromStdString(Grid().Picture(1, 1).text);
    EXPECT_TRUE(tiny == "-1" || tiny == "#" || tiny == "##") << tiny.toStdString();
    // A double click on the border fits the column to its widest text.
    const int border = Grid().Model().ColumnLeft(2) - 1;
    GridMouse(QEvent::MouseButtonPress, QPoint(border, 8), Qt::LeftButton, Qt::LeftButton);
    GridMouse(QEvent::MouseButtonRelease, QPoint(border, 8), Qt::LeftButton, Qt::NoButton);
    GridMouse(QEvent::MouseButtonDblClick, QPoint(border, 8), Qt::LeftButton, Qt::LeftButton);
    GridMouse(QEvent::MouseButtonRelease, QPoint(border, 8), Qt::LeftButton, Qt::NoButton);
    EXPECT_EQ(Grid().Picture(1, 1).text, "-.9999999999");
    EXPECT_TRUE(Grid().Picture(1, 1).whole);
    // Dragged far off the window: as wide as the view, no wider.
    DragBorder(QPoint(Grid().Model().ColumnLeft(2) - 1, 8), QPoint(5000, 8));
    EXPECT_EQ(Grid().Model().ColWidthPixels(1), GridModel::kMaxColWidthPixels);
    EXPECT_EQ(Grid().TextMatrix(1, 1), "-.9999999999");
}

TEST_F(NumberDisplayTest, ReadoutsShowTheirSignAndNeverTouch) {
    // The plot's left column is x = -125 / 3 with the default view.
    const QPoint left(340, 100);
    QMouseEvent move(QEvent::MouseMove, QPointF(left), QPointF(dlg->mapToGlobal(left)),
                     Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(dlg.get(), &move);
    FittedLineEdit& x = Readout(ToolFrame::kPointerXControl);
    FittedLineEdit& y = Readout(ToolFrame::kPointerYControl);
    ASSERT_EQ(x.text(), "-41.66666667");
    EXPECT_EQ(x.ShownText().text, "-41.66666667");

    const QImage readout = x.grab().toImage();
    const QRect inside(0, 2, readout.width(), readout.height() - 4);
    ASSERT_GE(LitColumns(readout, inside).first, 0);
    EXPECT_LT(LitColumns(readout, inside).first, readout.width() / 4);
    EXPECT_LE(LitRowsOfFirstGlyph(readout, inside), 2) << "the first glyph is the minus sign";

    // Both readouts full of digits: a gap of black columns stays between them.
    y.setText("-6.666666667");
    const QImage window = dlg->grab().toImage();
    const QRect xBox = x.geometry().adjusted(0, 2, 0, -2);
    const QRect yBox = y.geometry().adjusted(0, 2, 0, -2);
    const int xLast = LitColumns(window, xBox).second;
    const int yFirst = LitColumns(window, yBox).first;
    ASSERT_GE(xLast, 0);
    ASSERT_GE(yFirst, 0);
    EXPECT_GE(yFirst - xLast, 4);
}

TEST_F(NumberDisplayTest, ATextThatIsNoNumberIsShownInRed) {
    TypeInto(1, 1, "1,5,3");
    TypeInto(2, 1, "2,5");
    const QImage picture = GridPicture();
    const auto reddish = [&picture](const QRect& cell) {
        int count = 0;
        for (int y = cell.top(); y <= cell.bottom(); ++y)
            for (int x = cell.left(); x <= cell.right(); ++x) {
                const QRgb p = picture.pixel(x, y);
                count += qRed(p) > 200 && qGreen(p) < 120;
            }
        return count;
    };
    EXPECT_GT(reddish(CellRect(1, 1)), 5);
    EXPECT_EQ(reddish(CellRect(2, 1)), 0);
}
