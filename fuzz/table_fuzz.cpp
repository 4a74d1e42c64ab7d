// Any bytes as quentar-cli's table input, repeated without end or a given number of times, or
// cut by a failing read: the reader takes no more than its byte budget however long the input,
// fills at most the grid's 99 x 99 cells, and ends with a table, a usage error, a refusal beyond
// a budget or a read error. The first byte picks the form (see below), the rest is repeated.

#include "cli/Budget.h"
#include "cli/CommandLine.h"
#include "cli/TableInput.h"

#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <istream>
#include <streambuf>
#include <string>

namespace {

// The pattern over and over, `times` times or without end (times 0), or failing as a disk does
// once `failAfter` bytes were handed out (0: never). Counts the bytes it hands out.
class RepeatedInput : public std::streambuf {
  public:
    RepeatedInput(std::string pattern, std::size_t times, std::size_t failAfter)
        : pattern_(std::move(pattern)), left_(times), endless_(times == 0), failAfter_(failAfter) {}

    std::size_t given = 0;

  protected:
    int_type underflow() override {
        if (pattern_.empty() || (!endless_ && left_ == 0))
            return traits_type::eof();
        if (failAfter_ != 0 && given >= failAfter_) {
            errno = EIO;
            throw std::ios_base::failure("read");
        }
        if (!endless_)
            --left_;
        given += pattern_.size();
        setg(pattern_.data(), pattern_.data(), pattern_.data() + pattern_.size());
        return traits_type::to_int_type(pattern_[0]);
    }

  private:
    std::string pattern_;
    std::size_t left_;
    bool endless_;
    std::size_t failAfter_;
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 2)
        return 0;
    // Bits of the first byte: 0-1 how often the rest comes (0 without end, 1 once, 2 a thousand
    // times, 3 a million times), 2 unused, 3 a read
    // that fails after 64 KB.
    const unsigned form = data[0];
    static constexpr std::size_t kTimes[] = {0, 1, 1000, 1'000'000};
    const std::string pattern(reinterpret_cast<const char*>(data) + 1, size - 1);
    RepeatedInput input(pattern, kTimes[form & 3], (form & 8) ? 64 * 1024 : 0);
    std::istream in(&input);
    DataMatrix table;
    try {
        ReadTable(in, table);
    } catch (const UsageError&) {
    } catch (const TooLarge&) {
    } catch (const InputError&) {
    }
    // No more than the budget and the one byte that tells it was exceeded, give or take the
    // last pattern handed out.
    if (input.given > kMaxInputBytes + 1 + pattern.size())
        std::abort();
    if (table.rows > kGridDataCells || table.cols > kGridDataCells)
        std::abort();
    return 0;
}
