/*
 * Loads a window's two pictures and builds its palette from the background. ReadWindowSkin only
 * reports how that went; LoadWindowSkin ends the process on any failure, so it returns only when
 * the skin is complete.
 */
#include "skin/WindowSkin.h"

#include "platform/MessageBox.h"
#include "platform/SkinnedWindow.h"

#include <QFile>
#include <cstdio>
#include <cstdlib>
#include <new>

// Both files are opened before `skin` is touched, so CannotOpen leaves it unchanged. Later
// failures can leave it partly filled, and EndOnSkinFailure clears that.
SkinLoadResult ReadWindowSkin(const std::string& backgroundFile, const std::string& spritesFile,
                              WindowSkin& skin) {
    QFile background(QString::fromStdString(backgroundFile));
    if (!background.open(QIODevice::ReadOnly))
        return SkinLoadResult::CannotOpen;
    QFile sprites(QString::fromStdString(spritesFile));
    if (!sprites.open(QIODevice::ReadOnly))
        return SkinLoadResult::CannotOpen;

    // Both reads are always attempted; the sprite sheet's failure is named first.
    skin.background = LoadSkinDib(background);
    skin.sprites = LoadSkinDib(sprites);
    if (skin.sprites.IsEmpty())
        return SkinLoadResult::SpritesUnreadable;
    if (skin.background.IsEmpty())
        return SkinLoadResult::BackgroundUnreadable;

    try {
        skin.palette = std::make_unique<SkinPalette>();
    } catch (const std::bad_alloc&) {
        skin.background = SkinDib{};
        return SkinLoadResult::NoMemory;
    }
    // A 24-bit background without a colour table loads as a picture but is refused here; the reset
    // then keeps an empty palette from staying in `skin`.
    if (!CreateSkinPalette(skin.background, *skin.palette)) {
        skin.palette.reset();
        return SkinLoadResult::NoPalette;
    }
    return SkinLoadResult::Ok;
}

const char* SkinFailureMessage(SkinLoadResult result) {
    switch (result) {
    case SkinLoadResult::SpritesUnreadable:
        return "No se puede leer un archivo.(3)\nEl programa se cerrara.";
    case SkinLoadResult::BackgroundUnreadable:
        return "No se puede leer un archivo.(4)\nEl programa se cerrara.";
    case SkinLoadResult::NoMemory:
        return "No hay memoria suficiente.\nEl programa se cerrara.";
    case SkinLoadResult::NoPalette:
        return "No existe una paleta.\nEl programa se cerrara.";
    // These two have no text; LoadWindowSkin shows no box for either.
    case SkinLoadResult::Ok:
    case SkinLoadResult::CannotOpen:
        break;
    }
    return "";
}

void LoadWindowSkin(SkinnedWindow& window, WindowSkin& skin, const std::string& backgroundFile,
                    const std::string& spritesFile) {
    const SkinLoadResult result = ReadWindowSkin(backgroundFile, spritesFile, skin);
    if (result == SkinLoadResult::Ok)
        return;
    // A file that cannot be opened ends the program without a message.
    if (result != SkinLoadResult::CannotOpen)
        ShowErrorBox(&window, QString::fromUtf8(SkinFailureMessage(result)));
    EndOnSkinFailure(window, skin);
}

void EndOnSkinFailure(SkinnedWindow& window, WindowSkin& skin) {
    // _Exit runs no destructors, so the skin is released and the notification icon removed by hand
    // first.
    skin.background = SkinDib{};
    skin.sprites = SkinDib{};
    skin.palette.reset();
    window.RemoveNotificationIcon();
    // Qt's objects are still alive inside modal loops: end without running their teardown.
    std::fflush(nullptr);
    // _Exit need not write out buffered output, hence the flush just before it; the exit status 1
    // reports the failure.
    std::_Exit(1);
}
