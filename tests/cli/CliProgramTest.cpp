// The built quentar-cli run on whole command lines: output, errors and exit status.
#include "tests/cli/RunCli.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

// Runs the built program through the shell and pins its observable contract: exact text on the two
// output streams, and the exit status. RunCli supplies the arguments and standard input and
// returns all three; the disk-full test opens its own pipe instead, because it needs standard
// output to go to a device. Status 0 means an answer was given, 1 a request that was understood
// but has no answer or could not be written, and 2 a command line or table that cannot be read.
// Some tests feed printed formulas back into evaluar, so the output syntax must stay readable as
// input. RunCli keeps its files in one directory named after the process and deletes it
// afterwards, so calls within a process must run one after another.
TEST(CliProgram, HelpAndUsageErrors) {
    const Result help = RunCli({"--ayuda"});
    EXPECT_EQ(help.status, 0);
    EXPECT_NE(help.out.find("Uso: quentar-cli"), std::string::npos);
    // Help is asked for after a command that lacks its required method, so the request must win
    // over the check for missing arguments, and the text must be identical to the general help.
    for (const char* asked : {"--help", "-h"}) {
        const Result same = RunCli({"ajustar", asked});
        EXPECT_EQ(same.status, 0) << asked;
        EXPECT_EQ(same.out, help.out) << asked;
    }
    for (const char* command :
         {"resolver", "derivar", "evaluar", "ajustar", "matriz", "graficar", "--formato"})
        EXPECT_NE(help.out.find(command), std::string::npos) << command;

    // Each row is one complete command line that must end with status 2. They cover an empty line,
    // an unknown command, unreadable numbers, options without a value, repeated or missing
    // operands, and options that do not fit the chosen method or command, such as a degree for a
    // straight line.
    const std::vector<std::vector<std::string>> wrong = {
        {},
        {"integrar", "x"},
        {"resolver", "-a", "uno", "x"},
        {"resolver", "-b", "2x", "x"},
        {"resolver", "--metodo", "newtonn", "x"},
        {"resolver", "--metodo"},
        {"resolver", "x", "x"},
        {"resolver", "--rapido", "x"},
        {"derivar"},
        {"evaluar", "x"},
        {"evaluar", "x", "dos"},
        {"ajustar"},
        {"ajustar", "--metodo", "spline"},
        {"ajustar", "--metodo", "recta", "--grado", "2"},
        {"ajustar", "--metodo", "regresion", "--grado", "0"},
        {"ajustar", "--metodo", "regresion", "--grado", "1.5"},
        {"matriz", "--metodo", "cholesky"},
        {"resolver", "--formato", "pdf", "x"},
        {"derivar", "--formato", "csv", "x"},
        {"ajustar", "--metodo", "recta", "--formato", "markdown"},
        {"matriz", "--metodo", "gauss", "--formato"},
        {"graficar", "x"},
        {"graficar", "-o", "plot.pdf", "x"},
        {"graficar", "-o", "plot.png", "--desde", "2", "--hasta", "1", "x"},
        {"graficar", "-o", "plot.png", "--ancho", "100000", "x"},
    };
    for (const auto& args : wrong) {
        // The joined arguments label a failure. Without them every row would report the same
        // source line.
        std::string name;
        for (const auto& a : args)
            name += a + " ";
        SCOPED_TRACE(name);
        // The one-row table keeps standard input from being empty for the commands that read it,
        // so the arguments themselves must cause the refusal. A fatal assertion inside
        // ExpectUsageError leaves only that helper, and the remaining rows still run.
        ExpectUsageError(RunCli(args, "1 2\n"));
    }
}

TEST(CliProgram, ResolverPrintsTheReport) {
    // With a tolerance of 2 %, the run must stop at the first midpoint whose relative change is
    // below 2. From 1.40625 to 1.421875 the change is 0.015625 / 1.421875 = 1.0989 %, while the
    // row before still had 2.2222 %.
    const Result bisection = RunCli(
        {"resolver", "--metodo", "biseccion", "-a", "0", "-b", "2", "--tolerancia", "2", "x^2-2"});
    EXPECT_EQ(bisection.status, 0);
    EXPECT_EQ(bisection.out, "Método de la Bisección\n"
                             " i\t   xn\t   xl\t   xu\terror (%)\n" +
                                 std::string(76, '-') +
                                 "\n"
                                 "2\t~1.5\t~1\t~2\t33.3333\n"
                                 "3\t~1.25\t~1\t~1.5\t~20\n"
                                 "4\t~1.375\t~1.25\t~1.5\t9.09091\n"
                                 "5\t~1.4375\t~1.375\t~1.5\t4.34783\n"
                                 "6\t1.40625\t~1.375\t~1.4375\t2.22222\n"
                                 "7\t1.42188\t1.40625\t~1.4375\t~1.0989\n"
                                 "1.421875 (Aproximada)\n");

    // Without a unit option angles are in degrees, so sen x = 0.5 is solved near 20 by x = 30; the
    // same start read as radians would not lead there by the nearest root.
    const Result newton = RunCli({"resolver", "-a", "20", "sen x-0.5"});
    EXPECT_EQ(newton.status, 0);
    EXPECT_NE(newton.out.find("\n30 (Aproximada)\n"), std::string::npos) << newton.out;
    // Searching backwards from position 0 can match only at the start, so a result of 0 means the
    // output begins with this text. The same idiom is used for prefixes throughout.
    EXPECT_EQ(newton.out.rfind("Método de Newton Raphson\nÁngulos en grados.\n i\t", 0), 0u);
    const Result radians = RunCli({"resolver", "--radianes", "-a", "0.5", "cos(x)-x"});
    EXPECT_EQ(radians.status, 0);
    EXPECT_EQ(radians.out.rfind("Método de Newton Raphson\nÁngulos en radianes.\n", 0), 0u);
    EXPECT_NE(radians.out.find("\n.7390851332 (Aproximada)\n"), std::string::npos) << radians.out;

    const Result secant = RunCli({"resolver", "--metodo=secante", "-a", "1", "-b", "3", "x^2-4"});
    EXPECT_EQ(secant.status, 0);
    EXPECT_NE(secant.out.find("\n2 (Aproximada)\n"), std::string::npos) << secant.out;
}

TEST(CliProgram, ResolverWithoutRootExitsOne) {
    const Result invalid = RunCli({"resolver", "x+"});
    EXPECT_EQ(invalid.status, 1);
    EXPECT_EQ(invalid.out, " La función es incorrecta!\n");

    // Neither limit is given, so this also pins that both default to the same value and the method
    // reports it instead of iterating.
    const Result sameLimits = RunCli({"resolver", "--metodo", "regla-falsa", "x-1"});
    EXPECT_EQ(sameLimits.status, 1);
    EXPECT_NE(sameLimits.out.find("\nLos límites no pueden ser los mismos\n"), std::string::npos);

    // The start defaults to 0, where the derivative 2x of x^2-4 is zero, so Newton's step would
    // divide by zero. The message must name that point and the remedy.
    const Result flat = RunCli({"resolver", "--metodo", "newton", "x^2-4"});
    EXPECT_EQ(flat.status, 1);
    EXPECT_NE(flat.out.find(" No fue posible evaluar en un punto!\n Intente otro intervalo o "
                            "valor inicial.\n f'(x) = 0 en x = 0: la tangente es horizontal y "
                            "no corta el eje; pruebe otro valor inicial a.\n"),
              std::string::npos);

    // With f(x) = x the iteration is g(x) = 2x, which doubles from 1. Row 36 holds 2^36 =
    // 68719476736, shown with ten significant digits as 68719476740, and each step changes the
    // value by half of the new one, hence 50 %.
    const Result away = RunCli({"resolver", "--metodo", "punto-fijo", "-a", "1", "x"});
    EXPECT_EQ(away.status, 1);
    EXPECT_NE(away.out.find("\n36\t68719476740\t~50\n -- No se encontro la raiz --\n Los valores "
                            "crecen sin límite desde la fila 37: el punto fijo itera g(x) = x + "
                            "f(x), que converge solo donde |g'(x)| < 1.\n"),
              std::string::npos)
        << away.out;

    // The tolerance is refused before the run, with no table.
    for (const char* tolerance : {"0", "-1", "nan"}) {
        // This function converges from 1, since g(x) = x + (2-x)/3 has slope 2/3, so the tolerance
        // is the only reason to refuse. The status is 1 rather than 2: these values parse as
        // numbers, even nan, and the method turns them down on standard output.
        const Result refused = RunCli({"resolver", "--metodo", "punto-fijo", "-a", "1",
                                       "--tolerancia", tolerance, "(2-x)/3"});
        EXPECT_EQ(refused.status, 1);
        EXPECT_EQ(refused.out, std::string(tolerance) == "nan"
                                   ? " La tolerancia no es un número válido.\n"
                                   : " La tolerancia (en %) debe ser mayor que 0: pruebe con "
                                     "0.0001.\n");
    }
}

// The lines of a text, each without its line end.
std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    // Only text closed by a line break counts: "a\nb\n" gives two lines, but "a\nb" gives one. A
    // missing final line break therefore shows up as a wrong line count.
    for (std::size_t end; (end = text.find('\n', start)) != std::string::npos; start = end + 1)
        lines.push_back(text.substr(start, end - start));
    return lines;
}

// In each unit, f' is the slope of f as evaluated, and reads back as text.
TEST(CliProgram, DerivarPrintsTextThatEvaluarReadsBack) {
    // One degree in radians, the chain-rule factor that a derivative taken with respect to degrees
    // carries.
    const double degree = M_PI / 180;
    // The expected slope at 2 is 3*2^2 - 2 = 10 plus the derivative of the sine, which is cos 2 in
    // radians but (pi/180)*cos(2 degrees) in degrees. A derivative printed without that factor
    // would pass in radians and fail in degrees.
    const struct {
        std::vector<std::string> flags;
        const char* unitLine;
        double slopeAt2;
    } units[] = {
        {{}, "Ángulos en grados.", 12 - 2 + degree * std::cos(2 * degree)},
        {{"--radianes"}, "Ángulos en radianes.", 12 - 2 + std::cos(2.0)},
    };
    for (const auto& unit : units) {
        SCOPED_TRACE(unit.unitLine);
        std::vector<std::string> args{"derivar"};
        args.insert(args.end(), unit.flags.begin(), unit.flags.end());
        args.push_back("x^3-2x+sen x");
        const Result derived = RunCli(args);
        ASSERT_EQ(derived.status, 0);
        const std::vector<std::string> lines = Lines(derived.out);
        // Fatal, because the lines are indexed and cut below.
        ASSERT_EQ(lines.size(), 3u) << derived.out;
        ASSERT_EQ(lines[0].rfind("f(x) = ", 0), 0u);
        ASSERT_EQ(lines[1].rfind("f'(x) = ", 0), 0u);
        EXPECT_EQ(lines[2], unit.unitLine);
        std::vector<std::string> evaluate{"evaluar"};
        evaluate.insert(evaluate.end(), unit.flags.begin(), unit.flags.end());
        // The prefix "f'(x) = " is eight characters long, so the rest is the bare formula. It is
        // evaluated under the same unit option it was derived with.
        evaluate.insert(evaluate.end(), {lines[1].substr(8), "2"});
        const Result values = RunCli(evaluate);
        EXPECT_EQ(values.status, 0);
        ASSERT_EQ(values.out.rfind("2\t", 0), 0u) << values.out;
        // The number starts after "2\t", and the conversion stops at the tab before the status
        // word.
        EXPECT_NEAR(std::stod(values.out.substr(2)), unit.slopeAt2, 1e-12);
    }
    // 27000 - 60 + 0.5 = 26940.5, with the sine taken in degrees.
    const Result fValues = RunCli({"evaluar", "x^3-2x+sen x", "30"});
    EXPECT_EQ(fValues.out, "30\t26940.5\tok\n");
    // Without angles, no unit line.
    EXPECT_EQ(RunCli({"derivar", "x^2"}).out, "f(x) = x^2\nf'(x) = 2*x\n");

    // Why the function is wrong, in the solver's words, not an internal code.
    const Result invalid = RunCli({"derivar", "x+"});
    // Unlike resolver, which reports a bad function on standard output, derivar leaves that stream
    // empty and explains on standard error, so a script never takes the message for a formula.
    EXPECT_EQ(invalid.status, 1);
    EXPECT_EQ(invalid.out, "");
    EXPECT_EQ(invalid.err,
              "quentar-cli: la función es incorrecta: la función termina en un operador\n");
    EXPECT_EQ(RunCli({"evaluar", "(x", "1"}).err,
              "quentar-cli: la función es incorrecta: los paréntesis no están bien cerrados\n");
}

TEST(CliProgram, EvaluarGivesValueAndStatus) {
    // An undefined point prints 0 as a placeholder, and only the third column tells it from a real
    // zero. The points after it are still evaluated, and -0.5 must be taken as a point, not as an
    // option.
    const Result plain = RunCli({"evaluar", "1/x", "0", "2", "-0.5"});
    EXPECT_EQ(plain.status, 0);
    EXPECT_EQ(plain.out, "0\t0\tindefinida\n2\t0.5\tok\n-0.5\t-2\tok\n");
    EXPECT_EQ(RunCli({"evaluar", "x^0.5", "-4"}).out, "-4\t0\timaginaria\n");
    EXPECT_EQ(RunCli({"evaluar", "--derivada", "x^2", "3"}).out, "3\t6\tok\n");
    // Values are printed with enough digits to show the double itself, so the rounding error of
    // the sine stays visible instead of becoming 0.5.
    EXPECT_EQ(RunCli({"evaluar", "sen x", "30"}).out, "30\t0.49999999999999994\tok\n");
    // The slope of cos x - x at 90 degrees is -pi/180 - 1; in radians cos x = x at 0.739...
    const Result slope = RunCli({"evaluar", "--derivada", "cos(x)-x", "90"});
    EXPECT_NEAR(std::stod(slope.out.substr(3)), -M_PI / 180 - 1, 1e-15) << slope.out;
    EXPECT_EQ(RunCli({"evaluar", "--radianes", "cos(x)-x", "0"}).out, "0\t1\tok\n");
    EXPECT_EQ(RunCli({"evaluar", "--radianes", "--derivada", "cos(x)-x", "0"}).out, "0\t-1\tok\n");
    EXPECT_EQ(RunCli({"evaluar", "x)", "1"}).status, 1);
    // An overflow is a value, but no finite number: never "ok". Like an undefined value it is
    // an answer for that X, so the status stays 0.
    const Result overflow = RunCli({"evaluar", "e^x", "1000", "0", "-1000"});
    EXPECT_EQ(overflow.status, 0);
    EXPECT_EQ(overflow.out, "1000\tinf\tno es un número finito\n0\t1\tok\n-1000\t0\tok\n");
}

TEST(CliProgram, ARangeTooWideIsNamedAsSuch) {
    // Each limit is a finite double, but their distance, 2e308, is above the largest one, about
    // 1.8e308, so the width becomes infinite. Checking the limits one by one would not catch it.
    const Result wide =
        RunCli({"graficar", "-o", "plot.svg", "--desde", "-1e308", "--hasta", "1e308", "x"});
    // This holds in either build; the wording is checked only where drawing is compiled in.
    ExpectUsageError(wide);
#if QUENTAR_CLI_DRAWS
    EXPECT_NE(wide.err.find("el rango es demasiado ancho"), std::string::npos) << wide.err;
#endif
}

TEST(CliProgram, OutputThatCannotBeWrittenIsAFailureSaidInSpanish) {
    for (const char* command : {"resolver -a 1 x-1", "--ayuda", "derivar x^2"}) {
        SCOPED_TRACE(command);
        // The order of the redirections matters: standard error first joins the pipe, then
        // standard output alone moves to /dev/full, where writes fail for lack of space. Reversed,
        // both would go to the device and the pipe would stay empty. The command is not quoted, so
        // the shell splits it into arguments.
        const std::string line = Quote(QUENTAR_CLI_PATH) + " " + command + " 2>&1 >/dev/full";
        FILE* pipe = ::popen(line.c_str(), "r");
        ASSERT_NE(pipe, nullptr);
        std::string err;
        char chunk[256];
        // Reads until the program closes its end, before pclose waits for it and returns the raw
        // wait status.
        while (const std::size_t n = std::fread(chunk, 1, sizeof chunk, pipe))
            err.append(chunk, n);
        const int raw = ::pclose(pipe);
        EXPECT_EQ(WEXITSTATUS(raw), 1);
        EXPECT_EQ(err,
                  "quentar-cli: no se pudo escribir la salida: no queda espacio en el disco\n");
    }
}

TEST(CliProgram, AjustarPrintsThePolynomialText) {
    const Result line = RunCli({"ajustar", "--metodo", "recta"}, "0 1\n1 3\n2 5\n");
    EXPECT_EQ(line.status, 0);
    EXPECT_EQ(line.out, "1+2x\n");
    // Each term is y divided by the product of the x differences: 2/(1-3) = -1 for the first point
    // and 4/(3-1) = 2 for the second. The input also ends its lines with CR LF.
    const Result lagrange = RunCli({"ajustar", "--metodo", "lagrange"}, "1 2\r\n3 4\r\n");
    EXPECT_EQ(lagrange.out, "(x-3)(-1)+(x-1)2\n");
    const Result regression =
        RunCli({"ajustar", "--metodo", "regresion", "--grado", "2"}, "-1 1\n0 0\n1 1\n");
    // The zero constant and linear terms are left out, but a coefficient of 1 is written.
    EXPECT_EQ(regression.out, "1x^2\n");

    // Rounded as on paper, not the 40 decimals of the double nearest each coefficient, and an
    // exponent as a power of ten, since "e" is Euler's number in a function.
    const Result rounded = RunCli({"ajustar", "--metodo", "recta"}, "0 0.1\n1 1.7\n2 3.3\n3 4.9\n");
    EXPECT_EQ(rounded.out, "0.1+1.6x\n");
    // The point with y = 0 contributes no term. The text must survive being read back: at x = 2 it
    // gives 2 * -2.5e11 = -500000000000.
    const Result huge = RunCli({"ajustar", "--metodo", "lagrange"}, "0 0\n1 -2.5e11\n");
    EXPECT_EQ(huge.out, "(x-0)((-2.5*10^(11)))\n");
    const Result back = RunCli({"evaluar", "(x-0)((-2.5*10^(11)))", "2"});
    EXPECT_EQ(back.out, "2\t-500000000000\tok\n");

    // Every y zero: the polynomial through the points is 0.
    const Result allZero = RunCli({"ajustar", "--metodo", "lagrange"}, "1 0\n2 0\n");
    EXPECT_EQ(allZero.status, 0);
    EXPECT_EQ(allZero.out, "0\n");
    // Two points on a vertical line are readable input without an answer, so the status is 1 and
    // no formula is printed.
    const Result vertical = RunCli({"ajustar", "--metodo", "recta"}, "2 1\n2 3\n");
    EXPECT_EQ(vertical.status, 1);
    EXPECT_EQ(vertical.out, "");
    EXPECT_EQ(vertical.err,
              "quentar-cli: La recta necesita al menos dos puntos con x distintas.\n");
    const Result repeated = RunCli({"ajustar", "--metodo", "lagrange"}, "1 2\n1 3\n");
    EXPECT_EQ(repeated.status, 1);
    EXPECT_NE(repeated.err.find("misma x"), std::string::npos) << repeated.err;

    const Result malformed = RunCli({"ajustar", "--metodo", "recta"}, "0 1\n\n1 tres\n");
    ExpectUsageError(malformed);
    EXPECT_NE(malformed.err.find("línea 3"), std::string::npos) << malformed.err;
    ExpectUsageError(RunCli({"ajustar", "--metodo", "recta"}, "0\n1\n"));
}

// ajustar reads the fitting window's own data file, and refuses, as the window does, a point
// without its x or y, naming the row.
TEST(CliProgram, AjustarReadsTheWindowsDataFiles) {
    for (const char* file : {"x,y\r\n0,1\r\n1,3\r\n2,5\r\n", "\xEF\xBB\xBFx;y\n0;1\n1;3\n2;5\n",
                             "\"x\"\t\"y\"\n0\t1,0\n1\t3,0\n2\t5,0\n"}) {
        const Result line = RunCli({"ajustar", "--metodo", "Recta"}, file);
        EXPECT_EQ(line.status, 0) << file << line.err;
        EXPECT_EQ(line.out, "1+2x\n") << file;
    }
    // The empty field parses as an empty cell, so this is a refused point with status 1, not a
    // usage error.
    const Result missingY = RunCli({"ajustar", "--metodo", "recta"}, "0,1\n1,\n2,5\n");
    EXPECT_EQ(missingY.status, 1);
    EXPECT_NE(missingY.err.find("fila 2"), std::string::npos) << missingY.err;
    const Result blankRow = RunCli({"ajustar", "--metodo", "recta"}, "0 1\n\n2 5\n");
    EXPECT_EQ(blankRow.status, 1);
    EXPECT_NE(blankRow.err.find("fila 2 está vacía"), std::string::npos) << blankRow.err;
    // More columns: the points are the first two, and it is said.
    const Result wide = RunCli({"ajustar", "--metodo", "regresión"}, "0,1,9\n1,3,9\n2,5,9\n");
    EXPECT_EQ(wide.status, 0);
    EXPECT_EQ(wide.out, "1+2x\n");
    // The notice goes to standard error, which keeps the formula alone on standard output.
    EXPECT_EQ(wide.err, "quentar-cli: se toman x de la columna 1 e y de la columna 2; la otra "
                        "columna no se usa\n");
}

TEST(CliProgram, MethodNamesWithOrWithoutAccents) {
    // The capital Ó takes more than one byte in UTF-8, so lowercasing ASCII letters alone would
    // not make these spellings equal.
    for (const char* name : {"biseccion", "bisección", "BISECCIÓN", "Bisección"}) {
        const Result run = RunCli({"resolver", "--metodo", name, "-a", "0", "-b", "2", "x^2-2"});
        EXPECT_EQ(run.status, 0) << name << run.err;
    }
    EXPECT_EQ(RunCli({"matriz", "--metodo", "Gauss-Jordan"}, "0 2 4\n1 0 3\n").out,
              "1\t0\t3\n0\t1\t2\n");
}

TEST(CliProgram, MatrizPrintsTheTableAsTheGridShowsIt) {
    // Halving the first row and subtracting it leaves 0 2.5 7.5. Back substitution gives 7.5/2.5 =
    // 3 and (5-3)/2 = 1, and the solution is appended as a last column.
    const Result gauss = RunCli({"matriz", "--metodo", "gauss"}, "2 1 5\n1 3 10\n");
    EXPECT_EQ(gauss.status, 0);
    EXPECT_EQ(gauss.out, "2\t1\t5\t1\n0\t2.5\t7.5\t3\n");
    // The result is the identity followed by the inverse, here 1/2 and 1/4 on the diagonal,
    // written without a leading zero.
    EXPECT_EQ(RunCli({"matriz", "--metodo", "inversa"}, "2 0\n0 4\n").out,
              "1\t0\t.5\t0\n0\t1\t0\t.25\n");
    // The first pivot is 0, so the rows have to be exchanged before elimination can start.
    EXPECT_EQ(RunCli({"matriz", "--metodo", "gauss-jordan"}, "0 2 4\n1 0 3\n").out,
              "1\t0\t3\n0\t1\t2\n");
    // Rows are taken as given: a typed zero row is part of the table.
    EXPECT_EQ(RunCli({"matriz", "--metodo", "reescribir"}, "1.50 2\n0 0\n").out, "1.5\t2\n0\t0\n");
    const Result zeros = RunCli({"matriz", "--metodo", "gauss"}, "0 0\n");
    EXPECT_EQ(zeros.status, 1); // 0x = 0 is singular, not an empty table
    EXPECT_NE(zeros.err.find("singular"), std::string::npos) << zeros.err;

    const Result empty = RunCli({"matriz", "--metodo", "gauss"}, "\n \n");
    EXPECT_EQ(empty.status, 1);
    EXPECT_EQ(empty.out, "");
    std::string big;
    // Builds fifty rows of at most two cells, far from the square matrix an inverse needs.
    for (int r = 0; r < 50; ++r)
        big += std::string(r == 0 ? "" : "0 ") + "1\n";
    EXPECT_EQ(RunCli({"matriz", "--metodo", "inversa"}, big).status, 1);
    // A singular system: the table the method left, and why it is no solution.
    const Result singular = RunCli({"matriz", "--metodo", "inversa"}, "1 2\n2 4\n");
    EXPECT_EQ(singular.status, 1);
    EXPECT_EQ(std::count(singular.out.begin(), singular.out.end(), '\n'), 2);
    EXPECT_NE(singular.err.find("singular"), std::string::npos) << singular.err;
    const Result badCell = RunCli({"matriz", "--metodo", "gauss"}, "1 2\n3 x\n");
    ExpectUsageError(badCell);
    EXPECT_NE(badCell.err.find("línea 2"), std::string::npos);
}
