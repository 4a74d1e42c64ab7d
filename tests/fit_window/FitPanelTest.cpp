// The curve-fitting window's information panel as the student sees it: the fitted function and
// R² after a fit, a reason in words for every refusal, the help back once the table is empty.
// With QUENTAR_SCREENSHOTS set to a folder, each test leaves a picture of the window there.
#include "FitWindowTest.h"
#include "fit/FitDlg.h"
#include "fit/FlexGrid.h"
#include "tests/platform/FindControl.h"
#include "tests/platform/ModalAnswers.h"
#include "tool/OpenTools.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr QRgb kFormulaWhite = qRgb(255, 255, 255);
constexpr QRgb kWarningAmber = qRgb(255, 190, 40);

class FitPanelTest : public FitWindowTest {
  protected:
    void SetUp() override {
        FitWindowTest::SetUp();
        help = Panel();
    }
    void TearDown() override { Shot("end"); }

    // The window as it looks now, into the folder QUENTAR_SCREENSHOTS names, if any.
    void Shot(const char* moment) {
        const QByteArray folder = qgetenv("QUENTAR_SCREENSHOTS");
        if (folder.isEmpty())
            return;
        const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
        dlg->grab().save(QString::fromUtf8(folder) + "/" + test->name() + "-" + moment + ".png");
    }

    void Run(FitSkin::StripIndex method) {
        Click(CentreOf(FitSkin::kStrips[method].window));
        Click(CentreOf(FitSkin::kButtons[FitSkin::RunHover].window));
    }

    QImage Panel() const {
        const Rect& r = FitSkin::kInfoPanel;
        return dlg->Surface().copy(r.left, r.top, r.Width(), r.Height());
    }
    bool PanelHas(QRgb colour) const {
        const QImage panel = Panel();
        for (int y = 0; y < panel.height(); ++y)
            for (int x = 0; x < panel.width(); ++x)
                if ((panel.pixel(x, y) & 0xFFFFFFu) == (colour & 0xFFFFFFu))
                    return true;
        return false;
    }
    std::vector<std::string> PanelTexts() const {
        std::vector<std::string> texts;
        for (const PanelLine& line : dlg->Panel().Lines())
            texts.push_back(line.text);
        return texts;
    }

    QImage help; // the panel as the window opens: the skin's help text
};

std::string Reason(RefusalReason reason) {
    return std::string(RefusalText(reason));
}

} // namespace

TEST_F(FitPanelTest, ALineShowsItsEquationAndRSquaredUntilTheTableIsEmptied) {
    EXPECT_TRUE(dlg->Panel().ShowsHelp());
    TypeTable({{"1", "2"}, {"2", "3"}, {"3", "5"}, {"4", "4"}});
    Run(FitSkin::LineStrip);
    EXPECT_EQ(PanelTexts(), (std::vector<std::string>{"Recta por mínimos cuadrados",
                                                      "f(x) = .8x + 1.5", "R² = .64"}));
    EXPECT_NE(Panel(), help);
    EXPECT_TRUE(PanelHas(kFormulaWhite));
    Shot("fit");
    // Another method refuses above the function, which stays the window's.
    Run(FitSkin::GaussStrip);
    EXPECT_EQ(PanelTexts(), (std::vector<std::string>{Reason(RefusalReason::FitLocked),
                                                      "Recta por mínimos cuadrados",
                                                      "f(x) = .8x + 1.5", "R² = .64"}));
    Shot("locked");

    // Emptying part of the table changes nothing; emptying all of it brings the help back.
    Grid().SetCurrentCell(1, 1);
    Grid().Model().SelectTo(2, 2);
    Key(&Grid(), Qt::Key_Delete);
    EXPECT_FALSE(dlg->Panel().ShowsHelp());
    Grid().SetCurrentCell(1, 1);
    Grid().Model().SelectTo(4, 2);
    Key(&Grid(), Qt::Key_Delete);
    EXPECT_TRUE(dlg->Panel().ShowsHelp());
    EXPECT_EQ(Panel(), help);
}

TEST_F(FitPanelTest, RefusalsOfTheMethodsShowTheirReason) {
    TypeTable({{"1", "2"}, {"1", "3"}});
    Run(FitSkin::LagrangeStrip);
    EXPECT_EQ(PanelTexts(), (std::vector<std::string>{Reason(RefusalReason::RepeatedX)}));
    EXPECT_TRUE(PanelHas(kWarningAmber));
    Shot("repeated-x");
    // The lock holds after the refusal, and says how it is lifted.
    Run(FitSkin::GaussStrip);
    EXPECT_EQ(PanelTexts(), (std::vector<std::string>{Reason(RefusalReason::FitLocked)}));
}

TEST_F(FitPanelTest, ASingularMatrixShowsItsResultWithTheWarning) {
    TypeTable({{"1", "2"}, {"2", "4"}});
    Run(FitSkin::InverseStrip);
    EXPECT_FALSE(Grid().TextMatrix(1, 3).empty()); // what the arithmetic gave is on show
    EXPECT_EQ(PanelTexts(), (std::vector<std::string>{Reason(RefusalReason::SingularMatrix)}));
    Shot("singular");
    // A regular matrix typed over it runs without the warning, and the help returns.
    TypeTable({{"2", "0"}, {"0", "4"}});
    Run(FitSkin::InverseStrip);
    EXPECT_TRUE(dlg->Panel().ShowsHelp());
}

TEST_F(FitPanelTest, APointWithNoRoomAndAPasteThatDidNotFitSayWhy) {
    Click(CentreOf(FitSkin::kStrips[FitSkin::LineStrip].window));
    Grid().SetCurrentCell(99, 1);
    Click(QPoint(PlotArea::kCentreX + 30, PlotArea::kCentreY - 15));
    EXPECT_EQ(PanelTexts(), (std::vector<std::string>{Reason(RefusalReason::NoRoomForPoint)}));

    QApplication::clipboard()->setText("1\t2\t3\n");
    Grid().SetCurrentCell(1, 98);
    dlg->OnCommand(ID_PEGAR);
    EXPECT_EQ(Grid().TextMatrix(1, 99), "2");
    EXPECT_EQ(PanelTexts(), (std::vector<std::string>{Reason(RefusalReason::PasteDidNotFit)}));
}

TEST_F(FitPanelTest, ALongRegressionWithNegativeNumbersFitsThePanel) {
    TypeTable({{"-12345.678", "-98765.4321"},
               {"-2.5", "-41.66666667"},
               {"-1", "-6.666666667"},
               {"3.75", "-1234567.891"},
               {"10", "-0.000123456"},
               {"-7", "-3"}});
    Click(CentreOf(FitSkin::kStrips[FitSkin::RegressionStrip].window));
    FindControl<QLineEdit>(*dlg, FitSkin::kControls, IDC_DEGREE).setText("4");
    Click(CentreOf(FitSkin::kButtons[FitSkin::RunHover].window));
    const std::vector<std::string> texts = PanelTexts();
    ASSERT_EQ(texts.size(), 3u);
    EXPECT_EQ(texts[0], "Regresión polinómica de grado 4");
    EXPECT_EQ(texts[1].rfind("f(x) = ", 0), 0u);
    EXPECT_EQ(texts[2].rfind("R² = .", 0), 0u);
    EXPECT_TRUE(PanelHas(kFormulaWhite));
}
