// quentar-cli on adversarial arguments and input, run as a program under a 300 MB address-space
// limit: work beyond a budget ends with one Spanish line naming what was too large, status 1
// and nothing on standard output; hostile bytes end as usage errors; nothing crashes.
#include <gtest/gtest.h>

#include <cstdio>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

struct Result {
    // A child killed by signal 9 gives -9, so a crash never equals an expected status of 0, 1 or
    // 2.
    int status; // exit status, or -signal
    std::string out;
    std::string err;
};

// A file that cannot be opened gives an empty string, not an error.
std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

// Runs the program without a shell, so that a single argument may hold up to 128 KB; its
// standard input is `input`, or the file `from` (a device that never ends, say).
Result RunDirect(const std::vector<std::string>& args, const std::string& input,
                 const char* from = nullptr) {
    // The process id keeps test programs that run side by side apart. Calls within one process
    // share the folder, so they must not overlap.
    const auto dir = std::filesystem::temp_directory_path() /
                     ("quentar-cli-budget-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    // The unnamed stream closes at the end of this statement, so the input is complete before the
    // child opens it.
    std::ofstream(dir / "in", std::ios::binary) << input;
    const std::string in = (dir / "in").string(), out = (dir / "out").string(),
                      err = (dir / "err").string();
    // Holds pointers into args, which must outlive the call to execv. It is filled before the
    // fork, so the child has little left to do but system calls.
    std::vector<char*> argv;
    argv.push_back(const_cast<char*>(QUENTAR_CLI_PATH));
    for (const std::string& arg : args)
        argv.push_back(const_cast<char*>(arg.c_str()));
    argv.push_back(nullptr);

    const pid_t child = ::fork();
    if (child == 0) {
#ifndef __SANITIZE_ADDRESS__
        // 300L << 20 is 314572800 bytes. The limit is set in the child and survives execv, so the
        // test process keeps its own. AddressSanitizer reserves far more address space than this,
        // so its builds go without.
        const rlimit memory{300L << 20, 300L << 20};
        ::setrlimit(RLIMIT_AS, &memory);
#endif
        // Opening a folder read-only succeeds, so the case with "/" reaches the program, which
        // finds out when it reads.
        const int inFd = ::open(from ? from : in.c_str(), O_RDONLY);
        const int outFd = ::open(out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        const int errFd = ::open(err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        ::dup2(inFd, 0);
        ::dup2(outFd, 1);
        ::dup2(errFd, 2);
        ::execv(argv[0], argv.data());
        ::_exit(127);
    }
    int raw = 0;
    ::waitpid(child, &raw, 0);
    // Status 127 means the program could not be started, since the child ends with it when execv
    // returns. Both outputs are read here, before the folder is removed.
    Result result{WIFEXITED(raw) ? WEXITSTATUS(raw) : -WTERMSIG(raw), ReadFile(out), ReadFile(err)};
    std::filesystem::remove_all(dir);
    return result;
}

// Reserves the full length first, as some cases join a million pieces.
std::string Repeat(const std::string& piece, std::size_t times) {
    std::string text;
    text.reserve(piece.size() * times);
    for (std::size_t i = 0; i < times; ++i)
        text += piece;
    return text;
}

// Each piece must open exactly one parenthesis, since one is closed per level: "sen(" with 2
// levels gives sen(sen(x)).
std::string Nested(const std::string& open, std::size_t levels) {
    return Repeat(open, levels) + "x" + std::string(levels, ')');
}

// x^x^...^x, x*x*...*x: `levels` copies of x joined by the operator.
std::string Chain(char op, std::size_t levels) {
    // Needs at least one level, because the unsigned levels - 1 would wrap at 0. '^' with 3 levels
    // gives x^x^x.
    return "x" + Repeat(std::string(1, op) + "x", levels - 1);
}

// A linear congruential generator: the same seed gives the same bytes, so a failure can be
// repeated. The byte comes from bit 16 upwards because the low bits of such a generator repeat
// after short cycles.
std::string Bytes(std::size_t size, unsigned seed) {
    std::string bytes(size, '\0');
    for (char& c : bytes) {
        seed = seed * 1103515245u + 12345u;
        c = static_cast<char>(seed >> 16);
    }
    return bytes;
}

// The numbers run from 0 to 89 and start again, which keeps each argument to two digits at most.
std::vector<std::string> Values(std::size_t count) {
    std::vector<std::string> values;
    for (std::size_t i = 0; i < count; ++i)
        values.push_back(std::to_string(i % 90));
    return values;
}

// Takes head by value, so the caller's list is left as it was.
std::vector<std::string> With(std::vector<std::string> head, const std::vector<std::string>& tail) {
    head.insert(head.end(), tail.begin(), tail.end());
    return head;
}

struct Case {
    const char* name;
    std::vector<std::string> args;
    std::string input;
    int status;
    const char* named;          // what the one-line message must name
    const char* from = nullptr; // standard input from this file instead of `input`
};

void ExpectOneLineNaming(const Result& result, const Case& c) {
    EXPECT_EQ(result.status, c.status) << result.err;
    EXPECT_EQ(result.out, "");
    EXPECT_NE(result.err.find(c.named), std::string::npos) << result.err;
    // Must come before the next check: on an empty text, find gives npos and size() - 1 wraps to
    // the same value, so the two would compare equal.
    ASSERT_FALSE(result.err.empty());
    // The first line break must also be the last character, which rules out a second line.
    EXPECT_EQ(result.err.find('\n'), result.err.size() - 1) << "one line";
    // Some arguments have 131000 characters, so quoting one whole would break this bound.
    EXPECT_LT(result.err.size(), 300u) << "the message quotes no whole argument";
}

TEST(CliBudget, WorkBeyondABudgetIsRefusedByName) {
    // 26000 times 4, plus 1, plus 26000 makes 130001 characters, just below the 131072 bytes Linux
    // takes for one argument.
    const std::string sen26000 = Nested("sen(", 26000); // 130 KB
    // The sizes come in steps, so that different budgets are met. A tower of 40000 x has 79999
    // characters and is too long to read, while one of 4000 has 7999 and fails only on its
    // derivative. In the same way, 4 MB of input is refused for its content and 16 MB for its
    // size.
    const std::vector<Case> cases = {
        {"sen( 26000 veces", {"derivar", sen26000}, "", 1, "función es demasiado larga"},
        {"torre de 40000 x", {"derivar", Chain('^', 40000)}, "", 1, "función es demasiado larga"},
        {"paréntesis 60000", {"evaluar", Nested("(", 60000), "1"}, "", 1, "demasiado larga"},
        {"literal de 128 KB", {"evaluar", std::string(131000, '7'), "1"}, "", 1, "demasiado larga"},
        {"bisección sobre 130 KB",
         {"resolver", "--metodo", "biseccion", sen26000},
         "",
         1,
         "demasiado larga"},
        {"sen( 1600 veces",
         {"derivar", Nested("sen(", 1600)},
         "",
         1,
         "derivada es demasiado grande"},
        {"torre de 4000 x", {"derivar", Chain('^', 4000)}, "", 1, "derivada es demasiado grande"},
        {"producto de 4000 x",
         {"derivar", Chain('*', 4000)},
         "",
         1,
         "derivada es demasiado grande"},
        {"exponenciales anidadas",
         {"evaluar", "--derivada", Nested("e^(", 1300), "1"},
         "",
         1,
         "derivada es demasiado grande"},
        {"Newton con derivada enorme",
         {"resolver", "-a", "1", Nested("cos(", 1600)},
         "",
         1,
         "derivada es demasiado grande"},
        {"50000 valores de X", With({"evaluar", Nested("sen(", 440)}, Values(50000)), "", 1,
         "demasiadas evaluaciones"},
        {"fila de un millón de celdas",
         {"matriz", "--metodo", "gauss"},
         Repeat("1 ", 1'000'000),
         1,
         "más de 99 columnas"},
        {"un millón de puntos",
         {"ajustar", "--metodo", "lagrange"},
         Repeat("1 2\n", 1'000'000),
         1,
         "más de 99 filas"},
        {"4 MB de líneas vacías",
         {"matriz", "--metodo", "inversa"},
         std::string(4'000'000, '\n'),
         1,
         "vacía"},
        {"4 MB de bytes binarios",
         {"matriz", "--metodo", "gauss"},
         Bytes(4'000'000, 7),
         2,
         "no es un texto"},
        {"16 MB de líneas vacías",
         {"matriz", "--metodo", "inversa"},
         std::string(16'000'000, '\n'),
         1,
         "más de 4 MB"},
        {"16 MB de bytes binarios",
         {"ajustar", "--metodo", "recta"},
         Bytes(16'000'000, 7),
         1,
         "más de 4 MB"},
        {"ceros sin fin", {"ajustar", "--metodo", "recta"}, "", 1, "más de 4 MB", "/dev/zero"},
        {"ceros sin fin en matriz",
         {"matriz", "--metodo", "gauss"},
         "",
         1,
         "más de 4 MB",
         "/dev/zero"},
        {"una carpeta como entrada",
         {"matriz", "--metodo", "gauss"},
         "",
         1,
         "no se pudo leer la entrada: es una carpeta",
         "/"},
        {"orden de 128 KB binaria", {Bytes(131000, 3)}, "", 2, "orden desconocida"},
        {"límite de 128 KB",
         {"resolver", "-a", std::string(131000, '1'), "x"},
         "",
         2,
         "no es un número"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Where a case names a file in from, the program reads that file and input is not used.
        ExpectOneLineNaming(RunDirect(c.args, c.input, c.from), c);
    }
}

// The slowest texts of the function field (50 characters) and a long fitted polynomial stay
// far inside every budget.
TEST(CliBudget, TheWindowsTextsAreFarFromTheBudgets) {
    for (const char* text : {"xx^xx^xx^xx^xx^xx^xx^xx^xx^xx^xx^xx^xx^xx^xx^xx^x",
                             "x^x^x^x^x^x^x^x^x^x^x^x^x^x^x^x^x^x^x^x^x^x^x^x^x",
                             "(x^x)^(x^x)^(x^x)^(x^x)^(x^x)^(x^x)^(x^x)^(x^x)^x",
                             "sen(cos(tan(sen(cos(tan(sen(cos(tan(ln(x))))))))))"}) {
        SCOPED_TRACE(text);
        const Result derived = RunDirect({"derivar", text}, "");
        EXPECT_EQ(derived.status, 0) << derived.err;
        EXPECT_EQ(derived.err, "");
        // An empty error text shows that the solver, which starts at 1.5, met no budget either.
        EXPECT_EQ(RunDirect({"resolver", "-a", "1.5", text}, "").err, "");
    }
    // Forty points with rising X, below the 99 rows allowed. Y jumps between -50.5 and 61.5 by a
    // fixed rule: point 1 has 7919 % 113 = 9, so -41.5.
    std::string points;
    for (int i = 0; i < 40; ++i)
        points += std::to_string(i * 0.37) + " " + std::to_string((i * 7919) % 113 - 50.5) + "\n";
    const Result polynomial =
        RunDirect({"ajustar", "--metodo", "regresion", "--grado", "9"}, points);
    // Stops here on a failure, because the next run takes this output as its function.
    ASSERT_EQ(polynomial.status, 0) << polynomial.err;
    ASSERT_GT(polynomial.out.size(), 100u);
    // Drops the last character, the line break, so that the printed polynomial goes back in as an
    // argument.
    const Result fitted = RunDirect(
        {"evaluar", "--derivada", polynomial.out.substr(0, polynomial.out.size() - 1), "0.5"}, "");
    EXPECT_EQ(fitted.status, 0) << fitted.err;
}

} // namespace
