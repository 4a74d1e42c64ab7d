#pragma once

#include <QImage>
#include <QRgb>
#include <cstdint>
#include <vector>

// One 256-colour palette shared by several pictures, and each picture as palette indices.
struct IndexedPicture {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> indices; // top row first
};

struct QuantizedSet {
    std::vector<QRgb> palette; // exactly 256 entries
    std::vector<IndexedPicture> pictures;
};

// Reduces the pictures to one palette. The reserved colours get entries of their own, in order
// from index 0, so that the wells stay pure black and the drawn text colours stay exact.
QuantizedSet QuantizeTogether(const std::vector<QImage>& pictures,
                              const std::vector<QRgb>& reserved);
