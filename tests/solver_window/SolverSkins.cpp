#include "SolverSkins.h"

#include "solver/SolverSkinLayout.h"

#include <QDir>
#include <QFile>
#include <cstdint>
#include <stdexcept>
#include <vector>

namespace {

constexpr int kBackgroundIndex = 1;
constexpr int kSpriteIndex = 2;

QRgb PaletteColour(int index) {
    return index == kBackgroundIndex ? qRgb(60, 70, 80) : qRgb(index * 9 % 256, 200, 40);
}

void Put16(std::vector<std::uint8_t>& out, unsigned value) {
    out.push_back(value & 0xFF);
    out.push_back((value >> 8) & 0xFF);
}
void Put32(std::vector<std::uint8_t>& out, unsigned value) {
    Put16(out, value & 0xFFFF);
    Put16(out, value >> 16);
}

// An 8-bit palette file of one colour, with a 40-byte header and bottom-up rows.
void WriteFlatBmp(const QString& path, int width, int height, int index) {
    const int stride = (width + 3) / 4 * 4;
    const unsigned pixelsOffset = 14 + 40 + 256 * 4;
    std::vector<std::uint8_t> out{'B', 'M'};
    Put32(out, pixelsOffset + stride * height);
    Put32(out, 0);
    Put32(out, pixelsOffset);
    Put32(out, 40);
    Put32(out, width);
    Put32(out, height);
    Put16(out, 1);
    Put16(out, 8);
    for (int i = 0; i < 6; ++i)
        Put32(out, 0);
    for (int i = 0; i < 256; ++i) {
        const QRgb colour = PaletteColour(i);
        out.insert(out.end(), {static_cast<std::uint8_t>(qBlue(colour)),
                               static_cast<std::uint8_t>(qGreen(colour)),
                               static_cast<std::uint8_t>(qRed(colour)), 0});
    }
    out.insert(out.end(), static_cast<std::size_t>(stride) * height,
               static_cast<std::uint8_t>(index));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) ||
        file.write(reinterpret_cast<const char*>(out.data()), out.size()) !=
            static_cast<qint64>(out.size()))
        throw std::runtime_error("cannot write a test skin");
}

} // namespace

QRgb SolverBackgroundColour() {
    return PaletteColour(kBackgroundIndex);
}

SolverSkinFolder::SolverSkinFolder() : previous_(QDir::currentPath()) {
    if (!dir_.isValid())
        throw std::runtime_error("no temporary folder");
    WriteFlatBmp(dir_.filePath(SolverSkin::kBackgroundFile), SolverSkin::kWidth,
                 SolverSkin::kHeight, kBackgroundIndex);
    WriteFlatBmp(dir_.filePath(SolverSkin::kBarsFile), SolverSkin::kBarsWidth,
                 SolverSkin::kBarsHeight, kSpriteIndex);
    QDir::setCurrent(dir_.path());
}

SolverSkinFolder::~SolverSkinFolder() {
    QDir::setCurrent(previous_);
}
