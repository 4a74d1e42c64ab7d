/*
 * Describes a skin picture to the device context as a raw pixel source, after checking its header
 * again. The background painter makes the same copy with the whole picture as source and
 * destination.
 */
#include "skin/PaintSkinPart.h"

#include <vector>

bool PaintSkinPart(DeviceContext& dc, const Rect& dest, const SkinDib& dib, const Rect& src) {
    const auto header = ReadSkinDibHeader(dib);
    if (!header)
        return false;
    const std::vector<QRgb> colours = SkinDibColours(dib);
    // The source holds bare pointers to `colours` and the block, so both must outlive the CopyDib
    // call.
    DibSource source;
    source.width = header->width;
    source.height = header->height;
    source.bitsPerPixel = header->bitsPerPixel;
    source.colours = colours.data();
    source.colourCount = static_cast<int>(colours.size());
    source.rows = dib.block.data() + header->pixelsOffset;
    return dc.CopyDib(dest, source, src);
}

void PaintSkinBackground(DeviceContext& dc, const SkinDib& background) {
    const Rect whole{0, 0, SkinDibWidth(background), SkinDibHeight(background)};
    PaintSkinPart(dc, whole, background, whole);
}
