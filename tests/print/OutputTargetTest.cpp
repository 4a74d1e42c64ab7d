// Where a save may write, and the save written whole: a table of the places a name can lead to,
// and what a save leaves behind when it succeeds and when it is refused.
#include "print/OutputTarget.h"
#include "print/WholeFile.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

// Gives each test its own folder, named after the process and the test, so that runs side by side
// do not share files.
class SaveFolder : public ::testing::Test {
  protected:
    void SetUp() override {
        folder_ = fs::temp_directory_path() /
                  ("quentar-target-" + std::to_string(::getpid()) + "-" +
                   ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // An earlier process with the same number may have left a folder behind if it died before
        // TearDown; the entry counts need an empty start.
        fs::remove_all(folder_);
        fs::create_directories(folder_);
    }
    // Links are removed as links, so those pointing to devices leave their targets alone.
    void TearDown() override { fs::remove_all(folder_); }

    std::string At(const std::string& name) const { return (folder_ / name).string(); }

    void Write(const std::string& name, const std::string& text) const {
        // The stream is a temporary, closed at the end of the statement, so the text is on disk
        // before the next step. Binary mode keeps line endings as given.
        std::ofstream(folder_ / name, std::ios::binary) << text;
    }

    // A missing file reads as an empty string, so comparing with a non-empty text also proves that
    // the file is there.
    std::string Read(const std::string& name) const {
        std::ifstream file(folder_ / name, std::ios::binary);
        std::stringstream text;
        text << file.rdbuf();
        return text.str();
    }

    // The names in the folder, hidden ones included: a save leaves no temporary file.
    std::size_t Entries() const {
        // The iterator skips only the dot entries and counts a link as one entry, even a broken
        // one.
        return static_cast<std::size_t>(
            std::distance(fs::directory_iterator(folder_), fs::directory_iterator()));
    }

    fs::path folder_;
};

} // namespace

TEST_F(SaveFolder, EachKindOfPlaceIsWrittenOrRefusedInWords) {
    Write("real.csv", "old");
    fs::create_directory(folder_ / "carpeta");
    fs::create_symlink(folder_ / "real.csv", folder_ / "enlace.csv");
    fs::create_symlink("/dev/null", folder_ / "nulo.csv");
    // Opening a FIFO for writing normally waits for a reader, so a check that did so would hang
    // here instead of failing.
    ASSERT_EQ(::mkfifo(At("tubo.csv").c_str(), 0600), 0);
    fs::create_symlink(folder_ / "tubo.csv", folder_ / "a-tubo.csv");
    // The target is relative and missing; the refusal repeats it as stored in the link, since
    // there is no real path to resolve.
    fs::create_symlink("nada.csv", folder_ / "roto.csv");
    fs::create_symlink(folder_ / "vuelta.csv", folder_ / "vuelta.csv");

    // An empty refusal means that the save may go ahead. Refused places expect an empty file and
    // exists false, even where a folder or device is present. Expected link targets are made
    // canonical because the temporary folder may itself lie behind a link. The bare name needs a
    // working folder without a file of that name.
    const struct {
        const char* name;
        std::string path;
        std::string file; // where the save writes, when it may
        bool exists;
        std::string refusal;
    } cases[] = {
        {"regular file", At("real.csv"), At("real.csv"), true, ""},
        {"missing file", At("nuevo.csv"), At("nuevo.csv"), false, ""},
        {"bare name in the working folder", "solo-nombre.csv", "solo-nombre.csv", false, ""},
        {"folder", At("carpeta"), "", false, "es una carpeta, no un archivo"},
        {"link to a regular file: written through", At("enlace.csv"),
         fs::canonical(folder_ / "real.csv").string(), true, ""},
        {"link to a device", At("nulo.csv"), "", false,
         "es un enlace a /dev/null, que es un dispositivo, no un archivo"},
        {"device", "/dev/null", "", false, "es un dispositivo, no un archivo"},
        {"FIFO", At("tubo.csv"), "", false, "es una tubería, no un archivo"},
        {"link to a FIFO", At("a-tubo.csv"), "", false,
         "es un enlace a " + fs::canonical(folder_ / "tubo.csv").string() +
             ", que es una tubería, no un archivo"},
        {"dangling link", At("roto.csv"), "", false, "es un enlace a nada.csv, que no existe"},
        {"link to itself", At("vuelta.csv"), "", false, "el camino da vueltas entre enlaces"},
        {"missing folder", At("no-hay/nuevo.csv"), "", false, "la carpeta no existe"},
        {"a file taken for a folder", At("real.csv/nuevo.csv"), "", false,
         "una parte del camino no es una carpeta"},
        {"empty name", "", "", false, "falta el nombre del archivo"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const OutputTarget target = CheckOutputTarget(c.path);
        EXPECT_EQ(target.refusal, c.refusal);
        EXPECT_EQ(target.file, c.file);
        EXPECT_EQ(target.exists, c.exists);
    }
}

TEST_F(SaveFolder, ASaveReplacesWholeKeepsPermissionsAndWritesThroughALink) {
    Write("datos.csv", "old");
    // Read and write for the owner and read for the group differs from the usual mode of a new
    // file, so a replacement that forgot to copy the permissions would show up.
    fs::permissions(folder_ / "datos.csv",
                    fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    // An empty string reports success; otherwise the result is the reason for the refusal.
    EXPECT_EQ(WriteWholeFile(At("datos.csv"), "1,2\r\n"), "");
    EXPECT_EQ(Read("datos.csv"), "1,2\r\n");
    EXPECT_EQ(fs::status(folder_ / "datos.csv").permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);

    // The link stays a link; the file it leads to holds the new text.
    fs::create_symlink("datos.csv", folder_ / "enlace.csv");
    EXPECT_EQ(WriteWholeFile(At("enlace.csv"), "3,4\r\n"), "");
    // Renaming a new file onto the link's own path would have turned it into a regular file and
    // left datos.csv with the old text.
    EXPECT_TRUE(fs::is_symlink(folder_ / "enlace.csv"));
    EXPECT_EQ(Read("datos.csv"), "3,4\r\n");

    // Empty text is a valid save and must still create the file.
    EXPECT_EQ(WriteWholeFile(At("nuevo.csv"), ""), "");
    EXPECT_TRUE(fs::is_regular_file(folder_ / "nuevo.csv"));
    // The three are datos.csv, enlace.csv and nuevo.csv; a forgotten temporary file would make
    // four.
    EXPECT_EQ(Entries(), 3u);
}

TEST_F(SaveFolder, ARefusedSaveLeavesEverythingAsItWas) {
    // This device accepts an open but fails writes with a full-disk error. The expected words
    // concern its kind, so the refusal has to come before that error.
    fs::create_symlink("/dev/full", folder_ / "lleno.svg");
    EXPECT_EQ(WriteWholeFile(At("lleno.svg"), "<svg/>"),
              "es un enlace a /dev/full, que es un dispositivo, no un archivo");
    EXPECT_TRUE(fs::is_symlink(folder_ / "lleno.svg"));
    // A rename by root could put a regular file in the device's place, so its type is checked
    // after the attempt.
    EXPECT_TRUE(fs::is_character_file("/dev/full"));
    EXPECT_EQ(WriteWholeFile("/dev/full", "x"), "es un dispositivo, no un archivo");
    EXPECT_EQ(Entries(), 1u);

    // A file marked read-only is kept, though its folder would let a rename replace it (root
    // may write anything, so only an ordinary user sees this refusal).
    Write("fijo.csv", "old");
    fs::permissions(folder_ / "fijo.csv", fs::perms::owner_read);
    if (::geteuid() != 0) {
        EXPECT_EQ(WriteWholeFile(At("fijo.csv"), "new"),
                  "no hay permiso para escribir en el archivo");
        EXPECT_EQ(Read("fijo.csv"), "old");
    }
    // Only lleno.svg and fijo.csv remain, whether or not the refused write was tried.
    EXPECT_EQ(Entries(), 2u);
}
