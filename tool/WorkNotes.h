#pragma once
// What the student is told about the work a window keeps, in our own Spanish words with the file
// named (print/FileErrorText.h gives the reasons). No Qt.

#include <string>
#include <string_view>

// Why a kept file was not read, to begin a note: its contents make no sense ("ajuste.txt estaba
// dañado"), or it could not be opened. Notes name files without their folder, so that they
// stay short enough to read at a glance; the folder is the user's data folder.
std::string WorkDamagedText(std::string_view fileName);
std::string WorkUnreadableText(std::string_view fileName, int errnum);

// The file was set aside as `asideName`, beside it.
std::string WorkSetAsideNote(std::string_view why, std::string_view asideName);
// The file could not be set aside (the rename failed with `errnum`).
std::string WorkNotSetAsideNote(std::string_view why, int errnum);

// A write failed: said while the window is open, and when it fails as the window closes.
std::string WorkUnwritableNote(std::string_view fileName, int errnum);
std::string WorkLostOnClosingNote(std::string_view fileName, int errnum);
