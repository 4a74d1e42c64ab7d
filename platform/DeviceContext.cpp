/*
 * Draws into a borrowed image and keeps one bounding rectangle of what was touched. Shapes and
 * bitmaps are clipped and written straight to the scan lines, while text goes through a QPainter;
 * both then report their area to Touch. The destructor passes the gathered rectangle to the
 * widget, so image and widget must outlive the context.
 */
#include "platform/DeviceContext.h"

#include <QFontMetrics>
#include <QPainter>
#include <QWidget>
#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>

namespace {

// Bounding rectangle of two rectangles, an empty one counting as nothing.
Rect Unite(const Rect& a, const Rect& b) {
    // Without these two tests the coordinates of an empty rectangle would stretch the union
    // towards a place nobody drew.
    if (a.IsEmpty())
        return b;
    if (b.IsEmpty())
        return a;
    return Rect{std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right),
                std::max(a.bottom, b.bottom)};
}

// Treating a scan line as QRgb values holds only for 32-bit images. The caller must have checked
// y.
QRgb* Row(QImage& image, int y) {
    return reinterpret_cast<QRgb*>(image.scanLine(y));
}

// One pixel of a bitmap row; indexed pixels go through the lookup table.
QRgb DibPixel(const DibSource& dib, const std::array<QRgb, 256>& lookup, const std::uint8_t* row,
              int x) {
    switch (dib.bitsPerPixel) {
    case 1:
        // The leftmost pixel is the highest bit: x = 10 reads byte 1, shifted right by 7 - 2 = 5.
        return lookup[(row[x >> 3] >> (7 - (x & 7))) & 1];
    case 4:
        // Two pixels share a byte, the even x in the high half: x = 5 reads the low half of byte
        // 2.
        return lookup[(x & 1) ? (row[x >> 1] & 0x0F) : (row[x >> 1] >> 4)];
    case 8:
        return lookup[row[x]];
    case 24: {
        const std::uint8_t* p = row + 3 * static_cast<std::size_t>(x);
        // The bytes lie in the order blue, green, red, so they are taken in reverse.
        return qRgb(p[2], p[1], p[0]);
    }
    case 32: {
        const std::uint8_t* p = row + 4 * static_cast<std::size_t>(x);
        return qRgb(p[2], p[1], p[0]);
    }
    default:
        return qRgb(0, 0, 0);
    }
}

// Rows are stored bottom-up: in a picture 100 high, top row 0 is stored row 99. Widening before
// the multiplication keeps large offsets from overflowing int.
const std::uint8_t* DibRow(const DibSource& dib, int topDownY) {
    return dib.rows + static_cast<std::size_t>(dib.height - 1 - topDownY) * dib.RowStride();
}

} // namespace

DeviceContext::DeviceContext(QImage& surface, QWidget* widget)
    : surface_(surface), widget_(widget) {}

DeviceContext::~DeviceContext() {
    if (widget_ && !dirty_.IsEmpty())
        widget_->update(dirty_.left, dirty_.top, dirty_.Width(), dirty_.Height());
}

void DeviceContext::Touch(const Rect& rect) {
    dirty_ = Unite(dirty_, rect);
}

// Shrinks the rectangle in place and returns false when nothing is left. Right and bottom are
// exclusive, so they may equal the width and height.
bool DeviceContext::ClipToSurface(Rect& rect) const {
    rect.left = std::max(rect.left, 0);
    rect.top = std::max(rect.top, 0);
    rect.right = std::min(rect.right, Width());
    rect.bottom = std::min(rect.bottom, Height());
    return !rect.IsEmpty();
}

void DeviceContext::SetPixel(int x, int y, QRgb colour) {
    if (x < 0 || y < 0 || x >= Width() || y >= Height())
        return;
    // A Format_RGB32 image expects its top byte to be 0xFF, whatever the caller's colour holds
    // there.
    Row(surface_, y)[x] = colour | 0xFF000000u;
    Touch(Rect{x, y, x + 1, y + 1});
}

std::optional<QRgb> DeviceContext::GetPixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= Width() || y >= Height())
        return std::nullopt;
    return reinterpret_cast<const QRgb*>(surface_.constScanLine(y))[x];
}

void DeviceContext::FillRect(const Rect& rect, QRgb colour) {
    Rect r = rect;
    if (!ClipToSurface(r))
        return;
    for (int y = r.top; y < r.bottom; ++y)
        std::fill(Row(surface_, y) + r.left, Row(surface_, y) + r.right, colour | 0xFF000000u);
    Touch(r);
}

void DeviceContext::InvertRect(const Rect& rect) {
    Rect r = rect;
    if (!ClipToSurface(r))
        return;
    for (int y = r.top; y < r.bottom; ++y) {
        QRgb* row = Row(surface_, y);
        // Flipping only the colour bits keeps the pixel opaque, and inverting the same area twice
        // restores it.
        for (int x = r.left; x < r.right; ++x)
            row[x] ^= 0x00FFFFFFu;
    }
    Touch(r);
}

void DeviceContext::MoveTo(int x, int y) {
    currentX_ = x;
    currentY_ = y;
}

// Pixel i of the line (i = 0 is the start) lies on the major axis at start + i and on the
// minor axis at the nearest row, halves rounded toward the start (as Bresenham's stepping does).
// Computing each pixel directly lets the loop run over the visible part only, however long the line
// is.
void DeviceContext::LineTo(int x, int y) {
    const std::int64_t x0 = currentX_, y0 = currentY_;
    // 64-bit arithmetic keeps the difference of two far-apart int coordinates, and the products
    // below, from overflowing for long lines.
    const std::int64_t dx = std::llabs(x - x0), dy = std::llabs(y - y0);
    const std::int64_t sx = x >= x0 ? 1 : -1, sy = y >= y0 ? 1 : -1;
    const bool xMajor = dx >= dy;
    // A line to the current position has zero steps, so last becomes -1 and nothing is drawn.
    const std::int64_t steps = xMajor ? dx : dy; // the end pixel (i = steps) is left out
    const std::int64_t major = xMajor ? dx : dy, minor = xMajor ? dy : dx;
    const std::int64_t start = xMajor ? x0 : y0, step = xMajor ? sx : sy;
    const std::int64_t limit = xMajor ? Width() : Height();

    // Steps whose major coordinate lies on the surface.
    std::int64_t first = 0, last = steps - 1;
    if (step > 0) {
        // Starting at -5 on a surface 100 wide, i runs from 5 to at most 104, which are columns 0
        // to 99.
        first = std::max<std::int64_t>(first, -start);
        last = std::min<std::int64_t>(last, limit - 1 - start);
    } else {
        // Going backwards from 120 with limit 100, i runs from 21 (column 99) to at most 120
        // (column 0).
        first = std::max<std::int64_t>(first, start - (limit - 1));
        last = std::min<std::int64_t>(last, start);
    }
    Rect touched;
    for (std::int64_t i = first; i <= last; ++i) {
        // With major 4 and minor 2, i = 1 gives 7 / 8 = 0 and i = 2 gives 11 / 8 = 1. The -1 sends
        // the exact half at i = 1 back towards the start.
        const std::int64_t offset = major == 0 ? 0 : (2 * i * minor + major - 1) / (2 * major);
        const std::int64_t px = xMajor ? x0 + sx * i : x0 + sx * offset;
        const std::int64_t py = xMajor ? y0 + sy * offset : y0 + sy * i;
        // The loop bounds clip the major axis only; the minor one can still leave the surface.
        if (px < 0 || py < 0 || px >= Width() || py >= Height())
            continue;
        Row(surface_, static_cast<int>(py))[px] = pen_ | 0xFF000000u;
        const int ix = static_cast<int>(px), iy = static_cast<int>(py);
        touched = Unite(touched, Rect{ix, iy, ix + 1, iy + 1});
    }
    Touch(touched);
    // The position moves even when no pixel was visible, so a chain of LineTo calls stays
    // connected.
    MoveTo(x, y);
}

bool DeviceContext::CopyDib(const Rect& dest, const DibSource& dib, const Rect& src) {
    if (dest.IsEmpty() || src.IsEmpty() || dib.width <= 0 || dib.height <= 0 || !dib.rows)
        return false;
    Rect visible = dest;
    if (!ClipToSurface(visible))
        return true; // nothing to draw is not a failure
    const bool scaled = dest.Width() != src.Width() || dest.Height() != src.Height();

    // Source column and row of a destination pixel: the same offset when unscaled, else the
    // nearest source pixel to the destination pixel's centre.
    auto sourceX = [&](int x) -> std::int64_t {
        const std::int64_t dx = x - dest.left;
        // Reducing 4 columns to 2 gives 1 * 4 / 4 = 1 and 3 * 4 / 4 = 3, so columns 1 and 3 are
        // drawn.
        return src.left +
               (scaled ? (2 * dx + 1) * src.Width() / (2 * std::int64_t{dest.Width()}) : dx);
    };
    auto sourceY = [&](int y) -> std::int64_t {
        const std::int64_t dy = y - dest.top;
        return src.top +
               (scaled ? (2 * dy + 1) * src.Height() / (2 * std::int64_t{dest.Height()}) : dy);
    };

    // Destination columns whose source column lies in the picture (source x grows with x).
    int left = visible.left, right = visible.right;
    // Trimming both ends once spares the pixel loops a column test; rows are tested one by one
    // below.
    while (left < right && sourceX(left) < 0)
        ++left;
    while (right > left && sourceX(right - 1) >= dib.width)
        --right;
    if (left == right)
        return true;

    // Lookup table for indexed pixels; an index beyond the colour table gives colour 0.
    std::array<QRgb, 256> lookup;
    // Without a colour table each entry becomes opaque black.
    const QRgb first = dib.colourCount > 0 ? dib.colours[0] : 0;
    for (int i = 0; i < 256; ++i)
        lookup[i] = (i < dib.colourCount ? dib.colours[i] : first) | 0xFF000000u;

    Rect touched;
    for (int y = visible.top; y < visible.bottom; ++y) {
        const std::int64_t sy = sourceY(y);
        if (sy < 0 || sy >= dib.height)
            continue;
        const std::uint8_t* row = DibRow(dib, static_cast<int>(sy));
        QRgb* out = Row(surface_, y);
        // Unscaled 8-bit pixels are consecutive bytes, so the row can be walked without computing
        // each source column.
        if (!scaled && dib.bitsPerPixel == 8) {
            const std::uint8_t* in = row + sourceX(left);
            for (int x = left; x < right; ++x)
                out[x] = lookup[*in++];
        } else {
            for (int x = left; x < right; ++x)
                out[x] = DibPixel(dib, lookup, row, static_cast<int>(sourceX(x)));
        }
        touched = Unite(touched, Rect{left, y, right, y + 1});
    }
    Touch(touched);
    return true;
}

QSize DeviceContext::GetTextExtent(std::string_view utf8) const {
    // The length is passed along because a string_view need not end in a zero byte.
    return GetTextExtent(QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size())));
}

QSize DeviceContext::GetTextExtent(const QString& text) const {
    const QFontMetrics metrics(font_);
    return QSize(metrics.horizontalAdvance(text), metrics.height());
}

void DeviceContext::TextOut(int x, int y, std::string_view utf8) {
    TextOut(x, y, QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size())));
}

void DeviceContext::TextOut(std::span<const PlacedText> texts) {
    if (texts.empty())
        return;
    const QFontMetrics metrics(font_);
    QPainter painter(&surface_);
    painter.setFont(font_);
    painter.setPen(QColor::fromRgb(textColour_));
    for (const PlacedText& text : texts) {
        // drawText places the baseline, so the ascent is added to make y the top of the cell.
        painter.drawText(
            text.x, text.y + metrics.ascent(),
            QString::fromUtf8(text.utf8.data(), static_cast<qsizetype>(text.utf8.size())));
        // The caller's width is trusted instead of measuring again; too small a value would leave
        // part of the text out of the repaint. The 2 pixels on either side allow for glyphs that
        // overhang their cell.
        Touch(Rect{text.x - 2, text.y, text.x + text.width + 2, text.y + metrics.height()});
    }
}

void DeviceContext::TextOut(int x, int y, const QString& text) {
    if (text.isEmpty())
        return;
    const QFontMetrics metrics(font_);
    {
        QPainter painter(&surface_);
        painter.setFont(font_);
        painter.setPen(QColor::fromRgb(textColour_));
        painter.drawText(x, y + metrics.ascent(), text);
    }
    Touch(Rect{x - 2, y, x + metrics.horizontalAdvance(text) + 2, y + metrics.height()});
}
