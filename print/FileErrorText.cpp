#include "print/FileErrorText.h"

#include <cerrno>

std::string FileErrorReason(int errnum) {
    switch (errnum) {
    case ENOSPC:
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
    default:
        return "error del sistema número " + std::to_string(errnum);
    }
}

std::string FileErrorLine(std::string_view what, std::string_view file, int errnum) {
    std::string line(what);
    line += ' ';
    line += file;
    line += ": ";
    line += FileErrorReason(errnum);
    line += '.';
    return line;
}
