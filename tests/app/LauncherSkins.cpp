/*
 * Makes launcher pictures in which each part has one flat palette colour, so a pixel tells a test
 * which picture was drawn there. Building a LauncherSkinFolder writes the background and the
 * sprite sheet, copies the tools' skins and makes the folder current; destroying it restores the
 * earlier one. The colour functions read the same palette as the files, so tests need no fixed
 * values.
 */
#include "LauncherSkins.h"

#include "layout/MainSkinLayout.h"

#include <QDir>
#include <QFile>
#include <cstdint>
#include <functional>
#include <stdexcept>
#include <vector>

namespace {

// Palette indices of the test pictures.
constexpr int kBackgroundIndex = 1;
constexpr int kTitleActiveIndex = 2;
constexpr int kTitleInactiveIndex = 3;
// Starts at 10 to stay clear of the indices above. With three per button, Look's values must lie
// within 0 to 2, or neighbouring buttons would share a colour.
int ButtonIndex(int button, Look look) {
    return 10 + 3 * button + static_cast<int>(look);
}

// Since 9 is odd, the red part alone differs for each index from 0 to 255. Index 2 gives red 18,
// green 245, blue 62.
QRgb PaletteColour(int index) {
    return qRgb(index * 9 % 256, 255 - index * 5 % 256, index * 31 % 256);
}

// Low byte first, as BMP files need, whatever the machine's own order.
void Put16(std::vector<std::uint8_t>& out, unsigned value) {
    out.push_back(value & 0xFF);
    out.push_back((value >> 8) & 0xFF);
}
void Put32(std::vector<std::uint8_t>& out, unsigned value) {
    Put16(out, value & 0xFFFF);
    Put16(out, value >> 16);
}

// An 8-bit palette file with a 40-byte header and bottom-up rows.
void WriteBmp(const QString& path, int width, int height, const std::function<int(int, int)>& at) {
    // BMP rows are padded to a multiple of four bytes: a width of 5 gives a stride of 8.
    const int stride = (width + 3) / 4 * 4;
    const unsigned pixelsOffset = 14 + 40 + 256 * 4;
    std::vector<std::uint8_t> out;
    out.push_back('B');
    out.push_back('M');
    Put32(out, pixelsOffset + stride * height);
    Put32(out, 0);
    Put32(out, pixelsOffset);
    Put32(out, 40);
    Put32(out, width);
    Put32(out, height);
    Put16(out, 1);
    Put16(out, 8);
    for (int i = 0; i < 6; ++i)
        Put32(out, 0); // compression, image size, resolution, colours used and important
    // Palette entries are stored blue, green, red and a zero byte; the pixels written below are
    // indices into them.
    for (int i = 0; i < 256; ++i) {
        const QRgb colour = PaletteColour(i);
        out.push_back(qBlue(colour));
        out.push_back(qGreen(colour));
        out.push_back(qRed(colour));
        out.push_back(0);
    }
    for (int y = height - 1; y >= 0; --y) {
        for (int x = 0; x < stride; ++x)
            out.push_back(x < width ? at(x, y) : 0);
    }
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) ||
        file.write(reinterpret_cast<const char*>(out.data()), out.size()) !=
            static_cast<qint64>(out.size()))
        throw std::runtime_error("cannot write a test skin");
}

int SpriteAt(int x, int y) {
    if (MainSkin::kTitleActive.Contains(x, y))
        return kTitleActiveIndex;
    if (MainSkin::kTitleInactive.Contains(x, y))
        return kTitleInactiveIndex;
    for (int button = 0; button < 3; ++button) {
        // Each button has two entries side by side, hover then pressed: button 1 reads entries 2
        // and 3.
        const Layout::Button& hover = MainSkin::kButtons[2 * button];
        const Layout::Button& pressed = MainSkin::kButtons[2 * button + 1];
        if (hover.lit.Contains(x, y))
            return ButtonIndex(button, Look::Hover);
        if (hover.normal.Contains(x, y))
            return ButtonIndex(button, Look::Normal);
        if (pressed.lit.Contains(x, y))
            return ButtonIndex(button, Look::Pressed);
    }
    return 0;
}

} // namespace

QRgb ButtonColour(int button, Look look) {
    return PaletteColour(ButtonIndex(button, look));
}
QRgb BackgroundColour() {
    return PaletteColour(kBackgroundIndex);
}
QRgb TitleColour(bool active) {
    return PaletteColour(active ? kTitleActiveIndex : kTitleInactiveIndex);
}

LauncherSkinFolder::LauncherSkinFolder() : previous_(QDir::currentPath()) {
    if (!dir_.isValid())
        throw std::runtime_error("no temporary folder");
    WriteBmp(dir_.filePath(MainSkin::kBackgroundFile), MainSkin::kWidth, MainSkin::kHeight,
             [](int, int) { return kBackgroundIndex; });
    WriteBmp(dir_.filePath(MainSkin::kBarsFile), MainSkin::kBarsWidth, MainSkin::kBarsHeight,
             SpriteAt);
    // The tools the launcher opens find their own skins, as drawn by the build.
    for (const char* name : {"BACK.BMP", "BARS.BMP", "IMBACK.BMP", "IMBARS.BMP"})
        QFile::copy(QString(QUENTAR_SKIN_DIR "/") + name, dir_.filePath(name));
    // Done last, so a throw above leaves the current folder unchanged; the destructor does not run
    // for an object whose constructor threw.
    QDir::setCurrent(dir_.path());
}

LauncherSkinFolder::~LauncherSkinFolder() {
    // Runs before the members are destroyed, so the process has left the folder by the time dir_
    // goes.
    QDir::setCurrent(previous_);
}
