#include "tool/WorkNotes.h"

#include "print/FileErrorText.h"

std::string WorkDamagedText(std::string_view fileName) {
    return "El trabajo guardado en " + std::string(fileName) + " estaba dañado.";
}

std::string WorkUnreadableText(std::string_view fileName, int errnum) {
    return FileErrorLine("No se pudo leer el trabajo guardado en", fileName, errnum);
}

std::string WorkSetAsideNote(std::string_view why, std::string_view asidePath) {
    return std::string(why) + " Queda aparte en " + std::string(asidePath) +
           " y la ventana empieza vacía.";
}

std::string WorkNotSetAsideNote(std::string_view why, int errnum) {
    return std::string(why) + " No se pudo apartar (" + FileErrorReason(errnum) +
           ") y la ventana empieza vacía.";
}

std::string WorkUnwritableNote(std::string_view fileName, int errnum) {
    return FileErrorLine("No se puede guardar el trabajo en", fileName, errnum) +
           " Se guardará en cuanto se pueda.";
}

std::string WorkLostOnClosingNote(std::string_view fileName, int errnum) {
    return FileErrorLine("No se pudo guardar el trabajo en", fileName, errnum) +
           " Los cambios sin guardar se pierden al cerrar la ventana.";
}
