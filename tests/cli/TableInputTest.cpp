// The table reader's byte limit: a full input is read, one byte more is refused by name, an
// endless stream is read no further than the limit, and a failing stream is said in Spanish.
#include "cli/TableInput.h"
#include "cli/Budget.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <sstream>
#include <streambuf>
#include <string>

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
        ReadTable(in, 0, table);
    } catch (const TooLarge& error) {
        return error.what();
    }
    return "(read)";
}

} // namespace

TEST(TableInput, ReadsUpToTheLimitAndRefusesOneByteMore) {
    std::istringstream full(std::string(kMaxInputBytes - 4, '\n') + "1 2\n");
    DataMatrix table;
    ReadTable(full, 2, table);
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
