#include "print/WholeFile.h"

#include "print/FileErrorText.h"
#include "print/OutputTarget.h"

#include <cerrno>
#include <chrono>
#include <cstdint>
#include <fcntl.h>
#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The new file beside the target: closed, and removed unless it became the target.
class TemporaryFile {
  public:
    TemporaryFile() = default;
    TemporaryFile(const TemporaryFile&) = delete;
    TemporaryFile& operator=(const TemporaryFile&) = delete;
    ~TemporaryFile() {
        Close();
        if (!path_.empty())
            ::unlink(path_.c_str());
    }

    // Creates a file of a new name in the folder; errno tells why not.
    bool Create(const std::filesystem::path& folder, mode_t mode) {
        // Names from the clock and the process, tried until one is free.
        std::uint64_t state = static_cast<std::uint64_t>(
                                  std::chrono::steady_clock::now().time_since_epoch().count()) ^
                              (static_cast<std::uint64_t>(::getpid()) << 32);
        constexpr int kAttempts = 100;
        for (int attempt = 0; attempt < kAttempts; ++attempt) {
            state = state * 6364136223846793005u + 1442695040888963407u;
            const std::string name = ".quentar-" + std::to_string(state >> 24) + ".tmp";
            const std::string path = (folder / name).string();
            fd_ = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
            if (fd_ >= 0) {
                path_ = path;
                return true;
            }
            if (errno != EEXIST)
                return false;
        }
        return false;
    }

    // Every byte, through short writes and interruptions; errno tells why not.
    bool Write(std::string_view bytes) const {
        while (!bytes.empty()) {
            const ssize_t written = ::write(fd_, bytes.data(), bytes.size());
            if (written < 0) {
                if (errno == EINTR)
                    continue;
                return false;
            }
            bytes.remove_prefix(static_cast<std::size_t>(written));
        }
        return true;
    }

    int Descriptor() const { return fd_; }

    bool Close() {
        if (fd_ < 0)
            return true;
        const int result = ::close(fd_);
        fd_ = -1;
        return result == 0;
    }

    // Renames the file over the target, which it then is.
    bool RenameOver(const std::string& target) {
        if (::rename(path_.c_str(), target.c_str()) != 0)
            return false;
        path_.clear();
        return true;
    }

  private:
    int fd_ = -1;
    std::string path_;
};

} // namespace

std::string WriteWholeFile(const std::string& path, std::string_view bytes) {
    const OutputTarget target = CheckOutputTarget(path);
    if (!target.refusal.empty())
        return target.refusal;
    struct stat old {};
    if (target.exists) {
        // A file marked read-only is kept, though its folder would let it be replaced.
        if (::access(target.file.c_str(), W_OK) != 0)
            return errno == EACCES ? "no hay permiso para escribir en el archivo"
                                   : FileErrorReason(errno);
        if (::stat(target.file.c_str(), &old) != 0)
            return FileErrorReason(errno);
    }
    std::filesystem::path folder = std::filesystem::path(target.file).parent_path();
    if (folder.empty())
        folder = ".";
    // A new file gets the usual permissions (the process's mask applies); a replaced one keeps
    // its own, set once it is written.
    TemporaryFile file;
    if (!file.Create(folder, target.exists ? 0600 : 0666))
        return errno == EACCES ? "no hay permiso para escribir en la carpeta"
                               : FileErrorReason(errno);
    if (!file.Write(bytes))
        return FileErrorReason(errno);
    if (target.exists)
        ::fchmod(file.Descriptor(), old.st_mode & 07777);
    // On the disk before the rename, so that a crash leaves the old file or the new one.
    if (::fsync(file.Descriptor()) != 0 && errno != EINVAL)
        return FileErrorReason(errno);
    if (!file.Close())
        return FileErrorReason(errno);
    // Whatever took the name since the check must still be a regular file, or nothing.
    struct stat now {};
    if (::lstat(target.file.c_str(), &now) == 0 && !S_ISREG(now.st_mode)) {
        const std::string refusal = CheckOutputTarget(path).refusal;
        return refusal.empty() ? "el archivo cambió mientras se guardaba" : refusal;
    }
    if (!file.RenameOver(target.file))
        return FileErrorReason(errno);
    return {};
}
