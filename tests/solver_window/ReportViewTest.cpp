// The solver's report as a student reads it: columns that never run into each other, a bar
// that says there is more, the verdict whole at the end, and a report dimmed once it no longer
// answers the fields.
#include "SolverSkins.h"
#include "platform/ReportList.h"
#include "solver/SolverDlg.h"
#include "tests/platform/FindControl.h"

#include <QApplication>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

namespace {

class TestSolver : public CSolverDlg {
  public:
    TestSolver() : CSolverDlg(nullptr) {}
    using CSolverDlg::OnActivate;
};

class ReportViewTest : public ::testing::Test {
  protected:
    void SetUp() override {
        solver.show();
        solver.OnActivate(Activation::Active);
    }

    QLineEdit& Edit(SolverControl id) {
        return FindControl<QLineEdit>(solver, SolverSkin::kControls, id);
    }
    ReportList& Report() {
        return FindControl<ReportList>(solver, SolverSkin::kControls, IDC_REPORT);
    }
    void Click(QPoint at) {
        for (QEvent::Type type :
             {QEvent::MouseMove, QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
            const Qt::MouseButtons held =
                type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton;
            QMouseEvent event(type, QPointF(at), QPointF(solver.mapToGlobal(at)),
                              type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton, held,
                              Qt::NoModifier);
            QApplication::sendEvent(&solver, &event);
        }
    }
    void ChooseMethod(SolverSkin::StripIndex method) {
        const Rect& r = SolverSkin::kStrips[method].window;
        Click(QPoint((r.left + r.right - 1) / 2, (r.top + r.bottom - 1) / 2));
    }
    void Key(QWidget& target, int key) {
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
        QApplication::sendEvent(&target, &press);
    }
    // A bisection run of `function` between the two limits.
    void Bisect(const char* function, const char* first, const char* second,
                const char* tolerance = "0.000001") {
        ChooseMethod(SolverSkin::BisectionStrip);
        Edit(IDC_FUNCTION).setText(function);
        Edit(IDC_FIRST_LIMIT).setText(first);
        Edit(IDC_SECOND_LIMIT).setText(second);
        Edit(IDC_TOLERANCE).setText(tolerance);
        solver.Solve();
    }

    // Every cell of every row ends, with some room to spare, before its row's next cell starts.
    void ExpectNoCellReachesTheNextColumn() {
        ReportList& report = Report();
        const QFontMetrics metrics(report.font());
        const std::vector<int> starts = report.ColumnStarts();
        for (const QString& line : report.Lines()) {
            if (line.count('-') == line.size())
                continue; // the dashed rule spans the report, whatever its width
            const QStringList cells = line.split('\t');
            ASSERT_LE(static_cast<std::size_t>(cells.size()), starts.size()) << line.toStdString();
            for (qsizetype k = 0; k + 1 < cells.size(); ++k)
                EXPECT_LT(starts[k] + metrics.horizontalAdvance(cells[k]), starts[k + 1])
                    << "column " << k << " of " << line.toStdString();
            EXPECT_LE(starts[cells.size() - 1] + metrics.horizontalAdvance(cells.back()),
                      report.ContentWidth())
                << line.toStdString();
        }
    }

    SolverSkinFolder skins;
    TestSolver solver;
};

TEST_F(ReportViewTest, BisectionColumnsStartAfterTheWidestCellOfTheColumnBefore) {
    // Negative estimates such as "~-1.6875" are wider than the stops allow.
    Bisect("x^2-3", "-2", "-1");
    ASSERT_GT(Report().Lines().size(), 10u);
    ASSERT_TRUE(std::any_of(Report().Lines().begin(), Report().Lines().end(),
                            [](const QString& l) { return l.contains("~-1.6875"); }));
    EXPECT_EQ(Report().ColumnStarts().size(), 5u);
    ExpectNoCellReachesTheNextColumn();
}

TEST_F(ReportViewTest, LongReportShowsItsBarAndEndShowsTheVerdictWhole) {
    Bisect("x^3+4*x^2-10", "1", "2");
    ReportList& report = Report();
    ASSERT_EQ(report.Lines().back(), "1.365230016 (Aproximada)");
    ASSERT_GT(static_cast<int>(report.Lines().size()), report.VisibleLines());

    const QRect bar = report.VerticalBar();
    ASSERT_FALSE(bar.isEmpty());
    const QImage shown = report.grab().toImage();
    int thumb = 0, track = 0;
    for (int y = bar.top(); y <= bar.bottom(); ++y) {
        thumb += shown.pixel(bar.center().x(), y) == report.ThumbColour();
        track += shown.pixel(bar.center().x(), y) == report.TrackColour();
    }
    EXPECT_GT(thumb, 10) << "the thumb, at the top";
    EXPECT_GT(track, bar.height() / 2) << "the rest of the track";
    EXPECT_EQ(shown.pixel(bar.center().x(), bar.top()), report.ThumbColour());

    // The verdict at the end reads exactly as it does drawn alone at the top of a list.
    Key(report, Qt::Key_End);
    const int lineHeight = QFontMetrics(report.font()).height();
    const int top =
        (static_cast<int>(report.Lines().size()) - 1 - report.FirstVisible()) * lineHeight;
    const int textBottom =
        report.HorizontalBar().isEmpty() ? report.height() : report.HorizontalBar().top();
    EXPECT_LE(top + lineHeight, textBottom);
    ReportList alone;
    alone.resize(report.size());
    alone.SetColours(qRgb(120, 255, 0), qRgb(0, 0, 0));
    alone.AddLine(report.Lines().back().toStdString());
    const QImage expected = alone.grab().toImage();
    const QImage atEnd = report.grab().toImage();
    for (int y = 0; y < lineHeight; ++y)
        for (int x = 0; x < bar.left(); ++x)
            ASSERT_EQ(atEnd.pixel(x, top + y), expected.pixel(x, y)) << x << ", " << y;
    EXPECT_EQ(atEnd.pixel(bar.center().x(), bar.bottom()), report.ThumbColour())
        << "the thumb at the end of its track";

    // A report that fits shows no bar.
    Bisect("x-1", "0", "2");
    EXPECT_TRUE(Report().VerticalBar().isEmpty());
}

TEST_F(ReportViewTest, ReportIsDimmedOnceItsFieldsChangeAndNormalAfterSolve) {
    struct Change {
        const char* what;
        std::function<void()> make;
    };
    const std::vector<Change> changes = {
        {"function", [&] { Edit(IDC_FUNCTION).setText("x^2-4"); }},
        {"first limit", [&] { Edit(IDC_FIRST_LIMIT).setText("0.5"); }},
        {"second limit", [&] { Edit(IDC_SECOND_LIMIT).setText("3"); }},
        {"tolerance", [&] { Edit(IDC_TOLERANCE).setText("0.01"); }},
        {"method", [&] { ChooseMethod(SolverSkin::SecantStrip); }},
    };
    for (const Change& change : changes) {
        Bisect("x^3+4*x^2-10", "1", "2");
        ASSERT_FALSE(Report().Dimmed()) << change.what;
        change.make();
        EXPECT_TRUE(Report().Dimmed()) << change.what;
    }
    // What the student sees: no pixel as bright as the report's own colour.
    const QImage dimmed = Report().grab().toImage();
    solver.Solve();
    EXPECT_FALSE(Report().Dimmed());
    const QImage normal = Report().grab().toImage();
    const auto brightest = [](const QImage& image) {
        int green = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width() - 10; ++x)
                green = std::max(green, qGreen(image.pixel(x, y)));
        return green;
    };
    EXPECT_EQ(brightest(normal), 255);
    EXPECT_LT(brightest(dimmed), 200);
}

TEST_F(ReportViewTest, LongestRunOfWidestNumbersKeepsEveryCellWholeAndTheWindowWorking) {
    // A root near -1e11 that no double hits and the smallest of tolerances: 54 rows of
    // eleven-digit negative numbers, the widest the format writes, until the bracket closes on
    // two neighbouring doubles.
    Bisect("x^3+9.7*10^32", "-99999999999", "-1", "1e-300");
    ReportList& report = Report();
    ASSERT_EQ(report.Lines().size(), 58u);
    ASSERT_TRUE(report.Lines()[56].contains("\t-98989800000\t-98989800000\t"));
    ExpectNoCellReachesTheNextColumn();
    ASSERT_FALSE(report.HorizontalBar().isEmpty());
    for (int i = 0; i < 200; ++i)
        Key(report, Qt::Key_Right);
    EXPECT_EQ(report.LeftOffset() + report.HorizontalBar().width(), report.ContentWidth())
        << "the last column can be brought into view";
    Key(report, Qt::Key_End);
    EXPECT_EQ(report.FirstVisible() + report.VisibleLines(),
              static_cast<int>(report.Lines().size()));

    // The window goes on working: a new report starts at its top-left corner.
    Bisect("x-1", "0", "2");
    EXPECT_EQ(report.Lines().back(), "1 (Exacta)");
    EXPECT_EQ(report.FirstVisible(), 0);
    EXPECT_EQ(report.LeftOffset(), 0);
}

} // namespace
