#pragma once

#include "skin/SkinDib.h"
#include "skin/SkinPalette.h"

#include <memory>
#include <string>

class SkinnedWindow;

// What each window owns for its look.
struct WindowSkin {
    SkinDib background;
    SkinDib sprites;
    std::unique_ptr<SkinPalette> palette;
};

enum class SkinLoadResult {
    Ok,
    CannotOpen,           // ends silently
    SpritesUnreadable,    // message (3)
    BackgroundUnreadable, // message (4)
    NoMemory,
    NoPalette,
};

// The start-up sequence without its ending: opens both files, reads both, builds the palette.
SkinLoadResult ReadWindowSkin(const std::string& backgroundFile, const std::string& spritesFile,
                              WindowSkin& skin);
// The message shown for a result; empty for Ok and CannotOpen.
const char* SkinFailureMessage(SkinLoadResult result);

// Run by each window while it initialises: fills `skin`, or shows the failure's message box
// and ends the program through EndOnSkinFailure.
void LoadWindowSkin(SkinnedWindow& window, WindowSkin& skin, const std::string& backgroundFile,
                    const std::string& spritesFile);

// Releases the window's skin, removes the notification-area icon and ends the process with
// exit status 1. Does not return.
[[noreturn]] void EndOnSkinFailure(SkinnedWindow& window, WindowSkin& skin);
