/*
 * Writes two one-colour palette bitmaps into a temporary folder, then makes it the working
 * directory, so files opened by relative name are found there.
 */
#include "SolverSkins.h"

#include "layout/SolverSkinLayout.h"
#include "tests/skin/BmpBuilder.h"

#include <QDir>
#include <cstdint>
#include <stdexcept>

namespace {

constexpr int kBackgroundIndex = 1;
constexpr int kSpriteIndex = 2;

QRgb PaletteColour(int index) {
    // The remainder keeps red within a byte: index 2 gives 18, index 29 gives 261 and wraps to 5.
    return index == kBackgroundIndex ? qRgb(60, 70, 80) : qRgb(index * 9 % 256, 200, 40);
}

// An 8-bit palette file of one colour.
void WriteFlatBmp(const QString& path, int width, int height, int index) {
    BmpFields fields;
    fields.width = width;
    fields.height = height;
    for (int i = 0; i < 256; ++i)
        fields.colours.push_back(PaletteColour(i));
    fields.pixel = [index](int, int) { return static_cast<std::uint32_t>(index); };
    WriteFile(path.toStdString(), BuildBmp(fields));
}

} // namespace

QRgb SolverBackgroundColour() {
    return PaletteColour(kBackgroundIndex);
}

SolverSkinFolder::SolverSkinFolder() : previous_(QDir::currentPath()) {
    // Throwing here leaves the working directory as it was, which matters because the destructor
    // does not run after a failed constructor.
    if (!dir_.isValid())
        throw std::runtime_error("no temporary folder");
    WriteFlatBmp(dir_.filePath(SolverSkin::kBackgroundFile), SolverSkin::kWidth,
                 SolverSkin::kHeight, kBackgroundIndex);
    WriteFlatBmp(dir_.filePath(SolverSkin::kBarsFile), SolverSkin::kBarsWidth,
                 SolverSkin::kBarsHeight, kSpriteIndex);
    QDir::setCurrent(dir_.path());
}

SolverSkinFolder::~SolverSkinFolder() {
    // This body runs before dir_ is destroyed, so the process has left the folder by the time it
    // is removed.
    QDir::setCurrent(previous_);
}
