// The plot drawn for print and saved: PNG pixels where the curve passes, SVG that parses with a
// red path, and failures that leave no file behind.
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
        {PathOf("kept.png/plot.svg"), "la carpeta no existe"},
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
