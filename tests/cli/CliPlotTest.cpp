// graficar run as a student would: the pictures it writes read back, with and without a run's
// iterations drawn over f, and the places it cannot write to and the runs it cannot draw named
// in one line.
#include "expr/Parser.h"
#include "expr/Prepare.h"
#include "expr/Simplifier.h"
#include "print/HandoutPlot.h"
#include "tests/cli/RunCli.h"
#include "tests/print/SvgStrokes.h"

#include <QFile>
#include <QImage>
#include <QRect>
#include <QXmlStreamReader>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <sys/stat.h>

namespace {

// Runs graficar into a temporary folder and judges the picture by reading it back: a PNG by its
// pixels, an SVG by its stroke colours or text. To know where a curve should lie, the first test
// rebuilds the plot with the drawing code's own sampling, range and box functions; Typed supplies
// its formula, which must be prepared before it is parsed and simplified. The CliPlot fixture
// gives each test an empty folder and removes it afterwards, so tests can also count what a
// command left behind.
ExprTree Typed(std::string text) {
    EXPECT_EQ(PrepareExpression(text), 0);
    ExprTree tree = ParseExpression(text);
    SimplifyFully(*tree);
    return tree;
}

// The limits are wide enough to accept a line blended a little with the white behind it. White
// itself fails on green and blue.
bool IsRed(QRgb pixel) {
    return qRed(pixel) > 150 && qGreen(pixel) < 90 && qBlue(pixel) < 90;
}

// Looks at the five by five pixels around the rounded point, since line width and smoothing can
// move the reddest pixel off the exact position. Points outside the image are skipped, so a curve
// near the edge can be tested.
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

// GoogleTest builds a new fixture for each test, so nothing one test writes is seen by the next.
class CliPlot : public ::testing::Test {
  protected:
    void SetUp() override {
        // The process id keeps test programs that run at the same time out of each other's folder.
        folder_ = std::filesystem::temp_directory_path() /
                  ("quentar-plot-test-" + std::to_string(::getpid()));
        std::filesystem::create_directories(folder_);
    }
    void TearDown() override {
        // Permissions come first: entries cannot be removed from a folder without write
        // permission.
        std::filesystem::permissions(folder_, std::filesystem::perms::owner_all);
        std::filesystem::remove_all(folder_);
    }
    std::filesystem::path folder_;
};

} // namespace

TEST_F(CliPlot, PngShowsXSquaredMinusTwoInRedOnWhite) {
    // Accents, spaces and both kinds of quotes have to reach the file system unchanged.
    const std::filesystem::path png = folder_ / "gráfica 'uno' \"dos\".png";
    const Result result = RunCli({"graficar", "-o", png.string(), "x^2-2"});
    ASSERT_EQ(result.status, 0) << result.err;
    // Success is silent on both channels.
    EXPECT_EQ(result.out + result.err, "");
    const QImage image(QString::fromStdString(png.string()));
    // No size was asked for, so this is the default one.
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
    // Over -10 to 10 the function goes from -2 to 98. The chosen range adds 5 % of that span of
    // 100 at each end, giving -7 and 103.
    EXPECT_NEAR(y.min, -7, 1e-9);
    EXPECT_NEAR(y.max, 103, 1e-9);
    // The box depends on the plot as well as the size, so it is computed from the same curve and
    // legend text; a different legend could shift the pixels tested below.
    const PlotBox box = HandoutPlotBox(image.size(), plot);
    for (double x : {-9.5, -6.0, -1.414, 0.0, 1.0, 3.0, 7.5, 9.9})
        EXPECT_TRUE(RedNear(image, PixelX(x, plot.x, box), PixelY(x * x - 2, y, box)))
            << "x = " << x;
    // White where the curve is not: above the vertex, below the arms, and the margins.
    for (const auto& [x, value] : {std::pair{0.3, 50.3}, {-8.7, 20.3}, {8.7, 20.3}}) {
        // At x = 0.3 the curve is near -1.9, far below 50.3; at 8.7 on either side it is near
        // 73.7, far above 20.3. The comparison is with exact white, so the points must also be
        // clear of any other line.
        const QPoint at(static_cast<int>(PixelX(x, plot.x, box)),
                        static_cast<int>(PixelY(value, y, box)));
        EXPECT_EQ(image.pixel(at), qRgb(255, 255, 255)) << x << ", " << value;
    }
    EXPECT_EQ(image.pixel(image.width() - 3, image.height() / 2), qRgb(255, 255, 255));
}

TEST_F(CliPlot, SvgParsesAndHasTheRedFunctionAndTheBlueDerivative) {
    const std::filesystem::path svg = folder_ / "tangente.svg";
    // In degrees this range holds four poles of the tangent, at ±90 and ±270, so both curves are
    // drawn in several pieces. The size is set by option as well.
    const Result result = RunCli({"graficar", "--derivada", "--desde", "-360", "--hasta", "360",
                                  "--ancho", "640", "--alto", "400", "-o", svg.string(), "tan x"});
    ASSERT_EQ(result.status, 0) << result.err;
    QFile file(QString::fromStdString(svg.string()));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    QXmlStreamReader xml(&file);
    // A stack of the strokes of the open groups. A path takes its colour from the innermost one,
    // and a group without a stroke still pushes an empty string so that each closing tag removes
    // its own entry.
    std::vector<QString> strokes;
    std::set<QString> pathColours;
    // atEnd also becomes true after a parse error, so a malformed file ends the loop and is
    // reported by the hasError check below.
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
    // Sets are used because one curve may be written as several paths; what counts is that each
    // colour appears at least once.
    EXPECT_TRUE(pathColours.count(kHandoutRed.name()));
    EXPECT_TRUE(pathColours.count(kHandoutBlue.name()));
}

// The legend of f states the unit; in radians Newton on cos x - x from 0.5 finds 0.739.
TEST_F(CliPlot, TheLegendStatesTheAngleUnit) {
    const std::filesystem::path svg = folder_ / "coseno.svg";
    const Result result = RunCli({"graficar", "--radianes", "--metodo", "newton", "-a", "0.5", "-o",
                                  svg.string(), "cos(x)-x"});
    ASSERT_EQ(result.status, 0) << result.err;
    QFile file(QString::fromStdString(svg.string()));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // The SVG is searched as plain text, which works because the legend's words are stored in it
    // as characters.
    const QString text = QString::fromUtf8(file.readAll());
    EXPECT_TRUE(text.contains(QString::fromUtf8("Ángulos en radianes.")))
        << "no unit in the legend";
}

TEST_F(CliPlot, UnwritableOutputIsOneLineStatusOneAndNoFile) {
    // The name has a valid picture extension, so only the fact that it is a folder can be the
    // reason for refusing it.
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
        // The first newline is also the last character, so the message is a single line.
        EXPECT_EQ(result.err.find('\n'), result.err.size() - 1) << result.err;
        EXPECT_NE(result.err.find(c.says), std::string::npos) << result.err;
    }
    // Only the folder made above: no file, no temporary file left.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder_),
                            std::filesystem::directory_iterator()),
              1);
}

TEST_F(CliPlot, ALinkIsFollowedOnlyOntoARegularFileAndDevicesAreNeverReplaced) {
    namespace fs = std::filesystem;
    // /dev/full is a character device on Linux that accepts being opened but fails each write for
    // lack of space.
    fs::create_symlink("/dev/full", folder_ / "full.svg");
    // Opening a pipe for writing waits until someone reads it, and nobody does here, so a command
    // that did not look at the file type first could hang the test.
    ASSERT_EQ(::mkfifo((folder_ / "tubo.svg").c_str(), 0600), 0);
    fs::create_symlink("nada.svg", folder_ / "roto.svg");
    const struct {
        const char* name;
        // For links the message has to name the target too, since the name that was typed does not
        // show what is wrong.
        const char* says;
    } refused[] = {
        {"full.svg", "full.svg: es un enlace a /dev/full, que es un dispositivo, no un archivo"},
        {"tubo.svg", "tubo.svg: es una tubería, no un archivo"},
        {"roto.svg", "roto.svg: es un enlace a nada.svg, que no existe"},
    };
    for (const auto& c : refused) {
        SCOPED_TRACE(c.name);
        const Result result = RunCli({"graficar", "-o", (folder_ / c.name).string(), "x"});
        EXPECT_EQ(result.status, 1);
        EXPECT_EQ(result.err.find('\n'), result.err.size() - 1) << result.err;
        EXPECT_NE(result.err.find(c.says), std::string::npos) << result.err;
    }
    // The refused targets are still what they were: replacing one by renaming a new file over it
    // would have turned it into a regular file.
    EXPECT_TRUE(fs::is_character_file("/dev/full"));
    EXPECT_TRUE(fs::is_symlink(folder_ / "full.svg"));
    EXPECT_TRUE(fs::is_fifo(folder_ / "tubo.svg"));

    // A link to a picture: the picture is replaced, the link stays.
    std::ofstream(folder_ / "hoja.svg") << "old";
    // The stream above is a temporary, closed at the end of its statement, so the old content is
    // on disk before the command runs.
    fs::create_symlink("hoja.svg", folder_ / "enlace.svg");
    const Result through = RunCli({"graficar", "-o", (folder_ / "enlace.svg").string(), "x"});
    EXPECT_EQ(through.status, 0) << through.err;
    EXPECT_TRUE(fs::is_symlink(folder_ / "enlace.svg"));
    // The new picture is read under the target's own name, which shows that the write went through
    // the link.
    EXPECT_NE(ReadFile(folder_ / "hoja.svg").find("<svg"), std::string::npos);
    // The five are full.svg, tubo.svg, roto.svg, hoja.svg and enlace.svg. The broken link's
    // target, nada.svg, was not created.
    EXPECT_EQ(std::distance(fs::directory_iterator(folder_), fs::directory_iterator()), 5)
        << "no temporary file left";
}

TEST_F(CliPlot, ReadOnlyFolderIsRefusedAndLeftEmpty) {
    // Permission bits do not stop root, so under root the command would succeed and the test would
    // mean nothing.
    if (::geteuid() == 0)
        GTEST_SKIP() << "root writes into read-only folders";
    const std::filesystem::path locked = folder_ / "solo lectura";
    std::filesystem::create_directory(locked);
    // Read and execute let the folder be listed and entered, but no file can be created in it.
    std::filesystem::permissions(locked, std::filesystem::perms::owner_read |
                                             std::filesystem::perms::owner_exec);
    const Result result = RunCli({"graficar", "-o", (locked / "plot.svg").string(), "x"});
    // Restored before the checks, so that the folder can be cleaned up even if one of them fails.
    std::filesystem::permissions(locked, std::filesystem::perms::owner_all);
    EXPECT_EQ(result.status, 1);
    EXPECT_NE(result.err.find("no hay permiso"), std::string::npos) << result.err;
    EXPECT_TRUE(std::filesystem::is_empty(locked));
}

namespace {

// About this colour: the picture's lines are smoothed at their edges.
bool NearColour(QRgb p, const QColor& colour) {
    return std::abs(qRed(p) - colour.red()) <= 25 && std::abs(qGreen(p) - colour.green()) <= 25 &&
           std::abs(qBlue(p) - colour.blue()) <= 25;
}

// Either colour is enough: the chosen step is drawn in a different one from the rest.
bool HasIterations(const std::set<QString>& strokes) {
    return strokes.count(kHandoutOverlayLine.name()) > 0 ||
           strokes.count(kHandoutOverlayChosenLine.name()) > 0;
}

} // namespace

TEST_F(CliPlot, MethodDrawsItsIterationsOverFAndPlainPlotsDoNot) {
    const QString with = QString::fromStdString((folder_ / "newton.svg").string());
    const QString without = QString::fromStdString((folder_ / "sola.svg").string());
    const Result run =
        RunCli({"graficar", "--metodo", "newton", "-a", "1", "-o", with.toStdString(), "x^2-2"});
    ASSERT_EQ(run.status, 0) << run.err;
    // The run's verdict is not printed; a run that finds its root is as silent as a plain plot.
    EXPECT_EQ(run.out + run.err, "");
    const std::set<QString> drawn = SvgStrokeColours(with);
    EXPECT_TRUE(drawn.count(kHandoutRed.name()));
    // Earlier steps and the last one, stronger.
    EXPECT_TRUE(drawn.count(kHandoutOverlayLine.name()));
    EXPECT_TRUE(drawn.count(kHandoutOverlayChosenLine.name()));

    ASSERT_EQ(RunCli({"graficar", "-o", without.toStdString(), "x^2-2"}).status, 0);
    const std::set<QString> plain = SvgStrokeColours(without);
    // Without this, an empty picture would also pass the check that there are no iterations.
    EXPECT_TRUE(plain.count(kHandoutRed.name()));
    EXPECT_FALSE(HasIterations(plain));
}

TEST_F(CliPlot, ARunThatStartsOnItsRootIsFramedAroundIt) {
    // Newton from 30 on sen(x)-0.5 (degrees) stays on 30: a construction without width. The view
    // is a few units around it, where f crosses the picture as a slanting line.
    const std::filesystem::path png = folder_ / "raiz.png";
    // sen 30° is exactly the 0.5 subtracted, so the first step moves nowhere and the run offers no
    // width from which to choose a view.
    const Result run =
        RunCli({"graficar", "--metodo", "newton", "-a", "30", "-o", png.string(), "sen(x)-0.5"});
    ASSERT_EQ(run.status, 0) << run.err;
    const QImage image(QString::fromStdString(png.string()));
    ASSERT_FALSE(image.isNull());
    // Below the legend, whose sample of f is red too.
    const int belowLegend = image.height() / 6;
    // Starts null and grows by each matching pixel, so it ends as the smallest rectangle around
    // the curve. If no pixel matches it stays empty and both checks fail.
    QRect curve;
    for (int y = belowLegend; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (NearColour(image.pixel(x, y), kHandoutRed))
                curve |= QRect(x, y, 1, 1);
    // Width alone would accept a flat line and height alone a vertical one; together they ask for
    // a slope that can be seen.
    EXPECT_GT(curve.width(), image.width() / 2);
    EXPECT_GT(curve.height(), image.height() / 4);
}

TEST_F(CliPlot, MethodViewFollowsTheRunInThePicture) {
    // Newton from 1 on x^2-2 lives between 1 and 1.5: the default -10 to 10 would squeeze it
    // into a few pixels. The tangent at 1 meets the axis at 1.5, well apart in the picture.
    const std::filesystem::path png = folder_ / "newton.png";
    // At the default view the half unit between 1 and 1.5 would take at most 0.5/20 of the 800
    // pixels, that is 20; the check below asks for more than 400.
    const Result run =
        RunCli({"graficar", "--metodo", "newton", "-a", "1", "-o", png.string(), "x^2-2"});
    ASSERT_EQ(run.status, 0) << run.err;
    const QImage image(QString::fromStdString(png.string()));
    ASSERT_FALSE(image.isNull());
    // The limits start crossed, so a picture without iterations gives a negative width and fails.
    int left = image.width();
    int right = -1;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (NearColour(image.pixel(x, y), kHandoutOverlayChosenLine) ||
                NearColour(image.pixel(x, y), kHandoutOverlayLine)) {
                left = std::min(left, x);
                right = std::max(right, x);
            }
    EXPECT_GT(right - left, image.width() / 2);
}

TEST_F(CliPlot, BadMethodInputIsAUsageErrorAndAFailedRunDrawsItsRows) {
    const std::string svg = (folder_ / "mal.svg").string();
    // In order: an unknown method, a missing start point, a missing second point, only the second
    // point, a word for a number, a number with text after it, two run options without a method,
    // and --metodo with no value, where the formula added last stands in its place.
    const std::vector<std::vector<std::string>> usage = {
        {"--metodo", "newtonn", "-a", "1"},
        {"--metodo", "newton"},
        {"--metodo", "biseccion", "-a", "1"},
        {"--metodo", "secante", "-b", "2"},
        {"--metodo", "newton", "-a", "uno"},
        {"--metodo", "regla-falsa", "-a", "1", "-b", "2x"},
        {"-a", "1"},
        {"--tolerancia", "0.1"},
        {"--metodo"},
    };
    for (const std::vector<std::string>& options : usage) {
        std::vector<std::string> args{"graficar", "-o", svg};
        args.insert(args.end(), options.begin(), options.end());
        args.push_back("x^2-2");
        SCOPED_TRACE(options.front() + " " + (options.size() > 1 ? options[1] : ""));
        ExpectUsageError(RunCli(args));
        // A usage error must be found before anything is drawn. The same path serves all these
        // cases, so a picture left by one would fail the rest.
        EXPECT_FALSE(std::filesystem::exists(svg));
    }

    // Runs that give no root: one line saying why, status 1, and the picture with the rows
    // the run has (none when it stopped before its first).
    const struct {
        // The formula is part of each case's options here, because the failures need different
        // functions.
        std::vector<std::string> options;
        const char* says;
        // Whether the run got far enough to have iterations to draw. x² + 1 has no real root, so
        // Newton uses up its 149 steps and has rows. The others stop before the first: a tolerance
        // of 0, f(3) = 7 and f(4) = 14 with the same sign, and a derivative of 0 at the starting
        // point 0.
        bool rows;
    } failing[] = {
        {{"--metodo", "newton", "-a", "2", "x^2+1"},
         "No se encontro la raiz -- Sin llegar a la tolerancia en 149 iteraciones",
         true},
        {{"--metodo", "newton", "-a", "2", "--tolerancia", "0", "x^2+1"},
         "La tolerancia (en %) debe ser mayor que 0",
         false},
        {{"--metodo", "biseccion", "-a", "3", "-b", "4", "x^2-2"},
         "No se encontro una raiz",
         false},
        {{"--metodo", "newton", "-a", "0", "x^2-4"}, "No fue posible evaluar", false},
    };
    for (const auto& c : failing) {
        // The path is reused, so the previous case's picture must go or it would pass for this
        // one's.
        std::filesystem::remove(svg);
        std::vector<std::string> args{"graficar", "-o", svg};
        args.insert(args.end(), c.options.begin(), c.options.end());
        const Result result = RunCli(args);
        EXPECT_EQ(result.status, 1) << c.says;
        EXPECT_EQ(result.out, "");
        EXPECT_EQ(result.err.find('\n'), result.err.size() - 1) << result.err;
        EXPECT_NE(result.err.find(c.says), std::string::npos) << result.err;
        // Status 1 does not mean there is no output here, unlike the unwritable paths above: f is
        // drawn even though the run failed.
        ASSERT_TRUE(std::filesystem::exists(svg)) << c.says;
        const std::set<QString> drawn = SvgStrokeColours(QString::fromStdString(svg));
        EXPECT_TRUE(drawn.count(kHandoutRed.name())) << c.says;
        // Compared with the expected value in both directions, so iterations drawn for a run
        // without rows fail as well.
        EXPECT_EQ(HasIterations(drawn), c.rows) << c.says;
    }
}
