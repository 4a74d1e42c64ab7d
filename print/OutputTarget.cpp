/*
 * Decides, without opening or creating anything, which file a save would write or why it must not.
 * The path is first inspected without following links; a missing name, a link and an existing file
 * then each take their own route. A result carries either a file or a refusal, so the refusal has
 * to be tested before the file is used.
 */
#include "print/OutputTarget.h"

#include "print/FileErrorText.h"

#include <cerrno>
#include <filesystem>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>

namespace {

// What a file that is no regular file is, as a Spanish noun with its article.
std::string KindOf(mode_t mode) {
    if (S_ISDIR(mode))
        return "una carpeta";
    if (S_ISCHR(mode) || S_ISBLK(mode))
        return "un dispositivo";
    if (S_ISFIFO(mode))
        return "una tubería";
    if (S_ISSOCK(mode))
        return "un socket";
    return "un archivo especial";
}

OutputTarget Refused(std::string reason) {
    OutputTarget target;
    target.refusal = std::move(reason);
    return target;
}

// A name not yet taken: its folder must be there to write into.
OutputTarget NewFile(const std::string& path) {
    // A bare name such as "plot.svg" has no parent path, so the current folder is checked instead.
    std::filesystem::path folder = std::filesystem::path(path).parent_path();
    if (folder.empty())
        folder = ".";
    struct stat info {};
    if (::stat(folder.c_str(), &info) != 0)
        return Refused(errno == ENOENT ? "la carpeta no existe" : FileErrorReason(errno));
    if (!S_ISDIR(info.st_mode))
        return Refused(FileErrorReason(ENOTDIR));
    OutputTarget target;
    target.file = path;
    return target;
}

// The text a link holds, for a message about a link that leads nowhere.
std::string LinkText(const std::string& path) {
    std::error_code error;
    // If the link cannot be read, the message falls back to the link's own path.
    const std::filesystem::path text = std::filesystem::read_symlink(path, error);
    return error ? path : text.string();
}

OutputTarget ThroughLink(const std::string& path) {
    struct stat info {};
    // This stat follows the link, so ENOENT means its target is missing, not the link itself.
    if (::stat(path.c_str(), &info) != 0) {
        if (errno == ENOENT)
            return Refused("es un enlace a " + LinkText(path) + ", que no existe");
        return Refused(FileErrorReason(errno));
    }
    std::error_code error;
    // Follows a chain of links to its end, so the file named is the last target and not another
    // link.
    const std::filesystem::path resolved = std::filesystem::canonical(path, error);
    if (error)
        return Refused(FileErrorReason(error.value()));
    if (!S_ISREG(info.st_mode))
        return Refused("es un enlace a " + resolved.string() + ", que es " + KindOf(info.st_mode) +
                       ", no un archivo");
    OutputTarget target;
    target.file = resolved.string();
    target.exists = true;
    return target;
}

} // namespace

OutputTarget CheckOutputTarget(const std::string& path) {
    if (path.empty())
        return Refused("falta el nombre del archivo");
    struct stat own {};
    // With stat instead of lstat, a link leading nowhere would pass for a free name and reach
    // NewFile.
    if (::lstat(path.c_str(), &own) != 0)
        return errno == ENOENT ? NewFile(path) : Refused(FileErrorReason(errno));
    if (S_ISLNK(own.st_mode))
        return ThroughLink(path);
    if (!S_ISREG(own.st_mode))
        return Refused("es " + KindOf(own.st_mode) + ", no un archivo");
    OutputTarget target;
    target.file = path;
    target.exists = true;
    return target;
}
