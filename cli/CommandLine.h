#pragma once
// Arguments of one quentar-cli command: its options and the words that follow.

#include <map>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

// A wrong command line; main prints its one-line message and ends with status 2.
class UsageError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

struct Arguments {
    std::map<std::string, std::string> values;
    std::set<std::string> flags;
    std::vector<std::string> words;

    bool Has(const std::string& option) const { return values.count(option) > 0; }
    std::string Value(const std::string& option, const std::string& fallback) const;
};

// Options take a value ("--metodo gauss" or "--metodo=gauss") or are flags. A word that starts
// with a single "-" and is no known option is a word (a function such as -x^2+4, or -2); an
// unknown "--" option is a usage error; "--" ends the options.
Arguments ParseArguments(const std::vector<std::string>& args,
                         const std::set<std::string>& valueOptions,
                         const std::set<std::string>& flagOptions);

// The whole text as one finite number, else a UsageError naming what it was for.
double ParseNumber(const std::string& text, const std::string& what);
// The whole text as an int, else a UsageError.
int ParseInteger(const std::string& text, const std::string& what);

// A word as error messages quote it: its first 40 bytes or so, then "..."; control bytes and
// bytes that are no UTF-8 as "?".
std::string Quoted(const std::string& word);
