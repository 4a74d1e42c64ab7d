/*
 * Draws the mouse pointers as 32 x 32 images whose pixels are opaque black, opaque white or
 * transparent. DrawCursor picks the drawing by number: the hand and the magnifier are painted with
 * QPainter and then reduced by Monochrome, while the arrows and the cross set their pixels
 * directly and need no reduction. CursorHotSpot places the arrows and the cross, but the hand and
 * the magnifier have their coordinates written into their own code, so both places must change
 * together.
 */
#include "res/draw/PictureDrawings.h"

#include <QPainter>
#include <QPainterPath>
#include <vector>

namespace {

constexpr int kSize = 32;

// Pixel art: 'X' and '.' are the two inks, anything else transparent.
void Stamp(QImage& image, QPoint at, const std::vector<const char*>& rows, QRgb x, QRgb dot) {
    for (int r = 0; r < static_cast<int>(rows.size()); ++r) {
        for (int c = 0; rows[r][c] != '\0'; ++c) {
            const QPoint p = at + QPoint(c, r);
            // Pixels that fall outside the picture are dropped, because setPixel needs a position
            // inside the image.
            if (p.x() < 0 || p.y() < 0 || p.x() >= kSize || p.y() >= kSize)
                continue;
            if (rows[r][c] == 'X')
                image.setPixel(p, x);
            else if (rows[r][c] == '.')
                image.setPixel(p, dot);
        }
    }
}

// The arrow, its tip at the first row's first column.
const std::vector<const char*> kArrow = {
    "X",         "XX",        "X.X",        "X..X",        "X...X",        "X....X",   "X.....X",
    "X......X",  "X.......X", "X........X", "X.........X", "X......XXXXX", "X...X..X", "X..XX..X",
    "X.X  X..X", "XX   X..X", "X     X..X", "      X..X",  "       XX",
};

const std::vector<const char*> kMoveCross = {
    "    X    ", "   X.X   ", "  X...X  ", " XXX.XXX ", "X..X.X..X", "X.......X",
    "X..X.X..X", " XXX.XXX ", "  X...X  ", "   X.X   ", "    X    ",
};

constexpr QRgb kBlack = 0xff000000u;
constexpr QRgb kWhite = 0xffffffffu;

QImage Blank() {
    QImage image(kSize, kSize, QImage::Format_ARGB32);
    // A new QImage holds undefined pixels, so it has to be cleared before use.
    image.fill(Qt::transparent);
    return image;
}

// Keeps the drawing to the three allowed kinds of pixel.
QImage Monochrome(const QImage& drawn) {
    QImage out = Blank();
    for (int y = 0; y < kSize; ++y) {
        for (int x = 0; x < kSize; ++x) {
            const QRgb c = drawn.pixel(x, y);
            // Pixels less than half opaque stay transparent; the others become fully opaque and
            // split at grey 128.
            if (qAlpha(c) < 128)
                continue;
            out.setPixel(x, y, qGray(c) >= 128 ? kWhite : kBlack);
        }
    }
    return out;
}

QImage OpenHand() {
    QImage image = Blank();
    QPainter p(&image);
    // Four fingers, a palm and a thumb, centred on the hot spot (15, 15).
    QPainterPath hand;
    const int fingerX[] = {9, 13, 17, 21};
    const int fingerTop[] = {6, 3, 4, 7};
    for (int i = 0; i < 4; ++i) {
        QPainterPath finger;
        // Neighbouring fingers touch exactly: the first spans x 7.5 to 11.5, the second 11.5 to
        // 15.5. All end at y 16, inside the palm that starts at 13, so the union has one outer
        // outline.
        finger.addRoundedRect(QRectF(fingerX[i] - 1.5, fingerTop[i], 4, 16 - fingerTop[i]), 2, 2);
        hand = hand.united(finger);
    }
    QPainterPath palm;
    palm.addRoundedRect(QRectF(7.5, 13, 17, 13), 4, 4);
    QPainterPath thumb;
    thumb.moveTo(9, 21);
    thumb.lineTo(3.5, 14);
    thumb.quadTo(3, 11.5, 5.5, 12);
    thumb.lineTo(11, 16.5);
    thumb.closeSubpath();
    hand = hand.united(palm).united(thumb);
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(Qt::white);
    p.drawPath(hand);
    // Gaps between the fingers.
    p.setPen(QPen(Qt::black, 1));
    // The union has no inner edges, so the finger borders at x 11.5, 15.5 and 19.5 are drawn
    // again, each starting 3 below the top of the finger on its right.
    for (int i = 0; i < 3; ++i)
        p.drawLine(QPointF(fingerX[i] + 2.5, fingerTop[i + 1] + 3), QPointF(fingerX[i] + 2.5, 16));
    p.end();
    return Monochrome(image);
}

QImage Magnifier() {
    QImage image = Blank();
    QPainter p(&image);
    // Handle: black with a white rim, from the lens to the lower right.
    p.setPen(QPen(Qt::white, 6, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(18, 18), QPointF(27, 27));
    p.setPen(QPen(Qt::black, 3.5, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(18, 18), QPointF(27, 27));
    // Lens centred on the hot spot (12, 12): white glass, black ring.
    p.setPen(QPen(Qt::black, 2));
    p.setBrush(Qt::white);
    p.drawEllipse(QRect(4, 4, 17, 17));
    p.setPen(QPen(Qt::black, 1.4));
    p.drawLine(QPointF(9, 12.5), QPointF(16, 12.5));
    p.drawLine(QPointF(12.5, 9), QPointF(12.5, 16));
    p.end();
    return Monochrome(image);
}

QImage ThinCross(QPoint hot) {
    QImage image = Blank();
    // A one-pixel black cross with a white edging so it shows on black and on white.
    for (int d = -11; d <= 11; ++d) {
        // At the centre these pixels belong to the black arms, so no edging is set there.
        if (d == 0)
            continue;
        for (int side : {-1, 1}) {
            image.setPixel(hot.x() + d, hot.y() + side, kWhite);
            image.setPixel(hot.x() + side, hot.y() + d, kWhite);
        }
    }
    for (int d = -12; d <= 12; ++d) {
        image.setPixel(hot.x() + d, hot.y(), kBlack);
        image.setPixel(hot.x(), hot.y() + d, kBlack);
    }
    // Closes the four tips with white, 13 pixels from the centre. With the hot spot (15, 16) they
    // land at x 2 and 28 and y 3 and 29; nothing clips here, so the hot spot must stay at least 13
    // pixels from the picture's edges.
    for (int d : {-12, 12}) {
        image.setPixel(hot.x() + d + (d > 0 ? 1 : -1), hot.y(), kWhite);
        image.setPixel(hot.x(), hot.y() + d + (d > 0 ? 1 : -1), kWhite);
    }
    return image;
}

} // namespace

QPoint CursorHotSpot(int id) {
    switch (id) {
    case 141:
        return {15, 15};
    case 142:
        return {12, 12};
    case 143:
        return {9, 8};
    case 144:
        return {15, 16};
    case 145:
        return {12, 8};
    default:
        return {0, 0};
    }
}

QImage DrawCursor(int id) {
    const QPoint hot = CursorHotSpot(id);
    switch (id) {
    case 141:
        return OpenHand();
    case 142:
        return Magnifier();
    case 143: {
        QImage image = Blank();
        Stamp(image, hot, kArrow, kBlack, kWhite);
        // Starts at (22, 20) and ends at (30, 30), below and to the right of the arrow and still
        // inside the picture.
        Stamp(image, hot + QPoint(13, 12), kMoveCross, kBlack, kWhite);
        return image;
    }
    case 144:
        return ThinCross(hot);
    case 145: {
        QImage image = Blank();
        // The same arrow with the inks exchanged: white outline, black filling.
        Stamp(image, hot, kArrow, kWhite, kBlack);
        return image;
    }
    default:
        return Blank();
    }
}
