/*
 * Checks reading and writing of number tables as text, in both directions. ReadDataFile turns
 * bytes into rows of cell texts or an error message, WriteDataFile turns a DataMatrix into CSV,
 * and the round trips chain the two and compare the doubles that ReadCellNumber gets from the
 * texts. Indices swap between the two sides: the matrix takes column then row, while the rows read
 * back are indexed row then column.
 */
#include "methods/DataFile.h"

#include "methods/CellNumber.h"

#include <charconv>
#include <gtest/gtest.h>
#include <random>
#include <string>
#include <vector>

namespace {

using Rows = std::vector<std::vector<std::string>>;

// The reader is told nothing about the format and has to find the separator from the bytes. In
// "1,5;-2,25" the semicolon separates and the commas are decimal, while in "1,2.5" the comma
// separates. Cells come back as the text in the file, so "1,5" keeps its comma. A first row
// without numbers is dropped as a header, even after blank lines.
TEST(DataFile, ReadsWhatSpreadsheetsAndPeopleWrite) {
    const struct {
        const char* name;
        std::string bytes;
        Rows rows;
    } cases[] = {
        {"commas, point decimals, CR LF", "1,2.5\r\n-3,4e2\r\n", {{"1", "2.5"}, {"-3", "4e2"}}},
        {"semicolons with decimal commas", "x;y\n1,5;-2,25\n", {{"1,5", "-2,25"}}},
        {"tabs", "1\t2\n3\t4", {{"1", "2"}, {"3", "4"}}},
        {"blanks", "  1   2\n3 4  \n", {{"1", "2"}, {"3", "4"}}},
        {"blanks with decimal commas", "1,5 2,5\n3,5 4\n", {{"1,5", "2,5"}, {"3,5", "4"}}},
        {"blanks and tabs mixed: no header row", " 1  2\n3\t 4 \n", {{"1", "2"}, {"3", "4"}}},
        {"quoted fields", "\"x\",\"y\"\n\"1,5\",2\n", {{"1,5", "2"}}},
        {"ragged rows and empty fields", "1,,3\n4\n", {{"1", "", "3"}, {"4"}}},
        {"interior blank line kept, trailing ones dropped", "1\n\n2\n\n\n", {{"1"}, {}, {"2"}}},
        {"header after blank lines, byte order mark", "\xEF\xBB\xBF\n\nx,y\n1,2\n", {{"1", "2"}}},
        {"non-ASCII header", "año;índice\n2020;1,5\n", {{"2020", "1,5"}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const DataFileContents got = ReadDataFile(c.bytes);
        EXPECT_EQ(got.error, "");
        EXPECT_EQ(got.rows, c.rows);
    }
}

TEST(DataFile, RefusesWhatItCannotReadNamingTheLine) {
    // One row more than the 99 allowed, numbered 1 to 100.
    std::string tall;
    for (int i = 0; i < 100; ++i)
        tall += std::to_string(i + 1) + "\n";
    // The leading 1 and 99 more fields make 100 columns, one over the limit.
    std::string wide = "1";
    for (int i = 0; i < 99; ++i)
        wide += ",1";
    const struct {
        const char* name;
        // A std::string and not a char pointer, because the binary case holds a zero byte and
        // needs its explicit length of 7.
        std::string bytes;
        const char* error;
    } cases[] = {
        {"empty", "", "El archivo está vacío."},
        {"only line ends", "\r\n\n", "El archivo está vacío."},
        {"binary", std::string("1,2\n\x01\x00\x02", 7), "Línea 2: el archivo no es un texto."},
        {"invalid UTF-8", "1,2\n3,\xFF\n", "Línea 2: el archivo no es un texto."},
        {"a word in a data row", "x,y\n1,2\n3,abc\n", "Línea 3: «abc» no es un número."},
        {"a first row with a typo is data", "1,2,x\n", "Línea 1: «x» no es un número."},
        {"thousands separators", "1.234,5;2\n", "Línea 1: «1.234,5» no es un número."},
        {"too large for a double", "1e999\n",
         "Línea 1: «1e999» no es un número que la tabla pueda guardar."},
        {"a quote left open", "\"1,2\n", "Línea 1: faltan unas comillas de cierre."},
        {"100 rows", tall, "Línea 100: la tabla tiene más de 99 filas."},
        {"100 columns", wide, "Línea 1: la fila tiene más de 99 columnas."},
        {"a field over 255 bytes", std::string(256, '1') + "\n",
         "Línea 1: un campo tiene más de 255 caracteres."},
        {"header only", "x,y\n", "El archivo no tiene ningún número."},
        {"over the size bound", std::string(kMaxDataFileBytes + 1, '1'),
         "El archivo es demasiado grande para una tabla de 99 x 99 números."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const DataFileContents got = ReadDataFile(c.bytes);
        EXPECT_EQ(got.error, c.error);
        // A refusal hands over nothing, not even the good rows before the bad line.
        EXPECT_TRUE(got.rows.empty());
    }
}

TEST(DataFile, WritesTheExtentAsCsvThatReadsBackTheSameDoubles) {
    DataMatrix data;
    data.Set(0, 0, 0.1);
    data.Set(1, 0, -2.5e-7);
    data.Set(2, 1, 1.0 / 3.0);
    // Negative zero is written as a plain 0, the first field of the second line below.
    data.Set(0, 1, -0.0);
    data.Set(5, 5, 0.0);
    data.Erase(5, 5); // cells emptied beyond the last number are no part of the file
    // Empty cells inside stay empty fields; a typed 0 is written.
    EXPECT_EQ(WriteDataFile(data), "0.1,-2.5e-07,\r\n0,,0.3333333333333333\r\n");
    // A zero in column 3, row 2 widens the file to four fields, so the earlier lines each gain a
    // trailing empty one.
    data.Set(3, 2, 0.0);
    EXPECT_EQ(WriteDataFile(data), "0.1,-2.5e-07,,\r\n0,,0.3333333333333333,\r\n,,,0\r\n");
    data.Erase(3, 2);

    // The fixed seed repeats the same values on each run. Magnitudes lie between about 1e-300 and
    // 1e301, inside the range of a double, and the sign alternates.
    std::mt19937_64 random(7);
    std::uniform_real_distribution<double> exponent(-300, 300);
    for (int i = 0; i < 2000; ++i) {
        const double value = (i % 2 ? -1 : 1) * std::pow(10.0, exponent(random)) *
                             std::uniform_real_distribution<double>(1, 10)(random);
        const std::string text = RoundTripText(value);
        // Compared exactly, without a tolerance: the text must carry enough digits to give back
        // the same double.
        EXPECT_EQ(ReadCellNumber(text), value) << text;
    }

    // Written, then read as the window reads a file: the same table.
    const DataFileContents back = ReadDataFile(WriteDataFile(data));
    // Asserted, not just expected, because the rows are indexed right after.
    ASSERT_EQ(back.error, "");
    ASSERT_EQ(back.rows.size(), 2u);
    EXPECT_EQ(ReadCellNumber(back.rows[1][2]), 1.0 / 3.0);
}

// Either convention written reads back as the same table, cell for cell, empty cells
// included; the semicolon file is what a spreadsheet in Spanish writes.
TEST(DataFile, BothConventionsReadBackIdentical) {
    DataMatrix data;
    const double values[][3] = {{1.375, -0.125, 0.001}, {2.5e11, 1e-7, 1.0 / 3}};
    for (int row = 0; row < 2; ++row)
        for (int col = 0; col < 3; ++col)
            data.Set(col, row, values[row][col]);
    data.Set(0, 2, 4.5);
    data.Set(2, 2, -7.25); // a hole in the middle of the last row
    // The decimal comma also applies before an exponent, as in 2,5e+11, while 1e-07 has no point
    // to replace. The hole shows as two semicolons in a row.
    EXPECT_EQ(WriteDataFile(data, CsvConvention::SemicolonComma),
              "1,375;-0,125;0,001\r\n2,5e+11;1e-07;0,3333333333333333\r\n4,5;;-7,25\r\n");
    for (CsvConvention convention : {CsvConvention::CommaPoint, CsvConvention::SemicolonComma}) {
        const DataFileContents back = ReadDataFile(WriteDataFile(data, convention));
        ASSERT_EQ(back.error, "");
        ASSERT_EQ(back.rows.size(), 3u);
        for (int row = 0; row < 3; ++row) {
            // Short rows would fail here: the empty cell has to come back as a field of its own,
            // or -7.25 would slide into column 1.
            ASSERT_EQ(back.rows[row].size(), 3u);
            for (int col = 0; col < 3; ++col) {
                const std::string& cell = back.rows[row][col];
                // Empty exactly where the matrix has no number, so a hole never turns into a 0.
                EXPECT_EQ(cell.empty(), !data.IsFilled(col, row)) << row << "," << col;
                if (!cell.empty()) {
                    EXPECT_EQ(ReadCellNumber(cell), data.Get(col, row)) << cell;
                }
            }
        }
    }
}

} // namespace
