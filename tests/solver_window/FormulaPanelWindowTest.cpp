// The solver's formula panel as the window shows it: tall, long and short formulas leave every
// pixel of the panel outside their two areas, and the angle unit's caption, as the background
// left it.
#include "SolverSkins.h"
#include "display/FormulaPanel.h"
#include "solver/SolverDlg.h"
#include "tests/platform/FindControl.h"

#include <QApplication>
#include <QImage>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPixmap>
#include <gtest/gtest.h>

namespace {

class FormulaPanelWindowTest : public ::testing::Test {
  protected:
    void SetUp() override {
        solver.show();
        const Rect& r = SolverSkin::kStrips[SolverSkin::ExpandStrip].window;
        const QPoint at((r.left + r.right - 1) / 2, (r.top + r.bottom - 1) / 2);
        for (QEvent::Type type :
             {QEvent::MouseMove, QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
            const Qt::MouseButton button =
                type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
            const Qt::MouseButtons held =
                type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton;
            QMouseEvent event(type, QPointF(at), QPointF(solver.mapToGlobal(at)), button, held,
                              Qt::NoModifier);
            QApplication::sendEvent(&solver, &event);
        }
        ASSERT_EQ(solver.size(), QSize(600, 400));
    }

    SolverSkinFolder skins;
    CSolverDlg solver{nullptr};
};

TEST_F(FormulaPanelWindowTest, FormulasDrawNothingOutsideTheirAreas) {
    const char* const functions[] = {
        "1/(1+1/(1+1/x))",                                   // f' is a tower of fractions
        "(10/(x+4))^0.5-x",                                  // f' has tall brackets at its bottom
        "x*log(x)",                                          // the g of log hangs under f's box
        "x^2",                                               // short: drawn at the largest height
        "-123456.789*x^3-987654.321*x^2-0.000123456789*x",   // long negative numbers
        "sen(x)^2+cos(x)^2+tan(x)^2+ln(x)^2+log(x)^2+e^x^2", // 50 characters
    };
    const QRgb background = SolverBackgroundColour();
    const Rect& panel = SolverSkin::kFormulaPanel;
    for (const char* function : functions) {
        SCOPED_TRACE(function);
        FindControl<QLineEdit>(solver, SolverSkin::kControls, IDC_FUNCTION).setText(function);
        ASSERT_TRUE(solver.Function().Valid());
        const QImage shown = solver.grab().toImage().convertToFormat(QImage::Format_RGB32);
        int outside = 0;
        int inFunctionArea = 0;
        int inDerivativeArea = 0;
        int inUnitCaption = 0;
        for (int y = panel.top; y < panel.bottom; ++y) {
            for (int x = panel.left; x < panel.right; ++x) {
                if (shown.pixel(x, y) == background)
                    continue;
                if (kFunctionArea.Contains(x, y))
                    ++inFunctionArea;
                else if (kDerivativeArea.Contains(x, y))
                    ++inDerivativeArea;
                else if (SolverSkin::kAngleUnitCaption.Contains(x, y))
                    ++inUnitCaption;
                else if (++outside <= 5)
                    ADD_FAILURE() << "formula pixel at " << x << ", " << y;
            }
        }
        EXPECT_EQ(outside, 0);
        EXPECT_GT(inFunctionArea, 0) << "f is drawn";
        EXPECT_GT(inDerivativeArea, 0) << "f' is drawn";
        EXPECT_GT(inUnitCaption, 0) << "the angle unit reads beside f";
    }
}

} // namespace
