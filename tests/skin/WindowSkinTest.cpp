/*
 * Covers loading a window skin from its two bitmap files at two levels. The first tests call the
 * reading function in the test process and compare its result code and the filled skin. The last
 * one starts the probe as a separate program, since a failing load ends the whole process, and
 * compares its exit status and printed text. Both levels write in-memory bitmaps under the names
 * BACK.BMP and BARS.BMP into a temporary folder before loading.
 */
#include "skin/WindowSkin.h"
#include "BmpBuilder.h"

#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <optional>

namespace {

// Six pixels wide and four high with 256 colours, which is why the probe reports "loaded 6x4" for
// it.
const std::vector<std::uint8_t> kGood = BuildBmp(BmpFields{40, 6, 4, 8, 0, 0, RampColours(256)});
// Differs from kGood in size, so the width read back, 9 instead of 6, tells which file was loaded.
const std::vector<std::uint8_t> kSecondGood =
    BuildBmp(BmpFields{40, 9, 2, 8, 0, 0, RampColours(256)});
// At 24 bits per pixel with no colour table it is a readable bitmap without a palette: refused as
// a background, accepted as sprites.
const std::vector<std::uint8_t> kTrueColour = BuildBmp(BmpFields{40, 6, 4, 24, 0, 0, {}});
// Sixteen bytes that begin with a GIF signature instead of the "BM" of a bitmap.
const std::vector<std::uint8_t> kNotBitmap = {'G', 'I', 'F', '8', '9', 'a', 0, 0,
                                              0,   0,   0,   0,   0,   0,   0, 0};

// Drops the last three bytes, so the headers stay whole but the pixel data ends early. The input
// must hold at least three bytes.
std::vector<std::uint8_t> Truncated(const std::vector<std::uint8_t>& bytes) {
    return std::vector<std::uint8_t>(bytes.begin(), bytes.end() - 3);
}

// The directory and its files are deleted with this object, so it must outlive every load and
// probe run that uses its paths.
struct Folder {
    QTemporaryDir dir;
    // An empty optional means the file must not exist, so any earlier file of that name is
    // removed.
    void Put(const char* name, const std::optional<std::vector<std::uint8_t>>& bytes) {
        if (bytes)
            WriteFile(Path(name), *bytes);
        else
            QFile::remove(QString::fromStdString(Path(name)));
    }
    std::string Path(const char* name) const {
        return dir.filePath(QString::fromLatin1(name)).toStdString();
    }
};

} // namespace

// The start-up sequence's outcome for each pair of files; (3) names the sprite sheet and wins
// when both are unreadable.
TEST(WindowSkin, StartUpOutcomes) {
    const std::optional<std::vector<std::uint8_t>> missing;
    const struct {
        const char* name;
        std::optional<std::vector<std::uint8_t>> background, sprites;
        SkinLoadResult expected;
    } cases[] = {
        {"both good", kGood, kGood, SkinLoadResult::Ok},
        {"background missing", missing, kGood, SkinLoadResult::CannotOpen},
        {"sprites missing", kGood, missing, SkinLoadResult::CannotOpen},
        {"both missing", missing, missing, SkinLoadResult::CannotOpen},
        {"sprites short", kGood, Truncated(kGood), SkinLoadResult::SpritesUnreadable},
        {"background short", Truncated(kGood), kGood, SkinLoadResult::BackgroundUnreadable},
        {"both unreadable", kNotBitmap, Truncated(kGood), SkinLoadResult::SpritesUnreadable},
        {"true-colour background", kTrueColour, kGood, SkinLoadResult::NoPalette},
        {"true-colour sprites are fine", kGood, kTrueColour, SkinLoadResult::Ok},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A new folder for each case keeps files of the previous case from hiding a missing one.
        Folder folder;
        folder.Put("BACK.BMP", c.background);
        folder.Put("BARS.BMP", c.sprites);
        WindowSkin skin;
        EXPECT_EQ(ReadWindowSkin(folder.Path("BACK.BMP"), folder.Path("BARS.BMP"), skin),
                  c.expected);
        // The palette doubles as the sign of success: it must stay null after every kind of
        // failure, including a missing sprite sheet beside a good background.
        EXPECT_EQ(skin.palette != nullptr, c.expected == SkinLoadResult::Ok);
        if (c.expected == SkinLoadResult::Ok) {
            EXPECT_EQ(skin.palette->entries.size(), 256u);
            EXPECT_FALSE(skin.sprites.IsEmpty());
        }
    }
}

// Nothing is kept between openings: a changed file is read the next time.
TEST(WindowSkin, EachOpeningReadsTheFilesAgain) {
    Folder folder;
    folder.Put("BACK.BMP", kGood);
    folder.Put("BARS.BMP", kGood);
    WindowSkin first;
    ASSERT_EQ(ReadWindowSkin(folder.Path("BACK.BMP"), folder.Path("BARS.BMP"), first),
              SkinLoadResult::Ok);
    folder.Put("BACK.BMP", kSecondGood);
    WindowSkin second;
    ASSERT_EQ(ReadWindowSkin(folder.Path("BACK.BMP"), folder.Path("BARS.BMP"), second),
              SkinLoadResult::Ok);
    // Checked after the second load, so this also shows that the later reading left the first skin
    // alone.
    EXPECT_EQ(SkinDibWidth(first.background), 6);
    EXPECT_EQ(SkinDibWidth(second.background), 9);
}

namespace {
struct ProbeRun {
    int exitCode = -1;
    QString output;
};

ProbeRun RunProbe(const Folder& folder) {
    QProcess probe;
    // The probe opens its bitmaps by bare name, so its working folder decides which files it
    // finds.
    probe.setWorkingDirectory(folder.dir.path());
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // Lets the probe create windows and message boxes on a machine without a display.
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    probe.setProcessEnvironment(env);
    probe.start(QStringLiteral(SKIN_END_PROBE), {});
    EXPECT_TRUE(probe.waitForFinished(30000));
    ProbeRun run;
    // The exit code means nothing after a crash; -1 matches neither of the expected values, 0 and
    // 1.
    run.exitCode = probe.exitStatus() == QProcess::NormalExit ? probe.exitCode() : -1;
    run.output = QString::fromUtf8(probe.readAllStandardOutput());
    return run;
}
} // namespace

// A real program in a temporary folder: a failing skin ends it with status 1 after its message
// (if any) and after the notification icon is removed.
TEST(WindowSkin, SkinFailureEndsTheProgramWithStatusOne) {
    const std::optional<std::vector<std::uint8_t>> missing;
    // In the expected output "|" stands for a line break inside the message, because the probe
    // replaces it to keep each box on one line.
    const struct {
        const char* name;
        std::optional<std::vector<std::uint8_t>> background, sprites;
        int exitCode;
        const char* output;
    } cases[] = {
        {"missing file: no message", missing, kGood, 1, "icon removed\n"},
        {"unreadable sprites", kGood, kNotBitmap, 1,
         "box \"Error!\" critical No se puede leer un archivo.(3)|El programa se cerrara.\nicon "
         "removed\n"},
        {"unreadable background", Truncated(kGood), kGood, 1,
         "box \"Error!\" critical No se puede leer un archivo.(4)|El programa se cerrara.\nicon "
         "removed\n"},
        {"no palette", kTrueColour, kGood, 1,
         "box \"Error!\" critical No existe una paleta.|El programa se cerrara.\nicon removed\n"},
        {"good skin", kGood, kGood, 0, "loaded 6x4\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Folder folder;
        folder.Put("BACK.BMP", c.background);
        folder.Put("BARS.BMP", c.sprites);
        const ProbeRun run = RunProbe(folder);
        EXPECT_EQ(run.exitCode, c.exitCode);
        // The whole output is compared, so the order of box and icon removal counts, and a failed
        // load must not go on to print "loaded".
        EXPECT_EQ(run.output.toStdString(), c.output);
    }
}
