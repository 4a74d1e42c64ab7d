#pragma once
// A save written whole or not at all: the bytes go to a new file beside the target, which is then
// renamed over it, so a failure leaves no partial file and whatever was there before stays. The
// target is checked first (print/OutputTarget.h): a link is followed only onto a regular file,
// and a file marked read-only is not replaced. No Qt.

#include <string>
#include <string_view>

// Empty when written; otherwise why not, as a Spanish phrase to follow the file's name ("no queda
// espacio en el disco", "es una tubería, no un archivo").
std::string WriteWholeFile(const std::string& path, std::string_view bytes);
