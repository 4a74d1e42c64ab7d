#pragma once
// The program's size on screen, for a classroom projector: 100, 150 or 200 per cent of every
// window, skin, font, cursor and hit test alike. Qt's own scaling does it (QT_SCALE_FACTOR):
// the skins are pictures of a fixed size laid out by the pixel, and scaling the whole program
// keeps every layout table and hit test as it is, where scaling each window by hand would
// have to touch them all. The choice is kept in the data folder and read at start, before the
// application exists, which is why choosing another restarts the program.

#include <optional>
#include <string>
#include <string_view>

inline constexpr int kProgramSizes[] = {100, 150, 200};

// "150" or "150%" (blanks around allowed) as a size the program offers; nothing otherwise.
std::optional<int> ParseProgramSize(std::string_view text);

// The size kept in the data folder (QStandardPaths::AppDataLocation, so the application's name
// must be set first); 100 when none is kept. A kept text that is no size says so in one line
// on stderr and counts as 100.
int KeptProgramSize();
// Keeps the size for the next start; false when it could not be written.
bool KeepProgramSize(int percent);

// The size a start asks for with "--tamano=N" among its arguments, if any; an unknown size
// says so in one line on stderr and counts as no option.
std::optional<int> SizeOption(int argc, char** argv);
inline constexpr std::string_view kSizeOption = "--tamano=";

// Sets Qt's scale factor for the application about to be made. At 100 % the environment is
// left as it is, so a user's own QT_SCALE_FACTOR still counts.
void ApplyProgramSize(int percent);
