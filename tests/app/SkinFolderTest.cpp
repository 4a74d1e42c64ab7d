// Which folder the program reads its skins from, on real folders in a temporary tree.
#include "app/SkinFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

// prefix/bin (the program), prefix/share/quentar (the installed skins) and a work folder.
class SkinFolderTree : public ::testing::Test {
  protected:
    void SetUp() override {
        root = fs::temp_directory_path() / ("quentar-skin-folder-" + std::to_string(::getpid()));
        fs::create_directories(root / "prefix/bin");
        fs::create_directories(root / "work");
    }
    void TearDown() override { fs::remove_all(root); }

    void Touch(const fs::path& file) {
        fs::create_directories(file.parent_path());
        std::ofstream(file) << "BM";
    }

    fs::path root;
};

TEST_F(SkinFolderTree, AFolderWithoutSkinsUsesTheInstalledDataFolder) {
    Touch(root / "prefix/share/quentar/MAINBACK.BMP");
    EXPECT_EQ(ChooseSkinFolder(root / "work", root / "prefix/bin"), root / "prefix/share/quentar");
    // Other files in the folder do not count as skins.
    Touch(root / "work/notas.txt");
    Touch(root / "work/mainback.bmp.orig");
    EXPECT_EQ(ChooseSkinFolder(root / "work", root / "prefix/bin"), root / "prefix/share/quentar");
}

TEST_F(SkinFolderTree, AnySkinFileKeepsTheCurrentFolder) {
    Touch(root / "prefix/share/quentar/MAINBACK.BMP");
    for (const char* name :
         {"MAINBACK.BMP", "MAINBARS.BMP", "BACK.BMP", "BARS.BMP", "IMBACK.BMP", "IMBARS.BMP"}) {
        SCOPED_TRACE(name);
        const fs::path work = root / (std::string("own-") + name);
        Touch(work / name);
        EXPECT_EQ(ChooseSkinFolder(work, root / "prefix/bin"), work);
    }
}

TEST_F(SkinFolderTree, WithoutAnInstalledDataFolderTheCurrentFolderStays) {
    EXPECT_EQ(ChooseSkinFolder(root / "work", root / "prefix/bin"), root / "work");
    EXPECT_EQ(InstalledDataFolder("/opt/q/bin"), fs::path("/opt/q/share/quentar"));
}

} // namespace
