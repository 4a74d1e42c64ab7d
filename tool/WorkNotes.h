#pragma once
// What the student is told about the work a window keeps, in our own Spanish words with the file
// named (print/FileErrorText.h gives the reasons). No Qt.

#include <string>
#include <string_view>

// Why a kept file was not read: its contents make no sense, or it could not be opened.
std::string WorkDamagedText(std::string_view fileName);
std::string WorkUnreadableText(std::string_view fileName, int errnum);

// The file was set aside at `asidePath`: the reason, then where it is.
std::string WorkSetAsideNote(std::string_view why, std::string_view asidePath);
// The file could not be set aside (the rename failed with `errnum`).
std::string WorkNotSetAsideNote(std::string_view why, int errnum);

// A write failed: said while the window is open, and when it fails as the window closes.
std::string WorkUnwritableNote(std::string_view fileName, int errnum);
std::string WorkLostOnClosingNote(std::string_view fileName, int errnum);
