/*
 * Decides from what is on disk where the skins are read from, and leaves moving there to the
 * caller.
 */
#include "app/SkinFolder.h"

#include "layout/FitSkinLayout.h"
#include "layout/MainSkinLayout.h"
#include "layout/SolverSkinLayout.h"

#include <system_error>

#ifndef QUENTAR_DATA_FROM_BIN
#define QUENTAR_DATA_FROM_BIN "../share/quentar"
#endif

namespace fs = std::filesystem;

bool HoldsAnySkinFile(const fs::path& folder) {
    for (const char* name :
         {MainSkin::kBackgroundFile, MainSkin::kBarsFile, SolverSkin::kBackgroundFile,
          SolverSkin::kBarsFile, FitSkin::kBackgroundFile, FitSkin::kBarsFile}) {
        // With an error code, a path that cannot be examined counts as absent instead of throwing.
        std::error_code error;
        if (fs::exists(folder / name, error))
            return true;
    }
    return false;
}

fs::path InstalledDataFolder(const fs::path& programFolder) {
    // Worked out on the text alone: with the default setting /usr/bin gives /usr/share/quentar,
    // whether or not that exists.
    return (programFolder / QUENTAR_DATA_FROM_BIN).lexically_normal();
}

fs::path ChooseSkinFolder(const fs::path& current, const fs::path& programFolder) {
    if (HoldsAnySkinFile(current))
        return current;
    const fs::path data = InstalledDataFolder(programFolder);
    std::error_code error;
    return fs::is_directory(data, error) ? data : current;
}
