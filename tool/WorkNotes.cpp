/*
 * Builds the notes by joining strings: the damaged and unreadable texts are clauses without a full
 * stop, made to be passed as `why` to the two set-aside notes, which finish the sentence, while
 * the write failures start from a whole FileErrorLine.
 */
#include "tool/WorkNotes.h"

#include "print/FileErrorText.h"

std::string WorkDamagedText(std::string_view fileName) {
    return std::string(fileName) + " estaba dañado";
}

std::string WorkUnreadableText(std::string_view fileName, int errnum) {
    return "No se pudo leer " + std::string(fileName) + " (" + FileErrorReason(errnum) + ")";
}

// With "ajuste.txt estaba dañado" and "ajuste.txt.bak" this gives "ajuste.txt estaba dañado; queda
// aparte como ajuste.txt.bak y la ventana empieza vacía."
std::string WorkSetAsideNote(std::string_view why, std::string_view asideName) {
    return std::string(why) + "; queda aparte como " + std::string(asideName) +
           " y la ventana empieza vacía.";
}

std::string WorkNotSetAsideNote(std::string_view why, int errnum) {
    return std::string(why) + " y no se pudo apartar (" + FileErrorReason(errnum) +
           "); la ventana empieza vacía.";
}

std::string WorkUnwritableNote(std::string_view fileName, int errnum) {
    return FileErrorLine("No se puede guardar el trabajo en", fileName, errnum);
}

std::string WorkLostOnClosingNote(std::string_view fileName, int errnum) {
    return FileErrorLine("No se pudo guardar el trabajo en", fileName, errnum) +
           " Los cambios sin guardar se pierden al cerrar la ventana.";
}
