#pragma once

#include "res/draw/PaletteQuantizer.h"

#include <QRgb>
#include <string>
#include <vector>

// Writes an 8-bit palette BMP: 14-byte file header, 40-byte information header, 256-entry colour
// table, bottom-up rows padded to 4 bytes. Returns false when the file cannot be written.
bool WriteBmp8(const std::string& path, const IndexedPicture& picture,
               const std::vector<QRgb>& palette);
