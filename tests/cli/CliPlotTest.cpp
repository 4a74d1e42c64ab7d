// graficar run as a student would: the pictures it writes read back, and the places it cannot
// write to named in one line with nothing left behind.
#include "expr/Parser.h"
#include "expr/Prepare.h"
#include "expr/Simplifier.h"
#include "print/HandoutPlot.h"
#include "tests/cli/RunCli.h"

#include <QFile>
#include <QImage>
#include <QXmlStreamReader>
#include <gtest/gtest.h>

#include <cmath>
#include <set>

namespace {

ExprTree Typed(std::string text) {
    EXPECT_EQ(PrepareExpression(text), 0);
    ExprTree tree = ParseExpression(text);
    SimplifyFully(*tree);
    return tree;
}

bool IsRed(QRgb pixel) {
    return qRed(pixel) > 150 && qGreen(pixel) < 90 && qBlue(pixel) < 90;
}

bool RedNear(const QImage& image, double x, double y) {
    for (int dy = -2; dy <= 2; ++dy)
        for (int dx = -2; dx <= 2; ++dx) {
            const QPoint at(static_cast<int>(std::lround(x)) + dx,
                            static_cast<int>(std::lround(y)) + dy);
            if (image.valid(at) && IsRed(image.pixel(at)))
                return true;
        }
    return false;
}

class CliPlot : public ::testing::Test {
  protected:
    void SetUp() override {
        folder_ = std::filesystem::temp_directory_path() /
                  ("quentar-plot-test-" + std::to_string(::getpid()));
        std::filesystem::create_directories(folder_);
    }
    void TearDown() override {
        std::filesystem::permissions(folder_, std::filesystem::perms::owner_all);
        std::filesystem::remove_all(folder_);
    }
    std::filesystem::path folder_;
};

} // namespace

TEST_F(CliPlot, PngShowsXSquaredMinusTwoInRedOnWhite) {
    const std::filesystem::path png = folder_ / "gráfica 'uno' \"dos\".png";
    const Result result = RunCli({"graficar", "-o", png.string(), "x^2-2"});
    ASSERT_EQ(result.status, 0) << result.err;
    EXPECT_EQ(result.out + result.err, "");
    const QImage image(QString::fromStdString(png.string()));
    ASSERT_EQ(image.size(), QSize(800, 600));

    // The same plot as the command draws, to know where its box and values lie.
    const ExprTree f = Typed("x^2-2");
    const Program program(*f);
    HandoutPlot plot;
    plot.x = {-10, 10};
    plot.samples = 1600;
    plot.curves.push_back({&program, kHandoutRed, "f(x) = x^2-2"});
    const CurveSamples samples = SampleCurve(program, plot.x, plot.samples);
    const PlotRange y = ChooseValueRange({&samples});
    EXPECT_NEAR(y.min, -7, 1e-9);
    EXPECT_NEAR(y.max, 103, 1e-9);
    const PlotBox box = HandoutPlotBox(image.size(), plot);
    for (double x : {-9.5, -6.0, -1.414, 0.0, 1.0, 3.0, 7.5, 9.9})
        EXPECT_TRUE(RedNear(image, PixelX(x, plot.x, box), PixelY(x * x - 2, y, box)))
            << "x = " << x;
    // White where the curve is not: above the vertex, below the arms, and the margins.
    for (const auto& [x, value] : {std::pair{0.3, 50.3}, {-8.7, 20.3}, {8.7, 20.3}}) {
        const QPoint at(static_cast<int>(PixelX(x, plot.x, box)),
                        static_cast<int>(PixelY(value, y, box)));
        EXPECT_EQ(image.pixel(at), qRgb(255, 255, 255)) << x << ", " << value;
    }
    EXPECT_EQ(image.pixel(image.width() - 3, image.height() / 2), qRgb(255, 255, 255));
}

TEST_F(CliPlot, SvgParsesAndHasTheRedFunctionAndTheBlueDerivative) {
    const std::filesystem::path svg = folder_ / "tangente.svg";
    const Result result = RunCli({"graficar", "--derivada", "--desde", "-360", "--hasta", "360",
                                  "--ancho", "640", "--alto", "400", "-o", svg.string(), "tan x"});
    ASSERT_EQ(result.status, 0) << result.err;
    QFile file(QString::fromStdString(svg.string()));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    QXmlStreamReader xml(&file);
    std::vector<QString> strokes;
    std::set<QString> pathColours;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement() && xml.name() == QLatin1String("g"))
            strokes.push_back(xml.attributes().value("stroke").toString());
        else if (xml.isEndElement() && xml.name() == QLatin1String("g"))
            strokes.pop_back();
        else if (xml.isStartElement() && xml.name() == QLatin1String("path") && !strokes.empty())
            pathColours.insert(strokes.back());
    }
    EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
    EXPECT_TRUE(pathColours.count(kHandoutRed.name()));
    EXPECT_TRUE(pathColours.count(kHandoutBlue.name()));
}

TEST_F(CliPlot, UnwritableOutputIsOneLineStatusOneAndNoFile) {
    std::filesystem::create_directory(folder_ / "carpeta.png");
    const struct {
        std::filesystem::path path;
        const char* says;
    } cases[] = {
        {folder_ / "no existe" / "plot.png", "la carpeta no existe"},
        {folder_ / "carpeta.png", "es una carpeta"},
        {folder_, "es una carpeta"},
    };
    for (const auto& c : cases) {
        const Result result = RunCli({"graficar", "-o", c.path.string(), "x"});
        EXPECT_EQ(result.status, 1) << c.path;
        EXPECT_EQ(result.err.find('\n'), result.err.size() - 1) << result.err;
        EXPECT_NE(result.err.find(c.says), std::string::npos) << result.err;
    }
    // Only the folder made above: no file, no temporary file left.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder_),
                            std::filesystem::directory_iterator()),
              1);
}

TEST_F(CliPlot, ReadOnlyFolderIsRefusedAndLeftEmpty) {
    if (::geteuid() == 0)
        GTEST_SKIP() << "root writes into read-only folders";
    const std::filesystem::path locked = folder_ / "solo lectura";
    std::filesystem::create_directory(locked);
    std::filesystem::permissions(locked, std::filesystem::perms::owner_read |
                                             std::filesystem::perms::owner_exec);
    const Result result = RunCli({"graficar", "-o", (locked / "plot.svg").string(), "x"});
    std::filesystem::permissions(locked, std::filesystem::perms::owner_all);
    EXPECT_EQ(result.status, 1);
    EXPECT_NE(result.err.find("no hay permiso"), std::string::npos) << result.err;
    EXPECT_TRUE(std::filesystem::is_empty(locked));
}
