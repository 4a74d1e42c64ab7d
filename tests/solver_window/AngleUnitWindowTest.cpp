// The solver's angle unit on the offscreen platform: F7 and the report's menu switch it, f, the
// f' panel and the next run follow it, the unit reads beside the formulas, and it is kept with
// the work.
#include "SolverSkins.h"
#include "expr/Evaluator.h"
#include "platform/ReportList.h"
#include "solver/SolverDlg.h"
#include "tests/platform/FindControl.h"
#include "tests/platform/ModalAnswers.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <gtest/gtest.h>

#include <cmath>

namespace {

const double kPi = std::acos(-1.0);

class AngleSolver : public CSolverDlg {
  public:
    AngleSolver() : CSolverDlg(nullptr) {}
    using CSolverDlg::OnActivate;
};

QLineEdit& Edit(const CSolverDlg& solver, SolverControl id) {
    return FindControl<QLineEdit>(solver, SolverSkin::kControls, id);
}
ReportList& Report(const CSolverDlg& solver) {
    return FindControl<ReportList>(solver, SolverSkin::kControls, IDC_REPORT);
}

void Key(QWidget& target, int key, bool repeat = false) {
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, QString(), repeat);
    QApplication::sendEvent(&target, &press);
}

void Expand(CSolverDlg& solver) {
    Key(Edit(solver, IDC_FUNCTION), Qt::Key_F11);
    ASSERT_EQ(solver.size(), QSize(600, 400));
}

QImage Part(const CSolverDlg& solver, const Rect& r) {
    return solver.Surface().copy(r.left, r.top, r.Width(), r.Height());
}

// Pixels in the unit's cyan.
int CyanPixels(const QImage& image) {
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QRgb p = image.pixel(x, y);
            count += qRed(p) < 100 && qGreen(p) > 150 && qBlue(p) > 150;
        }
    return count;
}

TEST(AngleUnitWindow, F7SwitchesTheEvaluationTheDerivativeShownAndTheRun) {
    SolverSkinFolder skins;
    AngleSolver solver;
    solver.show();
    solver.OnActivate(Activation::Active);
    Expand(solver);
    QLineEdit& function = Edit(solver, IDC_FUNCTION);
    function.setText("cos(x)-x");
    Edit(solver, IDC_FIRST_LIMIT).setText("0.5");
    // The panel before a run: no worked step under f'.
    const QImage unitBefore = Part(solver, SolverSkin::kAngleUnitCaption);
    const QImage derivativeBefore = Part(solver, SolverSkin::kDerivativeArea);
    Key(function, Qt::Key_Return);
    ASSERT_EQ(solver.Fields().angleUnit, AngleUnit::Degrees);
    EXPECT_TRUE(Edit(solver, IDC_ROOT).text().contains("9998477"))
        << Edit(solver, IDC_ROOT).text().toStdString();
    // The f' shown is the one Newton used: -pi/180 sen x - 1.
    EXPECT_NEAR(EvaluateAt(*solver.Function().Derivative(), 90), -kPi / 180 - 1, 1e-12);

    Key(function, Qt::Key_F7);
    EXPECT_EQ(solver.Fields().angleUnit, AngleUnit::Radians);
    ASSERT_TRUE(solver.Function().Valid());
    EXPECT_NEAR(solver.Function().FProgram()->Evaluate(kPi), -1 - kPi, 1e-12);
    EXPECT_NEAR(EvaluateAt(*solver.Function().Derivative(), kPi / 2, AngleUnit::Radians), -2,
                1e-12);
    EXPECT_NE(Part(solver, SolverSkin::kAngleUnitCaption), unitBefore) << "the unit reads anew";
    EXPECT_NE(Part(solver, SolverSkin::kDerivativeArea), derivativeBefore)
        << "f' is drawn without pi/180";
    EXPECT_TRUE(Report(solver).Dimmed()) << "the last run was in degrees";
    EXPECT_EQ(Edit(solver, IDC_ROOT).text(), "") << "its root is none in radians";
    // A held F7 does not flip it back.
    Key(function, Qt::Key_F7, true);
    EXPECT_EQ(solver.Fields().angleUnit, AngleUnit::Radians);
    Key(function, Qt::Key_Return);
    EXPECT_TRUE(Edit(solver, IDC_ROOT).text().contains("7390851332"))
        << Edit(solver, IDC_ROOT).text().toStdString();

    // The report's menu switches it back, as F7 does.
    ModalAnswers modals;
    modals.choices = {QString::fromUtf8("Ángulos en &radianes\tF7")};
    QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(20, 20),
                            Report(solver).mapToGlobal(QPoint(20, 20)));
    QApplication::sendEvent(&Report(solver), &event);
    EXPECT_EQ(solver.Fields().angleUnit, AngleUnit::Degrees);
    EXPECT_EQ(Part(solver, SolverSkin::kAngleUnitCaption), unitBefore);
    EXPECT_EQ(Part(solver, SolverSkin::kDerivativeArea), derivativeBefore);

    // With an invalid function the switch draws no formula and the window goes on.
    function.setText("cos(x");
    Key(function, Qt::Key_F7);
    EXPECT_EQ(solver.Fields().angleUnit, AngleUnit::Radians);
    EXPECT_FALSE(solver.Function().Valid());
    function.setText("cos(x)");
    ASSERT_TRUE(solver.Function().Valid());
    EXPECT_NEAR(solver.Function().FProgram()->Evaluate(kPi), -1, 1e-12);
}

TEST(AngleUnitWindow, CollapsedTheUnitReadsBesideTheFunctionField) {
    // A switch in the small window, which has no formula panel, is never silent: the unit
    // reads on the function field's caption row.
    SolverSkinFolder skins;
    AngleSolver solver;
    solver.show();
    solver.OnActivate(Activation::Active);
    ASSERT_EQ(solver.size(), QSize(300, 200));
    const Rect& caption = SolverSkin::kCollapsedAngleUnitCaption;
    const QImage degrees = Part(solver, caption);
    EXPECT_GT(CyanPixels(degrees), 20) << "the unit is written there";

    Key(Edit(solver, IDC_FUNCTION), Qt::Key_F7);
    ASSERT_EQ(solver.Fields().angleUnit, AngleUnit::Radians);
    EXPECT_NE(Part(solver, caption), degrees) << "the new unit reads at once";
    Key(Edit(solver, IDC_FUNCTION), Qt::Key_F7);
    EXPECT_EQ(Part(solver, caption), degrees);

    // Expanded, it reads beside the formulas instead, and not twice.
    Expand(solver);
    EXPECT_EQ(CyanPixels(Part(solver, caption)), 0);
    EXPECT_GT(CyanPixels(Part(solver, SolverSkin::kAngleUnitCaption)), 20);
}

TEST(AngleUnitWindow, TheUnitIsKeptWithTheWork) {
    SolverSkinFolder skins;
    {
        AngleSolver first;
        first.show();
        Edit(first, IDC_FUNCTION).setText("sen x");
        Key(Edit(first, IDC_FUNCTION), Qt::Key_F7);
        ASSERT_EQ(first.Fields().angleUnit, AngleUnit::Radians);
    }
    AngleSolver second;
    second.show();
    EXPECT_EQ(second.Fields().angleUnit, AngleUnit::Radians);
    ASSERT_TRUE(second.Function().Valid());
    EXPECT_NEAR(second.Function().FProgram()->Evaluate(kPi / 2), 1, 1e-12);
    EXPECT_NEAR(second.Function().NewtonProgram()->Evaluate(0), 1, 1e-12);
}

} // namespace
