#pragma once
// Where the program reads its six skin files from.

#include <filesystem>

// The current folder when it holds any of the six skin files (a user's own skins, or an
// incomplete set that must still end the program with its message); otherwise the installed
// data folder, found from the program's own folder, when it exists; otherwise the current folder.
std::filesystem::path ChooseSkinFolder(const std::filesystem::path& current,
                                       const std::filesystem::path& programFolder);

// The installed data folder as seen from the folder that holds the program (bin/ to
// share/quentar/ in every installation prefix).
std::filesystem::path InstalledDataFolder(const std::filesystem::path& programFolder);

bool HoldsAnySkinFile(const std::filesystem::path& folder);
