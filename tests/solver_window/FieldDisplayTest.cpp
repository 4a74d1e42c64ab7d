// The solver's readouts and limit fields show long negative numbers from their first
// character: the sign is drawn, however long the number.
#include "SolverSkins.h"
#include "platform/FittedLineEdit.h"
#include "solver/SolverDlg.h"
#include "tests/platform/FindControl.h"

#include <QApplication>
#include <QMouseEvent>
#include <gtest/gtest.h>

namespace {

class ActiveSolver : public CSolverDlg {
  public:
    ActiveSolver() : CSolverDlg(nullptr) {}
    using CSolverDlg::OnActivate;
};

bool Lit(QRgb pixel) {
    return qGray(pixel) > 60;
}

// The first lit column of a field's picture and how many rows it and the next column light:
// a minus sign lights one or two rows, a digit many.
struct FirstGlyph {
    int column = -1;
    int rows = 0;
};

FirstGlyph FirstGlyphOf(QWidget& field) {
    const QImage image = field.grab().toImage();
    FirstGlyph glyph;
    for (int x = 0; x < image.width() && glyph.column < 0; ++x)
        for (int y = 2; y < image.height() - 2; ++y)
            if (Lit(image.pixel(x, y)))
                glyph.column = x;
    if (glyph.column < 0 || glyph.column + 1 >= image.width())
        return glyph;
    for (int y = 2; y < image.height() - 2; ++y)
        if (Lit(image.pixel(glyph.column, y)) || Lit(image.pixel(glyph.column + 1, y)))
            ++glyph.rows;
    return glyph;
}

class SolverFieldDisplayTest : public ::testing::Test {
  protected:
    void SetUp() override {
        solver.show();
        solver.OnActivate(Activation::Active);
    }
    void Mouse(QEvent::Type type, QPoint at, Qt::MouseButton button, Qt::MouseButtons held) {
        QMouseEvent event(type, QPointF(at), QPointF(solver.mapToGlobal(at)), button, held,
                          Qt::NoModifier);
        QApplication::sendEvent(&solver, &event);
    }
    void Click(QPoint at) {
        Mouse(QEvent::MouseMove, at, Qt::NoButton, Qt::NoButton);
        Mouse(QEvent::MouseButtonPress, at, Qt::LeftButton, Qt::LeftButton);
        Mouse(QEvent::MouseButtonRelease, at, Qt::LeftButton, Qt::NoButton);
    }
    FittedLineEdit& Field(SolverControl id) {
        return FindControl<FittedLineEdit>(solver, SolverSkin::kControls, id);
    }

    SolverSkinFolder skins;
    ActiveSolver solver;
};

} // namespace

TEST_F(SolverFieldDisplayTest, ReadoutsAndLimitsShowTheMinusSignOfLongNumbers) {
    const Rect expand = SolverSkin::kStrips[SolverSkin::ExpandStrip].window;
    Click(QPoint((expand.left + expand.right) / 2, (expand.top + expand.bottom) / 2));
    ASSERT_EQ(solver.size(), QSize(600, 400));
    Field(IDC_FUNCTION).setText("x/7");

    // The plot's second column is x = -124 / 3; a press there with the interval tool sets
    // both limits for Newton-Raphson.
    Click(QPoint(341, 100));
    for (SolverControl id : {IDC_POINTER_X, IDC_POINTER_Y, IDC_FIRST_LIMIT, IDC_SECOND_LIMIT}) {
        SCOPED_TRACE(id);
        FittedLineEdit& field = Field(id);
        ASSERT_TRUE(field.text().startsWith('-')) << field.text().toStdString();
        ASSERT_GE(field.text().size(), 12) << field.text().toStdString();
        EXPECT_TRUE(field.ShownText().text.startsWith('-'));
        const FirstGlyph glyph = FirstGlyphOf(field);
        ASSERT_GE(glyph.column, 0);
        EXPECT_LE(glyph.rows, 2) << "the first glyph drawn is the minus sign";
    }
}
