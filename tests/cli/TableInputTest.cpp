// The table reader: the files the fitting window opens read to the same table, its byte
// limit (a full input is read, one byte more is refused by name, an endless stream is read no
// further than the limit), and a failing stream said in Spanish.
#include "cli/TableInput.h"
#include "cli/Budget.h"
#include "cli/CommandLine.h"
#include "methods/CellNumber.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <optional>
#include <sstream>
#include <streambuf>
#include <string>
#include <vector>

namespace {

// The same bytes over and over, never an end; counts what it hands out.
class EndlessInput : public std::streambuf {
  public:
    explicit EndlessInput(const std::string& pattern) : chunk_(pattern) {
        while (!pattern.empty() && chunk_.size() < 4096)
            chunk_ += pattern;
    }
    std::size_t given = 0;

  protected:
    int_type underflow() override {
        given += chunk_.size();
        setg(chunk_.data(), chunk_.data(), chunk_.data() + chunk_.size());
        return traits_type::to_int_type(chunk_[0]);
    }

  private:
    std::string chunk_;
};

// A stream whose reading fails as a disk does.
class FailingInput : public std::streambuf {
  protected:
    int_type underflow() override {
        errno = EIO;
        throw std::ios_base::failure("read");
    }
};

std::string TooLargeMessage(std::istream& in) {
    DataMatrix table;
    try {
        ReadTable(in, table);
    } catch (const TooLarge& error) {
        return error.what();
    }
    return "(read)";
}

} // namespace

TEST(TableInput, ReadsUpToTheLimitAndRefusesOneByteMore) {
    std::istringstream full(std::string(kMaxInputBytes - 4, '\n') + "1 2\n");
    DataMatrix table;
    ReadTable(full, table);
    EXPECT_EQ(table.rows, 1);
    EXPECT_EQ(table.Get(1, 0), 2.0);

    std::istringstream over(std::string(kMaxInputBytes + 1, '\n'));
    EXPECT_EQ(TooLargeMessage(over),
              "la entrada tiene más de 4 MB, lo más que se lee de una tabla");
    EXPECT_EQ(kMaxInputBytes, kMaxDataFileBytes) << "as much as the window reads";
}

TEST(TableInput, AnEndlessStreamIsReadNoFurtherThanTheLimit) {
    using namespace std::string_literals;
    for (const std::string& pattern : {"\n"s, "1 2\n"s, "\0"s, "          "s}) {
        EndlessInput endless(pattern);
        std::istream in(&endless);
        EXPECT_NE(TooLargeMessage(in).find("más de 4 MB"), std::string::npos);
        EXPECT_LE(endless.given, kMaxInputBytes + 8192);
    }
    EndlessInput small("1");
    std::istream in(&small);
    EXPECT_THROW(ReadBoundedInput(in, 10), TooLarge);
    EXPECT_LE(small.given, 4096u + 4096u);
}

TEST(TableInput, AFailedReadIsSaidInSpanish) {
    FailingInput failing;
    std::istream in(&failing);
    try {
        ReadBoundedInput(in, kMaxInputBytes);
        FAIL() << "read";
    } catch (const InputError& error) {
        EXPECT_STREQ(error.what(),
                     "no se pudo leer la entrada: error de lectura o escritura en el disco");
    }
}

namespace {

// A cell as the test states it: a number, or nullopt for an empty cell.
using Cells = std::vector<std::vector<std::optional<double>>>;

Cells CellsOf(const DataMatrix& table) {
    Cells cells(static_cast<std::size_t>(table.rows));
    for (int r = 0; r < table.rows; ++r)
        for (int c = 0; c < table.cols; ++c)
            cells[static_cast<std::size_t>(r)].push_back(
                table.IsFilled(c, r) ? std::optional<double>(table.Get(c, r)) : std::nullopt);
    return cells;
}

} // namespace

// Every file the fitting window opens reads to the same table in quentar-cli: the window's
// texts (ReadDataFile, each cell by ReadCellNumber) and the command's table cell by cell.
TEST(TableInput, ReadsTheFilesTheWindowOpensToTheSameTable) {
    const std::optional<double> empty;
    const struct {
        const char* name;
        std::string bytes;
        Cells cells;
    } cases[] = {
        {"the window's own CSV", "0,1\r\n1,3.5\r\n", {{0, 1}, {1, 3.5}}},
        {"semicolons with decimal commas", "1,5;-2,25\n3;4\n", {{1.5, -2.25}, {3, 4}}},
        {"tabs", "1\t2\n3\t4\n", {{1, 2}, {3, 4}}},
        {"blanks and tabs mixed", " 1  2\n3\t 4 \n", {{1, 2}, {3, 4}}},
        {"a header row", "x,y\n1,2\n", {{1, 2}}},
        {"quoted fields", "\"x\",\"y\"\n\"1,5\",\"2\"\n", {{1.5, 2}}},
        {"byte order mark and CR LF", "\xEF\xBB\xBFx;y\r\n1;2\r\n", {{1, 2}}},
        {"an empty field", "1,,3\n4,5,6\n", {{1, empty, 3}, {4, 5, 6}}},
        {"an interior blank line is an empty row",
         "1 2\n\n3 4\n",
         {{1, 2}, {empty, empty}, {3, 4}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const DataFileContents window = ReadDataFile(c.bytes);
        ASSERT_EQ(window.error, "");
        DataMatrix opened;
        for (std::size_t r = 0; r < window.rows.size(); ++r)
            for (std::size_t col = 0; col < window.rows[r].size(); ++col)
                if (!window.rows[r][col].empty())
                    opened.Set(static_cast<int>(col), static_cast<int>(r),
                               ReadCellNumber(window.rows[r][col]));
        EXPECT_EQ(CellsOf(opened), c.cells);

        std::istringstream in(c.bytes);
        DataMatrix read;
        const int columns = ReadTable(in, read);
        EXPECT_EQ(CellsOf(read), c.cells);
        EXPECT_EQ(columns, static_cast<int>(c.cells[0].size()));
    }
}

// What the window refuses the command refuses, naming the line; too many rows or columns are
// the table's size; no number at all is an empty table.
TEST(TableInput, RefusesWhatTheWindowRefuses) {
    std::string tall;
    for (int i = 0; i < 100; ++i)
        tall += "1;2\n";
    const struct {
        const char* name;
        std::string bytes;
        const char* message;
        bool tooLarge;
    } cases[] = {
        {"a word", "1,2\n3,abc\n", "línea 2: «abc» no es un número", false},
        {"a quote left open", "\"1,2\n", "línea 1: faltan unas comillas de cierre", false},
        {"a control byte", "1 \x07\n", "línea 1: «?» no es un número", false},
        {"not a text", std::string("1\n\0", 3), "línea 2: la entrada no es un texto", false},
        {"100 rows", tall, "línea 100: la tabla tiene más de 99 filas", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::istringstream in(c.bytes);
        DataMatrix table;
        try {
            ReadTable(in, table);
            ADD_FAILURE() << "read";
        } catch (const TooLarge& error) {
            EXPECT_TRUE(c.tooLarge);
            EXPECT_EQ(std::string(error.what()), c.message);
        } catch (const UsageError& error) {
            EXPECT_FALSE(c.tooLarge);
            EXPECT_EQ(std::string(error.what()), c.message);
        }
    }
    for (const std::string bytes : {"", "\n \n", "x,y\n"}) {
        std::istringstream in(bytes);
        DataMatrix table;
        EXPECT_EQ(ReadTable(in, table), 0) << bytes;
        EXPECT_EQ(table.rows, 0);
    }
}
