#include "skin/SkinCursor.h"

#include "platform/SkinnedWindow.h"

#include <QImage>
#include <QPixmap>

namespace {

struct CursorPicture {
    SkinCursor kind;
    const char* resource;
    int hotX;
    int hotY;
    Qt::CursorShape fallback; // when the picture is missing from the program
};

// The fifth picture, ":/cursors/145.png" (plain black arrow, hot spot 12, 8), is kept with the
// others but no kind selects it.
constexpr CursorPicture kPictures[] = {
    {SkinCursor::MoveArrow, ":/cursors/143.png", 9, 8, Qt::SizeAllCursor},
    {SkinCursor::Hand, ":/cursors/141.png", 15, 15, Qt::OpenHandCursor},
    {SkinCursor::Magnifier, ":/cursors/142.png", 12, 12, Qt::CrossCursor},
    {SkinCursor::Crosshair, ":/cursors/144.png", 15, 16, Qt::CrossCursor},
};

// Black and white pixels are drawn, transparent ones are not. A colour picture rather than a
// bitmap pair: Wayland compositors show only colour cursors.
QCursor FromPicture(const CursorPicture& picture) {
    QImage image =
        QImage(QString::fromLatin1(picture.resource)).convertToFormat(QImage::Format_ARGB32);
    if (image.isNull())
        return QCursor(picture.fallback);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QRgb pixel = image.pixel(x, y);
            if (qAlpha(pixel) < 128)
                image.setPixel(x, y, qRgba(0, 0, 0, 0));
            else
                image.setPixel(x, y, qGray(pixel) < 128 ? qRgb(0, 0, 0) : qRgb(255, 255, 255));
        }
    }
    return QCursor(QPixmap::fromImage(image), picture.hotX, picture.hotY);
}

} // namespace

QCursor MakeSkinCursor(SkinCursor kind) {
    for (const CursorPicture& picture : kPictures) {
        if (picture.kind == kind)
            return FromPicture(picture);
    }
    return QCursor(Qt::ArrowCursor);
}

bool SetSkinCursor(SkinnedWindow& window, SkinCursor& current, SkinCursor kind) {
    const auto value = static_cast<std::int32_t>(kind);
    if (value < 1 || value > 5 || kind == current)
        return false;
    if (kind == SkinCursor::Arrow)
        window.SetArrowPointer();
    else
        window.SetPointer(MakeSkinCursor(kind));
    current = kind;
    return true;
}
