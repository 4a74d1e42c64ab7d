#pragma once
// The built quentar-cli run through the shell on a whole command line.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

struct Result {
    int status;
    std::string out;
    std::string err;
};

inline std::string Quote(const std::string& arg) {
    std::string quoted = "'";
    for (char c : arg)
        quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return quoted + "'";
}

inline std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream file(path);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

// Runs the program with the arguments and standard input through the shell.
inline Result RunCli(const std::vector<std::string>& args, const std::string& input = "") {
    const auto dir =
        std::filesystem::temp_directory_path() / ("quentar-cli-test-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    std::ofstream(dir / "in") << input;
    std::string command = Quote(QUENTAR_CLI_PATH);
    for (const std::string& arg : args)
        command += " " + Quote(arg);
    command += " <" + Quote((dir / "in").string()) + " >" + Quote((dir / "out").string()) + " 2>" +
               Quote((dir / "err").string());
    const int raw = std::system(command.c_str());
    Result result{WIFEXITED(raw) ? WEXITSTATUS(raw) : -1, ReadFile(dir / "out"),
                  ReadFile(dir / "err")};
    std::filesystem::remove_all(dir);
    return result;
}

// A usage error: status 2, nothing on standard output, one line on standard error.
inline void ExpectUsageError(const Result& result) {
    EXPECT_EQ(result.status, 2);
    EXPECT_EQ(result.out, "");
    ASSERT_FALSE(result.err.empty());
    EXPECT_EQ(result.err.find('\n'), result.err.size() - 1) << result.err;
}
