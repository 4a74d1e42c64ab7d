/*
 * Turns errno values into Spanish phrases through one switch and joins a phrase with an action and
 * a file name into a sentence. FileErrorLine only looks the reason up and leaves the joining to
 * FileReasonLine, so both kinds of line keep the same form.
 */
#include "print/FileErrorText.h"

#include <cerrno>

std::string FileErrorReason(int errnum) {
    switch (errnum) {
    case ENOSPC:
    // A user's used-up quota reads the same as a full disk.
    case EDQUOT:
        return "no queda espacio en el disco";
    case EACCES:
    case EPERM:
        return "no hay permiso para hacerlo";
    case EROFS:
        return "el disco es de solo lectura";
    case ENOENT:
        return "la carpeta o el archivo no existe";
    case ENOTDIR:
        return "una parte del camino no es una carpeta";
    case EISDIR:
        return "es una carpeta, no un archivo";
    case EEXIST:
        return "ya existe";
    case EBUSY:
    case ETXTBSY:
        return "el archivo está en uso";
    case EMFILE:
    case ENFILE:
        return "hay demasiados archivos abiertos";
    case ENAMETOOLONG:
        return "el nombre es demasiado largo";
    case ELOOP:
        return "el camino da vueltas entre enlaces";
    case EIO:
        return "error de lectura o escritura en el disco";
    case EFBIG:
        return "el archivo es demasiado grande";
    case ENOMEM:
        return "no queda memoria";
    case EXDEV:
        return "el destino está en otro disco";
    case ENXIO:
    case ENODEV:
        return "el dispositivo no está disponible";
    case EINVAL:
        return "el nombre no es válido";
    case EBADF:
        return "el archivo no está abierto";
    case EPIPE:
        return "la tubería se cerró antes de tiempo";
    // On Linux ENOTSUP has this same value, so a second case label for it would not compile.
    case EOPNOTSUPP:
        return "el disco no lo permite";
    case ESTALE:
        return "el archivo de la red ya no está disponible";
    default:
        // Zero lands here too: an errno already cleared gives "error del sistema número 0".
        return "error del sistema número " + std::to_string(errnum);
    }
}

std::string FileErrorLine(std::string_view what, std::string_view file, int errnum) {
    return FileReasonLine(what, file, FileErrorReason(errnum));
}

std::string FileReasonLine(std::string_view what, std::string_view file, std::string_view reason) {
    std::string line(what);
    line += ' ';
    line += file;
    line += ": ";
    line += reason;
    // Added whatever the reason ends with, so a reason that brought its own stop would end in two.
    line += '.';
    return line;
}
