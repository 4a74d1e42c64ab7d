// quentar-cli's handout formats on whole command lines: each against its expected text.
#include "tests/cli/RunCli.h"

#include <cstdlib>
#include <gtest/gtest.h>

#include <string>
#include <vector>

// Each test hands a whole command line to RunCli and compares the exit status, standard output and
// standard error it returns with literal text. Where a command reads points or a matrix, RunCli's
// second argument supplies them. The tests share no state and can run in any order. Most
// expectations are byte for byte, so digits, line endings and the channel a message goes to are
// part of what is checked; the rest search the output for the fragment that matters.
TEST(CliHandout, ResolverCsvSaysItsRunHasTheTableInFullAndEndsWithTheVerdict) {
    // These lines open each CSV of this function and start point. Neither b nor the tolerance is
    // typed in the runs below, so the values here are the defaults. The string is kept apart
    // because its byte length also serves to skip the preamble in the Spanish case.
    const std::string newtonRun = "# Método de Newton Raphson\r\n"
                                  "# f(x) = x^2-2\r\n"
                                  "# a = 1\r\n"
                                  "# b = 0\r\n"
                                  "# tolerancia = 0.000001 %\r\n";
    // No --metodo is given, so this also fixes Newton as the default method.
    const Result newton = RunCli({"resolver", "--formato", "csv", "-a", "1", "x^2-2"});
    EXPECT_EQ(newton.status, 0);
    // Row 1 is 1 - (-1)/2 = 1.5, and its error is |1.5 - 1|/1.5 = 33.33 %. Row 4's error of
    // 0.00015 % is still above the tolerance of 0.000001 %, row 5's 1.1e-10 % is below it, so the
    // table ends there. Values carry all their digits, while the verdict is rounded to ten.
    EXPECT_EQ(newton.out, newtonRun + "i,xi,error (%)\r\n"
                                      "1,1.5,33.33333333333333\r\n"
                                      "2,1.4166666666666667,5.882352941176465\r\n"
                                      "3,1.4142156862745099,0.17331022530329226\r\n"
                                      "4,1.4142135623746899,0.00015018239652930855\r\n"
                                      "5,1.4142135623730951,1.1276404038266872e-10\r\n"
                                      "# 1.414213562 (Aproximada)\r\n");
    // The verdict is repeated on standard error without the "# " and with a plain newline, so it
    // can still be read when the CSV is redirected to a file.
    EXPECT_EQ(newton.err, "1.414213562 (Aproximada)\n");

    // Semicolons and decimal commas, for a spreadsheet in Spanish.
    const Result spanish =
        RunCli({"resolver", "--formato", "csv", "--separador", ";", "-a", "1", "x^2-2"});
    EXPECT_EQ(spanish.status, 0);
    // Fifty bytes cover the header (16), the whole first row (25) and the start of the second (9),
    // enough to see both the separator and the decimal comma change. The preamble has the same
    // length in either convention, so its size is the right offset.
    EXPECT_EQ(spanish.out.substr(newtonRun.size(), 50),
              "i;xi;error (%)\r\n1;1,5;33,33333333333333\r\n2;1,41666");

    // No root: the header alone, why at the end and on standard error, status 1.
    const Result none = RunCli({"resolver", "--formato=csv", "--metodo", "biseccion", "-a", "2",
                                "-b", "3", "x^3+4x^2-10"});
    // f(2) = 8 + 16 - 10 = 14 and f(3) = 27 + 36 - 10 = 53, so the interval shows no change of
    // sign and bisection cannot start.
    EXPECT_EQ(none.status, 1);
    EXPECT_EQ(none.out, "# Método de la Bisección\r\n# f(x) = x^3+4x^2-10\r\n# a = 2\r\n"
                        "# b = 3\r\n# tolerancia = 0.000001 %\r\n"
                        "i,xn,xl,xu,error (%)\r\n"
                        "# -- No se encontro una raiz en el intervalo --\r\n"
                        "# f(a) = 14 y f(b) = 53 tienen el mismo signo: elija a y b donde f "
                        "cambie de signo.\r\n");
    EXPECT_EQ(none.err, "-- No se encontro una raiz en el intervalo --\n"
                        "f(a) = 14 y f(b) = 53 tienen el mismo signo: elija a y b donde f cambie "
                        "de signo.\n");

    // A formula that cannot be read is still echoed in the preamble, but there is no column
    // header, unlike the run above, which was valid and merely had no rows.
    const Result invalid = RunCli({"resolver", "--formato", "csv", "x+"});
    EXPECT_EQ(invalid.status, 1);
    EXPECT_EQ(invalid.out, "# Método de Newton Raphson\r\n# f(x) = x+\r\n# a = 0\r\n"
                           "# b = 0\r\n# tolerancia = 0.000001 %\r\n"
                           "# La función es incorrecta!\r\n");
    EXPECT_EQ(invalid.err, "La función es incorrecta!\n");

    // The separator is for CSV alone, and one of the two.
    ExpectUsageError(RunCli({"resolver", "--separador", ";", "x"}));
    // The format is right here, so only the separator itself can be the reason for the refusal.
    ExpectUsageError(RunCli({"resolver", "--formato", "csv", "--separador", "|", "x"}));
}

TEST(CliHandout, ResolverLatexIsALongtableWithTheVerdictUnderIt) {
    // The first midpoint, 1.5, has no row because there is no earlier value to compare it with;
    // the table starts at i = 2. f(1.5) = 2.375 is positive, so [1, 1.5] is kept, xn becomes 1.25
    // and the error is 0.25/1.25 = 20 %. With a tolerance of 1 %, row 6 (1.149 %) goes on and row
    // 7 (0.571 %) stops.
    const Result bisection = RunCli({"resolver", "--formato", "latex", "--metodo", "biseccion",
                                     "-a", "1", "-b", "2", "--tolerancia", "1", "x^3+4x^2-10"});
    EXPECT_EQ(bisection.status, 0);
    // The run's data are LaTeX comments, while the method's name and the verdict are text of the
    // page. The table rounds to six significant digits, so its last xn reads 1.36719 where the
    // verdict has 1.3671875.
    EXPECT_EQ(bisection.out, "% Necesita en el preámbulo: \\usepackage{booktabs,longtable}\n"
                             "% Método de la Bisección\n"
                             "% f(x) = x^3+4x^2-10\n"
                             "% a = 1\n"
                             "% b = 2\n"
                             "% tolerancia = 1 %\n"
                             "Método de la Bisección\n"
                             "\n"
                             "\\begin{longtable}{rrrrr}\n"
                             "  \\toprule\n"
                             "  i & xn & xl & xu & error (\\%) \\\\\n"
                             "  \\midrule\n"
                             "  \\endhead\n"
                             "  \\bottomrule\n"
                             "  \\endfoot\n"
                             "  $2$ & $1.25$ & $1$ & $1.5$ & $20$ \\\\\n"
                             "  $3$ & $1.375$ & $1.25$ & $1.5$ & $9.09091$ \\\\\n"
                             "  $4$ & $1.3125$ & $1.25$ & $1.375$ & $4.7619$ \\\\\n"
                             "  $5$ & $1.34375$ & $1.3125$ & $1.375$ & $2.32558$ \\\\\n"
                             "  $6$ & $1.35938$ & $1.34375$ & $1.375$ & $1.14943$ \\\\\n"
                             "  $7$ & $1.36719$ & $1.35938$ & $1.375$ & $0.571429$ \\\\\n"
                             "\\end{longtable}\n"
                             "\n"
                             "1.3671875 (Aproximada)\n");
    // Unlike the CSV run, nothing is repeated on standard error.
    EXPECT_EQ(bisection.err, "");
}

// Newton on x^20 from 1 creeps toward 0 by a twentieth a step: a table of 149 rows, which a
// tabular would cut at the page's foot. Every row is there, in a longtable that repeats its
// header on each page.
TEST(CliHandout, ResolverLatexKeepsEveryRowOfALongTable) {
    // Each step multiplies x by 19/20, so the error stays at 0.05/0.95 = 5.26 % and does not come
    // near the tolerance. The run ends at its limit of iterations, hence status 1 with a full
    // table.
    const Result newton = RunCli({"resolver", "--formato", "latex", "-a", "1", "x^20"});
    EXPECT_EQ(newton.status, 1);
    const std::string& out = newton.out;
    // rfind with position 0 can match only at the very start, so this tests a prefix without
    // searching the rest of the output.
    ASSERT_EQ(out.rfind("% Necesita en el preámbulo: \\usepackage{booktabs,longtable}\n", 0), 0u)
        << out;
    const auto head = out.find("  i & xi & error (\\%) \\\\\n  \\midrule\n  \\endhead\n");
    ASSERT_NE(head, std::string::npos) << out;
    // Rows are searched from here so that the header and foot lines are not counted. The position
    // is the start of \endfoot, not past it, because the newline closing that line is the one that
    // introduces the first row.
    const auto body = out.find("\\endfoot\n", head);
    const auto end = out.find("\\end{longtable}\n", body);
    // This also covers a missing \endfoot: a search that starts at npos finds nothing, so end
    // would be npos too.
    ASSERT_NE(end, std::string::npos) << out;
    int rows = 0;
    // The loop ends at the first match past the table and also when nothing is found, since npos
    // is larger than any position.
    for (auto at = out.find("\n  $", body); at < end; at = out.find("\n  $", at + 1)) {
        ++rows;
        // The match is a newline and two spaces before the dollar sign, so the number starts at at
        // + 3. The length is its digits plus two dollar signs and a space: row 12 compares the
        // five characters "$12$ ". Checking each number in order catches a lost or repeated row
        // that a bare count could miss.
        EXPECT_EQ(
            out.compare(at + 3, std::to_string(rows).size() + 3, "$" + std::to_string(rows) + "$ "),
            0)
            << "row " << rows;
    }
    EXPECT_EQ(rows, 149);
}

TEST(CliHandout, ResolverMarkdownIsAPipeTableWithTheVerdict) {
    // The same run as in the CSV test, so the two can be compared: here the table is rounded to
    // ten significant digits.
    const Result newton = RunCli({"resolver", "--formato", "markdown", "-a", "1", "x^2-2"});
    EXPECT_EQ(newton.status, 0);
    // The caret in the formula is escaped because some Markdown dialects read it as a superscript
    // mark. The colon in "---:" aligns the columns to the right.
    EXPECT_EQ(newton.out, "- Método de Newton Raphson\n"
                          "- f(x) = x\\^2-2\n"
                          "- a = 1\n"
                          "- b = 0\n"
                          "- tolerancia = 0.000001 %\n"
                          "\n"
                          "Método de Newton Raphson\n"
                          "\n"
                          "| i | xi | error (%) |\n"
                          "| ---: | ---: | ---: |\n"
                          "| 1 | 1.5 | 33.33333333 |\n"
                          "| 2 | 1.416666667 | 5.882352941 |\n"
                          "| 3 | 1.414215686 | 0.1733102253 |\n"
                          "| 4 | 1.414213562 | 0.0001501823965 |\n"
                          "| 5 | 1.414213562 | 1.127640404e-10 |\n"
                          "\n"
                          "1.414213562 (Aproximada)\n");
    // The text report is the same as without --formato.
    EXPECT_EQ(RunCli({"resolver", "--formato", "texto", "-a", "1", "x^2-2"}).out,
              RunCli({"resolver", "-a", "1", "x^2-2"}).out);
}

TEST(CliHandout, DerivarLatex) {
    // The angle unit is degrees unless told otherwise, so the derivative of sen x carries the
    // factor π/180, and the last line tells the reader why it is there.
    const Result derived = RunCli({"derivar", "--formato", "latex", "x^3-2x+sen x"});
    EXPECT_EQ(derived.status, 0);
    // \operatorname, used for the Spanish sen, comes from amsmath, which is why the preamble note
    // names that package.
    EXPECT_EQ(derived.out, "% Necesita en el preámbulo: \\usepackage{amsmath}\n"
                           "\\[ f(x) = x^{3} - 2 \\cdot x + \\operatorname{sen} x \\]\n"
                           "\\[ f'(x) = 3 \\cdot x^{2} - 2 + \\pi/180 \\cdot \\cos x \\]\n"
                           "Ángulos en grados.\n");
}

TEST(CliHandout, AjustarTakesATypedZeroRowLikeAnyOther) {
    // The line through (0, 0), (1, 2), (2, 3), (3, 5) is 0.1 + 1.6x, with (0, 0) first or last.
    for (const char* points : {"0 0\n1 2\n2 3\n3 5\n", "1 2\n2 3\n3 5\n0 0\n"}) {
        // The sums are 6 for x, 10 for y, 23 for xy and 14 for x², so the slope is (4·23 -
        // 6·10)/(4·14 - 36) = 1.6 and the intercept (10 - 9.6)/4 = 0.1. Were the row of zeros
        // dropped as if it were blank, the fit would be 1/3 + 1.5x, the line of the next test.
        const Result csv = RunCli({"ajustar", "--metodo", "recta", "--formato", "csv"}, points);
        EXPECT_EQ(csv.status, 0);
        // The line break in front ties the match to the start of a row, wherever the point was
        // typed.
        EXPECT_NE(csv.out.find("\r\n0,0,"), std::string::npos) << csv.out;
        // An ASSERT, because the parsing below skips exactly these seven characters.
        ASSERT_EQ(csv.err.substr(0, 7), "p(x) = ") << csv.err;
        char* end = nullptr;
        // strtod leaves end at the "+" before the second coefficient, which it accepts as a sign
        // on the next call; that call then stops at the x. The small margin allows for rounding in
        // the fit, which may differ with the order of the points.
        EXPECT_NEAR(std::strtod(csv.err.c_str() + 7, &end), 0.1, 1e-12) << csv.err;
        EXPECT_NEAR(std::strtod(end, nullptr), 1.6, 1e-12) << csv.err;
    }
}

TEST(CliHandout, AjustarCsvAndLatexShowThePointsWithTheLine) {
    const std::string points = "1 2\n2 3\n3 5\n";
    const Result csv = RunCli({"ajustar", "--metodo", "recta", "--formato", "csv"}, points);
    EXPECT_EQ(csv.status, 0);
    // The third column is the fitted line at each x, not the data: at x = 1 it is 1/3 + 1.5 =
    // 1.8333. There is no commented preamble or verdict in this CSV; the polynomial goes to
    // standard error.
    EXPECT_EQ(csv.out, "x,y,p(x)\r\n"
                       "1,2,1.8333333333333335\r\n"
                       "2,3,3.3333333333333335\r\n"
                       "3,5,4.833333333333334\r\n");
    // The digits after the run of threes are those of the computed double, not of 1/3. A change in
    // the order of the fit's arithmetic can alter them, and this text with them.
    EXPECT_EQ(csv.err, "p(x) = 0.3333333333333334813630699500208720564842+"
                       "1.5000000000000000000000000000000000000000x\n");

    const Result latex = RunCli({"ajustar", "--metodo", "recta", "--formato", "latex"}, points);
    EXPECT_EQ(latex.status, 0);
    // Here the polynomial is part of the document, as a displayed formula under the table, with
    // its coefficients rounded like the table's values.
    EXPECT_EQ(latex.out, "% Necesita en el preámbulo: \\usepackage{amsmath,booktabs,longtable}\n"
                         "\\begin{longtable}{rrr}\n"
                         "  \\toprule\n"
                         "  x & y & p(x) \\\\\n"
                         "  \\midrule\n"
                         "  \\endhead\n"
                         "  \\bottomrule\n"
                         "  \\endfoot\n"
                         "  $1$ & $2$ & $1.833333333$ \\\\\n"
                         "  $2$ & $3$ & $3.333333333$ \\\\\n"
                         "  $3$ & $5$ & $4.833333333$ \\\\\n"
                         "\\end{longtable}\n"
                         "\n"
                         "\\[ p(x) = 0.3333333333 + 1.5 \\cdot x \\]\n");
}

TEST(CliHandout, MatrizCsvInFullAndLatexAsTheGridShowsIt) {
    // 2x + y = 5, x - y = 1: the triangular system and, one column further, x = 2, y = 1.
    const std::string system = "2 1 5\n1 -1 1\n";
    const Result csv = RunCli({"matriz", "--metodo", "gauss", "--formato", "csv"}, system);
    EXPECT_EQ(csv.status, 0);
    // Half of row 1 taken from row 2 gives 0, -1.5, -1.5. Back substitution then gives y = 1 and x
    // = (5 - 1)/2 = 2, which fill the fourth column from top to bottom. The matrix is written
    // without a header row.
    EXPECT_EQ(csv.out, "2,1,5,2\r\n0,-1.5,-1.5,1\r\n");
    const Result latex = RunCli({"matriz", "--metodo", "gauss", "--formato", "latex"}, system);
    // With no column names there is no \midrule either: \endhead follows \toprule directly, so
    // only the rule is repeated on each page.
    EXPECT_EQ(latex.out, "% Necesita en el preámbulo: \\usepackage{booktabs,longtable}\n"
                         "\\begin{longtable}{rrrr}\n"
                         "  \\toprule\n"
                         "  \\endhead\n"
                         "  \\bottomrule\n"
                         "  \\endfoot\n"
                         "  $2$ & $1$ & $5$ & $2$ \\\\\n"
                         "  $0$ & $-1.5$ & $-1.5$ & $1$ \\\\\n"
                         "\\end{longtable}\n");
    // Every digit, where the grid's text has eleven characters at most.
    const Result inverse =
        RunCli({"matriz", "--metodo", "inversa", "--formato", "csv"}, "1 3\n2 3\n");
    // The left half is the identity that elimination leaves and the right half is the inverse. The
    // determinant is 3 - 6 = -3, so the second row is 2/3 and -1/3.
    EXPECT_EQ(inverse.out, "1,0,-1,1\r\n0,1,0.6666666666666666,-0.3333333333333333\r\n");

    // On paper rounded, never cut: the inverse of [[1,2],[3,4]] is -2, 1, 1.5, -0.5, although
    // elimination computes -1.9999999999999996; the CSV keeps those digits, in either convention.
    const std::string twoByTwo = "1 2\n3 4\n";
    // Ten significant digits are enough to turn -1.9999999999999996 into -2; cutting the text
    // instead of rounding would leave nines.
    const Result paper = RunCli({"matriz", "--metodo", "inversa", "--formato", "latex"}, twoByTwo);
    EXPECT_NE(paper.out.find("  $1$ & $0$ & $-2$ & $1$ \\\\\n  $0$ & $1$ & $1.5$ & $-0.5$ \\\\\n"),
              std::string::npos)
        << paper.out;
    const Result spanish =
        RunCli({"matriz", "--metodo", "inversa", "--formato", "csv", "--separador", ";"}, twoByTwo);
    // Only the decimal mark and the separator change with the convention; the digits are those of
    // the unrounded values.
    EXPECT_EQ(spanish.out, "1;0;-1,9999999999999996;0,9999999999999998\r\n"
                           "0;1;1,4999999999999998;-0,49999999999999994\r\n");
}

#if !QUENTAR_CLI_DRAWS
// Compiled only when QUENTAR_CLI_DRAWS is off. The command line itself is complete, so the refusal
// comes from the build and not from a missing option.
TEST(CliHandout, GraficarSaysItIsMissingInTheBuildWithoutQt) {
    const Result result = RunCli({"graficar", "-o", "plot.png", "x"});
    ExpectUsageError(result);
    EXPECT_NE(result.err.find("graficar no está disponible"), std::string::npos);
}
#endif

TEST(CliHandout, ResolverPasosWorksEachRowOutInEveryFormat) {
    // The arguments are kept in a vector so that each format below can add its option to the same
    // run. With a tolerance of 1 % it stops at the third row, whose error is 0.17 %.
    const std::vector<std::string> run = {"resolver",     "--pasos", "-a",   "1",
                                          "--tolerancia", "1",       "x^2-2"};
    // f(1) = -1 and f'(1) = 2. The minus signs, subscripts and primes are Unicode characters, not
    // ASCII, and a negative value that is substituted goes in parentheses.
    const std::string step1 = "x₁ = x₀ − f(x₀)/f′(x₀) = 1 − (−1)/2 = 1.5";
    const std::string step2 = "x₂ = x₁ − f(x₁)/f′(x₁) = 1.5 − 0.25/3 = 1.416666667";
    const std::string step3 =
        "x₃ = x₂ − f(x₂)/f′(x₂) = 1.416666667 − 0.0069444444/2.833333333 = 1.414215686";

    const Result text = RunCli(run);
    EXPECT_EQ(text.status, 0);
    // Each step stands under its row, indented by a tab.
    EXPECT_EQ(text.out, "Método de Newton Raphson\n"
                        " i\t       xi\t   error (%)\n" +
                            std::string(60, '-') + "\n1\t~1.5\t33.33333333\n\t" + step1 +
                            "\n2\t1.416666667\t5.882352941\n\t" + step2 +
                            "\n3\t1.414215686\t.1733102253\n\t" + step3 +
                            "\n1.414215686 (Aproximada)\n");

    std::vector<std::string> csv = run;
    // The option goes in after the subcommand, which must stay the first argument.
    csv.insert(csv.begin() + 1, {"--formato", "csv"});
    const Result table = RunCli(csv);
    EXPECT_EQ(table.status, 0);
    // f(xi) and f'(xi) are taken at the row's own xi, so they feed the following step: row 1 has
    // 0.25 and 3, the numbers that step 2 divides. These columns keep all their digits while paso
    // is rounded for reading. The steps contain no comma, so the field needs no quotes here.
    EXPECT_EQ(table.out, "# Método de Newton Raphson\r\n# f(x) = x^2-2\r\n# a = 1\r\n# b = 0\r\n"
                         "# tolerancia = 1 %\r\n"
                         "i,xi,error (%),f(xi),f'(xi),paso\r\n"
                         "1,1.5,33.33333333333333,0.25,3," +
                             step1 +
                             "\r\n"
                             "2,1.4166666666666667,5.882352941176465,0.006944444444444642,"
                             "2.8333333333333335," +
                             step2 +
                             "\r\n"
                             "3,1.4142156862745099,0.17331022530329226,6.007304882871267e-06,"
                             "2.8284313725490198," +
                             step3 + "\r\n# 1.414215686 (Aproximada)\r\n");

    std::vector<std::string> latex = run;
    latex.insert(latex.begin() + 1, {"--formato", "latex"});
    const std::string sheet = RunCli(latex).out;
    // The Unicode signs become math mode in LaTeX: the subscript as $_{1}$, the minus as $-$ and
    // the prime as $'$. The match begins at the end of the table to show that the steps come after
    // it.
    EXPECT_NE(
        sheet.find("\\end{longtable}\n\n"
                   "1: x$_{1}$ = x$_{0}$ $-$ f(x$_{0}$)/f$'$(x$_{0}$) = 1 $-$ ($-$1)/2 = 1.5\n\n"
                   "2: x$_{2}$ = x$_{1}$ $-$ f(x$_{1}$)/f$'$(x$_{1}$) = 1.5 $-$ 0.25/3 = "
                   "1.416666667\n\n3: "),
        std::string::npos)
        << sheet;

    std::vector<std::string> markdown = run;
    markdown.insert(markdown.begin() + 1, {"--formato", "markdown"});
    // In Markdown the steps are a list between the table and the verdict.
    EXPECT_NE(RunCli(markdown).out.find("\n- 1: " + step1 + "\n- 2: " + step2 + "\n- 3: " + step3 +
                                        "\n\n1.414215686 (Aproximada)\n"),
              std::string::npos);

    // Without --pasos the report is as it was.
    EXPECT_EQ(RunCli({"resolver", "-a", "1", "--tolerancia", "1", "x^2-2"}).out.find("x₁"),
              std::string::npos);
}

TEST(CliHandout, ResolverPasosOfEachMethodAndOfARunThatFails) {
    // The secant's two points, bisection's ends and kept half, the fixed point's g.
    EXPECT_NE(RunCli({"resolver", "--pasos", "--metodo", "secante", "-a", "1", "-b", "2", "x^2-2"})
                  .out.find("\tx₁ = x₋₁ − f(x₋₁)·(x₀ − x₋₁)/(f(x₀) − f(x₋₁)) = 2 − 2·(1 − 2)/"
                            "(−1 − 2) = 1.333333333\n"),
              std::string::npos);
    // The first midpoint is 1, where f = -1, so [1, 2] is kept and the next is 1.5. There f =
    // 0.25, so the root lies in [1, 1.5] and x₃ = 1.25. The step names the two values that decided
    // which half stays.
    EXPECT_NE(
        RunCli({"resolver", "--pasos", "--metodo", "biseccion", "-a", "0", "-b", "2", "x^2-2"})
            .out.find("\tf(1) = −1, f(1.5) = 0.25: se conserva [1, 1.5]; x₃ = (xl + xu)/2 "
                      "= (1 + 1.5)/2 = 1.25\n"),
        std::string::npos);
    // What is typed is f, and the method iterates g(x) = x + f(x). From 0, x₁ = 0 + 1 = 1 and then
    // x₂ = 1 + 0.5 = 1.5.
    EXPECT_NE(RunCli({"resolver", "--pasos", "--metodo", "punto-fijo", "-a", "0", "(2-x)/2"})
                  .out.find("\tx₂ = g(x₁) = x₁ + f(x₁) = 1 + 0.5 = 1.5\n"),
              std::string::npos);
    // A function that fails writes its run and why, and no step.
    const Result invalid = RunCli({"resolver", "--pasos", "--formato", "csv", "x+"});
    EXPECT_EQ(invalid.status, 1);
    // This rules out the column as well as the steps, since its heading is the same word.
    EXPECT_EQ(invalid.out.find("paso"), std::string::npos);
    EXPECT_NE(invalid.out.find("# La función es incorrecta!\r\n"), std::string::npos);
    const Result same = RunCli(
        {"resolver", "--pasos", "--metodo", "biseccion", "-a", "2", "-b", "3", "x^3+4x^2-10"});
    EXPECT_EQ(same.status, 1);
    // The tab matters: the explanation of the failure also contains "f(a) = ", but only a step is
    // indented.
    EXPECT_EQ(same.out.find('\t' + std::string("f(")), std::string::npos);
    // A derivative too large to build does not refuse a method that needs none.
    std::string nested;
    // 1600 nested sines are easy to evaluate, but the chain rule makes their derivative a product
    // of as many factors, each with its own nested argument.
    for (int i = 0; i < 1600; ++i)
        nested += "sen(";
    nested += "x" + std::string(1600, ')');
    // In degrees each sine shrinks a small value about 57 times, so after 1600 of them f(-1)
    // underflows to zero. The left end is then an exact root and the run finishes without a row.
    const Result deep = RunCli({"resolver", "--pasos", "--formato", "csv", "--metodo", "biseccion",
                                "-a", "-1", "-b", "2", nested});
    EXPECT_EQ(deep.status, 0);
    // The derivative's column keeps its heading although no row fills it.
    EXPECT_NE(deep.out.find("\r\ni,xn,xl,xu,error (%),f(xi),f'(xi),paso\r\n# -1 (Exacta)\r\n"),
              std::string::npos);
    EXPECT_EQ(deep.err.find("demasiado"), std::string::npos) << deep.err;
}

TEST(CliHandout, TheWorksheetOptionsGoWithTheirFormatsOnly) {
    // Each case pairs a command line with the part of the message that tells which rule refused
    // it; the usage error alone would not show that.
    const struct {
        std::vector<std::string> args;
        const char* says;
    } cases[] = {
        {{"resolver", "--formato", "csv", "--documento", "x"}, "--documento solo vale con"},
        {{"resolver", "--documento", "x"}, "--documento solo vale con"},
        {{"resolver", "--formato", "latex", "-o", "hoja.tex", "x"}, "-o solo vale con"},
        {{"resolver", "--formato", "pdf", "x"}, "--formato pdf necesita -o"},
        {{"ajustar", "--metodo", "recta", "--formato", "pdf"}, "--formato pdf necesita -o"},
        {{"ajustar", "--metodo", "recta", "--documento"}, "--documento solo vale con"},
        {{"matriz", "--metodo", "gauss", "--formato", "pdf", "-o", "hoja.pdf"},
         "formato desconocido"},
    };
    for (const auto& c : cases) {
        // All cases get the same two rows of input, so those that read data are not refused for
        // lack of it.
        const Result result = RunCli(c.args, "0,1\n1,2\n");
        ExpectUsageError(result);
        EXPECT_NE(result.err.find(c.says), std::string::npos) << result.err;
    }
}

#if !QUENTAR_CLI_DRAWS
TEST(CliHandout, ThePdfWorksheetSaysItIsMissingInTheBuildWithoutQt) {
    // The output file is given, so the rule that pdf needs -o cannot be what refuses this line.
    const Result result = RunCli({"resolver", "--formato", "pdf", "-o", "hoja.pdf", "x"});
    ExpectUsageError(result);
    EXPECT_NE(result.err.find("--formato pdf no está disponible"), std::string::npos);
}
#endif

TEST(CliHandout, DocumentoIsAWholeDocumentForResolverAndAjustar) {
    const Result solved =
        RunCli({"resolver", "--formato", "latex", "--documento", "-a", "1", "cos(3x)-x"});
    EXPECT_EQ(solved.status, 0) << solved.err;
    // A whole document has to begin with its class, so the comment about the packages to load does
    // not come first here.
    EXPECT_EQ(solved.out.rfind("\\documentclass", 0), 0u) << solved.out;
    // The third part is one unbroken string from the method to the tolerance, which also shows
    // that b, unused by Newton, is left out of the data.
    for (const char* part : {"\\(f(x) = \\cos(3 \\cdot x) - x\\)", "\\(f'(x) = ",
                             "Método: Newton-Raphson\\\\\na: 1\\\\\nTolerancia: 0.000001 \\%",
                             "\\begin{longtable}", "\\end{document}\n"})
        EXPECT_NE(solved.out.find(part), std::string::npos) << part << "\n" << solved.out;

    // The points lie exactly on 1 + 2x, so the fitted value at x = 2 equals the datum, 5, and R²
    // is 1. They are typed with commas here, where the earlier tests use spaces.
    const Result fitted = RunCli(
        {"ajustar", "--metodo", "recta", "--formato", "latex", "--documento"}, "0,1\n1,3\n2,5\n");
    EXPECT_EQ(fitted.status, 0) << fitted.err;
    for (const char* part : {"\\(p(x) = ", "Método: Recta de mínimos cuadrados", "$5$ & $5$",
                             "\\textbf{R\\textsuperscript{2} = 1}"})
        EXPECT_NE(fitted.out.find(part), std::string::npos) << part << "\n" << fitted.out;
}
