/*
 * Checks the three ways a size comes in: parsed text, the choice kept in a file and the command
 * line. Only 100, 150 and 200 are accepted in these cases.
 */
#include "app/ProgramSize.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <gtest/gtest.h>

#include <array>

// Blanks and a percent sign around the number are accepted, but "1500" is not read as 150.
TEST(ProgramSize, OnlyTheOfferedSizesParse) {
    const struct {
        const char* text;
        std::optional<int> size;
    } cases[] = {{"100", 100},          {"150", 150},           {" 200%\n", 200},
                 {"150 %", 150},        {"", std::nullopt},     {"120", std::nullopt},
                 {"2", std::nullopt},   {"200x", std::nullopt}, {"%", std::nullopt},
                 {"1500", std::nullopt}};
    for (const auto& c : cases)
        EXPECT_EQ(ParseProgramSize(c.text), c.size) << '"' << c.text << '"';
}

// What the menu keeps is what the next start reads; nothing kept, or damage, is 100.
TEST(ProgramSize, KeptChoiceIsReadBack) {
    // Holds only while the data folder has no kept choice.
    EXPECT_EQ(KeptProgramSize(), 100);
    ASSERT_TRUE(KeepProgramSize(200));
    EXPECT_EQ(KeptProgramSize(), 200);
    ASSERT_TRUE(KeepProgramSize(150));
    EXPECT_EQ(KeptProgramSize(), 150);

    // Damages the kept file directly; if its name or place changed, the last check would read 150.
    QFile file(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) +
               QStringLiteral("/tamano"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write("enorme\n");
    file.close();
    EXPECT_EQ(KeptProgramSize(), 100);
}

// The last good "--tamano=" counts; a bad one is left out.
TEST(ProgramSize, CommandLineOption) {
    std::array<char*, 5> argv{const_cast<char*>("quentar"), const_cast<char*>("--tamano=150"),
                              const_cast<char*>("--otra"), const_cast<char*>("--tamano=300"),
                              nullptr};
    // 300 is not an offered size, so the earlier 150 stands.
    EXPECT_EQ(SizeOption(4, argv.data()), 150);
    EXPECT_EQ(SizeOption(3, argv.data()), 150);
    // A count of 1 leaves only the program's name.
    EXPECT_EQ(SizeOption(1, argv.data()), std::nullopt);
    argv[1] = const_cast<char*>("--tamano=200");
    EXPECT_EQ(SizeOption(2, argv.data()), 200);
}
