// The plot drawn for print and saved: PNG pixels where the curve passes, SVG that parses with a
// red path, a run's steps where they lie and cut at the box, and failures that leave no file
// behind.
#include "print/HandoutPlot.h"

#include "expr/Program.h"
#include "tests/print/TypedTree.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <unistd.h>
#include <utility>

namespace {

bool IsRed(QRgb pixel) {
    return qRed(pixel) > 150 && qGreen(pixel) < 90 && qBlue(pixel) < 90;
}

bool IsWhite(QRgb pixel) {
    return qRed(pixel) == 255 && qGreen(pixel) == 255 && qBlue(pixel) == 255;
}

// Whether a red pixel lies within `reach` pixels of (x, y).
bool RedNear(const QImage& image, int x, int y, int reach) {
    for (int dy = -reach; dy <= reach; ++dy)
        for (int dx = -reach; dx <= reach; ++dx)
            if (image.valid(x + dx, y + dy) && IsRed(image.pixel(x + dx, y + dy)))
                return true;
    return false;
}

class HandoutPlotFile : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(folder_.isValid());
        plot_.x = {-10, 10};
        plot_.y = PlotRange{-5, 20};
        plot_.curves.push_back({&parabola_, kHandoutRed, "f(x) = x^2-2"});
    }
    std::string PathOf(const char* name) const {
        return QDir(folder_.path()).filePath(QString::fromUtf8(name)).toStdString();
    }

    QTemporaryDir folder_;
    Program parabola_{*TypedTree("x^2-2")};
    HandoutPlot plot_;
};

} // namespace

TEST_F(HandoutPlotFile, PngShowsTheRedCurveWhereTheViewPutsItOnWhite) {
    const std::string path = PathOf("parábola con espacios.png");
    const SaveOutcome outcome = SaveHandoutPlot(path, QSize(800, 600), plot_);
    ASSERT_TRUE(outcome.saved) << outcome.reason;
    const QImage image(QString::fromStdString(path));
    ASSERT_EQ(image.size(), QSize(800, 600));
    const PlotBox box = HandoutPlotBox(QSize(800, 600), plot_);
    for (double x : {-4.5, -3.0, -1.0, 0.0, 1.5, 2.0, 3.5, 4.6}) {
        const int px = static_cast<int>(std::lround(PixelX(x, plot_.x, box)));
        const int py = static_cast<int>(std::lround(PixelY(x * x - 2, *plot_.y, box)));
        EXPECT_TRUE(RedNear(image, px, py, 2)) << "x = " << x;
    }
    // Away from the curve, grid lines and labels: white inside the box and in the margin.
    for (const auto& [x, y] : {std::pair{-7.3, -3.7}, {6.7, 17.3}, {-0.6, 12.6}}) {
        const QPoint at(static_cast<int>(PixelX(x, plot_.x, box)),
                        static_cast<int>(PixelY(y, *plot_.y, box)));
        EXPECT_TRUE(IsWhite(image.pixel(at))) << x << ", " << y;
        EXPECT_FALSE(RedNear(image, at.x(), at.y(), 4)) << x << ", " << y;
    }
    EXPECT_TRUE(IsWhite(image.pixel(image.width() - 2, image.height() - 2)));
    // Outside the box nothing is red but the legend's sample line, above the box.
    for (int y = static_cast<int>(box.top + box.height) + 2; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            ASSERT_FALSE(IsRed(image.pixel(x, y))) << x << ", " << y;
}

TEST_F(HandoutPlotFile, SvgParsesAndDrawsARedPath) {
    const std::string path = PathOf("curva.SVG");
    ASSERT_TRUE(SaveHandoutPlot(path, QSize(640, 480), plot_).saved);
    QFile file(QString::fromStdString(path));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    QXmlStreamReader xml(&file);
    // Qt's generator sets the stroke on a group around the path.
    QString stroke;
    std::vector<QString> strokes;
    bool redPath = false;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement()) {
            if (xml.name() == QLatin1String("g"))
                strokes.push_back(xml.attributes().value("stroke").toString());
            if (xml.name() == QLatin1String("path") && !strokes.empty() &&
                strokes.back() == kHandoutRed.name())
                redPath = true;
        } else if (xml.isEndElement() && xml.name() == QLatin1String("g")) {
            strokes.pop_back();
        }
    }
    EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
    EXPECT_TRUE(redPath);
}

TEST_F(HandoutPlotFile, UnwritablePlacesSayWhyAndLeaveNothing) {
    const QString existing = QDir(folder_.path()).filePath("kept.png");
    {
        QFile file(existing);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("before");
    }
    struct Case {
        std::string path;
        const char* reason;
    };
    const Case cases[] = {
        {PathOf("no-such-folder/plot.png"), "la carpeta no existe"},
        {PathOf("kept.png/plot.svg"), "una parte del camino no es una carpeta"},
        {folder_.path().toStdString() + "/sub.svg", "es una carpeta, no un archivo"},
        {PathOf("plot.pdf"), "el archivo debe terminar en .svg o .png"},
    };
    ASSERT_TRUE(QDir(folder_.path()).mkdir("sub.svg"));
    for (const Case& c : cases) {
        const SaveOutcome outcome = SaveHandoutPlot(c.path, QSize(400, 300), plot_);
        EXPECT_FALSE(outcome.saved) << c.path;
        EXPECT_EQ(outcome.reason, c.reason) << c.path;
    }
    QFile kept(existing);
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    EXPECT_EQ(kept.readAll(), QByteArray("before"));
    EXPECT_EQ(QDir(folder_.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries).size(), 2);
}

TEST_F(HandoutPlotFile, ReadOnlyFolderSaysSoAndStaysEmpty) {
    if (::geteuid() == 0)
        GTEST_SKIP() << "root writes into read-only folders";
    const QString readOnly = QDir(folder_.path()).filePath("solo-lectura");
    ASSERT_TRUE(QDir(folder_.path()).mkdir("solo-lectura"));
    QFile::setPermissions(readOnly, QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    const SaveOutcome outcome =
        SaveHandoutPlot((readOnly + "/plot.png").toStdString(), QSize(400, 300), plot_);
    EXPECT_EQ(outcome.reason, "no hay permiso para escribir en la carpeta");
    EXPECT_TRUE(QDir(readOnly).isEmpty());
}

namespace {

// About this colour: the picture's lines are smoothed at their edges.
bool NearColour(QRgb p, const QColor& colour) {
    return std::abs(qRed(p) - colour.red()) <= 25 && std::abs(qGreen(p) - colour.green()) <= 25 &&
           std::abs(qBlue(p) - colour.blue()) <= 25;
}

bool OverlayNear(const QImage& image, QPointF at, const QColor& colour) {
    for (int dy = -2; dy <= 2; ++dy)
        for (int dx = -2; dx <= 2; ++dx) {
            const QPoint p(static_cast<int>(std::lround(at.x())) + dx,
                           static_cast<int>(std::lround(at.y())) + dy);
            if (image.valid(p) && NearColour(image.pixel(p), colour))
                return true;
        }
    return false;
}

} // namespace

TEST_F(HandoutPlotFile, NewtonsStepsAreDrawnWhereTheyLieAndCutAtTheBox) {
    // Newton on x^2-2 from 1: the tangent at (1, -1) meets the axis at 1.5; the next estimate
    // is made far out, so its tangent leaves the box.
    const FunctionOfX f = [](double x) { return x * x - 2; };
    const std::vector<ReportRow> rows = {
        {.iteration = 1, .values = {1.5, 33.3}, .digits = 10, .line = {}},
        {.iteration = 2, .values = {1e6, 99.9}, .digits = 10, .line = {}}};
    plot_.x = {0, 2};
    plot_.y = PlotRange{-2, 2};
    plot_.iterations.overlay = BuildIterationOverlay(RootMethod::NewtonRaphson, 1, 1, rows, f);
    plot_.iterations.f = f;
    const QSize size(800, 480);
    const PlotBox box = HandoutPlotBox(size, plot_);
    const auto pixel = [&](double x, double y) {
        return QPointF(PixelX(x, plot_.x, box), PixelY(y, *plot_.y, box));
    };

    // The first row chosen: its tangent in the stronger colour, halfway down to the axis.
    plot_.iterations.chosenRow = 0;
    const QImage first = HandoutPlotImage(size, plot_);
    EXPECT_TRUE(OverlayNear(first, pixel(1.25, -0.5), kHandoutOverlayChosenLine));
    // The last row chosen: the first tangent becomes an earlier step.
    plot_.iterations.chosenRow = 1;
    const QImage last = HandoutPlotImage(size, plot_);
    EXPECT_TRUE(OverlayNear(last, pixel(1.25, -0.5), kHandoutOverlayLine));
    EXPECT_FALSE(OverlayNear(last, pixel(1.25, -0.5), kHandoutOverlayChosenLine));

    // Nothing of the picture outside the box, though the second tangent runs far out of it.
    int inside = 0;
    for (int y = 0; y < last.height(); ++y)
        for (int x = 0; x < last.width(); ++x) {
            const QRgb p = last.pixel(x, y);
            if (!NearColour(p, kHandoutOverlayLine) && !NearColour(p, kHandoutOverlayChosenLine))
                continue;
            const bool inBox = x >= box.left - 1 && x <= box.left + box.width + 1 &&
                               y >= box.top - 1 && y <= box.top + box.height + 1;
            inside += inBox;
            if (!inBox)
                ADD_FAILURE() << "picture outside the box at " << x << ", " << y;
        }
    EXPECT_GT(inside, 100);
}
