#pragma once
// A failed file operation told in the program's own Spanish words, never the C library's
// English: "No se pudo guardar datos.csv: no queda espacio en el disco." No Qt.

#include <string>
#include <string_view>

// The reason for an errno value, as a short Spanish phrase without a final stop ("no queda
// espacio en el disco"). Unknown values give a general phrase that still names the number.
std::string FileErrorReason(int errnum);

// "<what> <file>: <reason>." with the file's name as given, e.g.
// FileErrorLine("No se pudo guardar", "datos.csv", ENOSPC).
std::string FileErrorLine(std::string_view what, std::string_view file, int errnum);

// The same line for a reason already in words, such as a refusal before anything was written
// ("es un dispositivo, no un archivo").
std::string FileReasonLine(std::string_view what, std::string_view file, std::string_view reason);
