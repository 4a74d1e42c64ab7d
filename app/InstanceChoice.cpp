#include "app/InstanceChoice.h"

#include <cassert>
#include <cstdint>
#include <sys/un.h>

namespace {

// FNV-1a: the same name in every build, so a newer program finds a copy an older one started.
std::uint64_t FolderHash(const std::string& text) {
    std::uint64_t hash = 14695981039346656037ull;
    for (const unsigned char c : text) {
        hash ^= c;
        hash *= 1099511628211ull;
    }
    return hash;
}

// A socket's path fills sun_path with its closing zero.
constexpr std::size_t kLongestSocketPath = sizeof(sockaddr_un{}.sun_path) - 1;

} // namespace

std::string InstanceSocketPath(const std::string& runtimeFolder, const std::string& dataFolder) {
    if (runtimeFolder.empty())
        return {};
    std::uint64_t hash = FolderHash(dataFolder);
    std::string hex(16, '0');
    for (auto digit = hex.rbegin(); digit != hex.rend(); ++digit, hash >>= 4)
        *digit = "0123456789abcdef"[hash & 0xf];
    std::string path = runtimeFolder;
    if (path.back() != '/')
        path += '/';
    path += "quentar-";
    path += hex;
    if (path.size() > kLongestSocketPath)
        return {};
    return path;
}

InstanceChoice::InstanceChoice(bool haveSocket)
    : haveSocket_(haveSocket), next_(haveSocket ? Step::Connect : Step::Lock) {}

bool InstanceChoice::Done() const {
    switch (next_) {
    case Step::Connect:
    case Step::Lock:
    case Step::Listen:
    case Step::ConnectAgain:
        return false;
    default:
        return true;
    }
}

void InstanceChoice::Connected(bool taken) {
    assert(next_ == Step::Connect || next_ == Step::ConnectAgain);
    if (taken)
        next_ = Step::RaiseOther;
    else
        next_ = next_ == Step::Connect ? Step::Lock : Step::KeepApart;
}

void InstanceChoice::Locked(LockResult result) {
    assert(next_ == Step::Lock);
    switch (result) {
    case LockResult::Held:
        next_ = haveSocket_ ? Step::ConnectAgain : Step::KeepApart;
        break;
    case LockResult::Taken:
    // Where no lock can be had (a folder that cannot be written, a file system without locks)
    // the socket alone decides.
    case LockResult::Unavailable:
        next_ = haveSocket_ ? Step::Listen : Step::RunUnserved;
        break;
    }
}

void InstanceChoice::Listened(bool listening) {
    assert(next_ == Step::Listen);
    next_ = listening ? Step::Serve : Step::RunUnserved;
}
