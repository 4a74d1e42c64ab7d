/*
 * Supplies the drawing primitives and colours from which the window skins are built. The functions
 * keep no state: they paint straight into the caller's painter, and what a control looks like
 * follows from the State passed in. Key, Shift and LabelColour belong together, since a caller
 * draws the key first and then places its content with the other two for the same state. Some
 * functions restore the painter's pen and brush and others leave them changed, so callers set
 * their own before drawing.
 */
#include "res/draw/SkinLook.h"

#include <QLinearGradient>
#include <QPainterPath>
#include <QRadialGradient>

namespace SkinLook {

namespace {

// These two are the ends of the body gradient. The highlight and shadow below them are shared by
// bevels, wells and grooves, so changing one alters all of these edges together.
const QColor kBodyTop{64, 69, 77};
const QColor kBodyBottom{38, 41, 46};
const QColor kHighlight{104, 111, 121};
const QColor kShadow{18, 19, 22};
const QColor kKeyEdge{14, 15, 17};

// The colours of a key's face in one state; top and bottom are the ends of a vertical gradient.
struct Face {
    QColor top;
    QColor bottom;
    // Key draws this for raised faces only, so the pressed and latched entries just repeat their
    // top colour.
    QColor rim; // the lit upper edge
};

Face FaceFor(State s) {
    switch (s) {
    case State::Hover:
        return {{136, 146, 158}, {94, 102, 113}, {196, 204, 214}};
    case State::Pressed:
        return {{34, 37, 42}, {44, 48, 54}, {34, 37, 42}};
    case State::Latched:
        return {{40, 44, 50}, {52, 57, 64}, {40, 44, 50}};
    // Leaves the switch for the return below it, which also gives a value outside the enumeration
    // a usable face.
    case State::Normal:
        break;
    }
    return {{84, 91, 101}, {56, 61, 68}, {124, 131, 141}};
}

} // namespace

// The position in this list is meant to become the palette index, as QuantizeTogether describes:
// black is 0, white 1, the green lamp 2 and pure red 10. Inserting or reordering entries therefore
// moves the indices of those after them.
std::vector<QRgb> ReservedColours() {
    return {qRgb(0, 0, 0),  qRgb(255, 255, 255), kLampGreen.rgb(), kLampAmber.rgb(),
            kCaption.rgb(), kLabel.rgb(),        kHighlight.rgb(), kShadow.rgb(),
            kKeyEdge.rgb(), qRgb(0, 255, 0),     qRgb(255, 0, 0)};
}

// Rect's right and bottom lie one past the last pixel, so plain differences give the size. Left 10
// and right 40 give a width of 30, and QRect::right() then answers 39, the last pixel inside.
QRect ToQRect(const Rect& r) {
    return QRect(r.left, r.top, r.right - r.left, r.bottom - r.top);
}

// The families are tried in order, with the style hint as the fallback when none is installed. A
// pixel size keeps the text the same height whatever the screen's dpi.
QFont SansFont(int pixelSize, bool bold, bool narrow) {
    QFont f;
    f.setFamilies(narrow ? QStringList{"Nimbus Sans Narrow", "Nimbus Sans", "DejaVu Sans"}
                         : QStringList{"Nimbus Sans", "DejaVu Sans"});
    f.setStyleHint(QFont::SansSerif);
    f.setPixelSize(pixelSize);
    f.setBold(bold);
    f.setHintingPreference(QFont::PreferFullHinting);
    // Grey antialiasing keeps coloured fringes off the letters, so their edges are blends of the
    // text colour and what lies beneath.
    f.setStyleStrategy(QFont::StyleStrategy(QFont::PreferAntialias | QFont::NoSubpixelAntialias));
    return f;
}

// The gradient's rows are given apart from the area, so neighbouring areas can share one gradient
// or each start afresh. Rows outside the span take the nearer end colour. The edges are left to a
// separate Bevel call.
void FillBody(QPainter& p, const QRect& area, int gradientTop, int gradientBottom) {
    QLinearGradient g(0, gradientTop, 0, gradientBottom);
    g.setColorAt(0, kBodyTop);
    g.setColorAt(1, kBodyBottom);
    p.fillRect(area, g);
}

// Paints the outermost pixels inside the rectangle. The dark side comes last and so owns the
// bottom-left and top-right corners; swapping the order would change those two pixels.
void Bevel(QPainter& p, const QRect& a, bool raised) {
    const QColor lightSide = raised ? kHighlight : kShadow;
    const QColor darkSide = raised ? kShadow : kHighlight;
    p.fillRect(QRect(a.left(), a.top(), a.width(), 1), lightSide);
    p.fillRect(QRect(a.left(), a.top(), 1, a.height()), lightSide);
    p.fillRect(QRect(a.left(), a.bottom(), a.width(), 1), darkSide);
    p.fillRect(QRect(a.right(), a.top(), 1, a.height()), darkSide);
}

// Everything but the black box itself is painted outside `box`, so a caller must leave room: two
// pixels on each side at depth 2, one at depth 1. A 20 x 10 box at depth 2 takes up 24 x 14
// pixels.
void Well(QPainter& p, const QRect& box, int depth) {
    if (depth >= 2)
        Bevel(p, box.adjusted(-2, -2, 2, 2), false);
    const QRect inner = box.adjusted(-1, -1, 1, 1);
    p.fillRect(QRect(inner.left(), inner.top(), inner.width(), 1), QColor(0, 0, 0));
    p.fillRect(QRect(inner.left(), inner.top(), 1, inner.height()), QColor(0, 0, 0));
    p.fillRect(QRect(inner.left(), inner.bottom(), inner.width(), 1),
               depth >= 2 ? QColor(58, 62, 68) : kHighlight);
    p.fillRect(QRect(inner.right(), inner.top(), 1, inner.height()),
               depth >= 2 ? QColor(58, 62, 68) : kHighlight);
    p.fillRect(box, QColor(0, 0, 0));
}

// Takes two pixels across: a shadow line on the given points and a lighter one just below it, or
// to its right when vertical. Any line whose ends differ in y is treated as vertical.
void Groove(QPainter& p, QPoint from, QPoint to) {
    const bool horizontal = from.y() == to.y();
    p.setPen(kShadow);
    p.drawLine(from, to);
    p.setPen(kHighlight.darker(115));
    p.drawLine(from + (horizontal ? QPoint(0, 1) : QPoint(1, 0)),
               to + (horizontal ? QPoint(0, 1) : QPoint(1, 0)));
}

void Caption(QPainter& p, const QRect& r, const QString& text, int align, int pixelSize,
             const QColor& colour) {
    p.save();
    p.setFont(SansFont(pixelSize));
    p.setPen(colour);
    // Vertical centring is added only when the caller names no vertical alignment, so AlignLeft
    // alone is centred while AlignHCenter with AlignBottom stays at the bottom.
    p.drawText(r, (align & Qt::AlignVertical_Mask) ? align : (align | Qt::AlignVCenter), text);
    p.restore();
}

void Key(QPainter& p, const QRectF& r, State s, qreal radius) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    const Face face = FaceFor(s);
    // A dark seat around the key; the face sits in it, one pixel lower when pushed in.
    QPainterPath seat;
    // The half-pixel inset puts the one-pixel outline exactly on the outermost pixels, so its
    // straight sides stay sharp.
    seat.addRoundedRect(r.adjusted(0.5, 0.5, -0.5, -0.5), radius, radius);
    p.setPen(QPen(kKeyEdge, 1));
    p.setBrush(kKeyEdge);
    p.drawPath(seat);

    const bool down = s == State::Pressed || s == State::Latched;
    QRectF faceRect = r.adjusted(1, 1, -1, -1);
    // Both branches give a face of the same size, moved by one pixel. For a 30 x 20 key at the
    // origin the raised face runs from (1, 1) to (28, 18) and the pushed one from (2, 2) to (29,
    // 19), leaving the dark seat showing on the opposite sides.
    if (down)
        faceRect = faceRect.adjusted(1, 1, 0, 0);
    else
        faceRect = faceRect.adjusted(0, 0, -1, -1);
    QLinearGradient g(0, faceRect.top(), 0, faceRect.bottom());
    g.setColorAt(0, face.top);
    g.setColorAt(1, face.bottom);
    QPainterPath facePath;
    facePath.addRoundedRect(faceRect, radius - 1, radius - 1);
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawPath(facePath);
    if (!down) {
        // Lit upper rim.
        p.setPen(QPen(face.rim, 1));
        p.setBrush(Qt::NoBrush);
        // The whole outline is drawn below, but the clip lets through only its top two pixels,
        // which lights the upper edge alone.
        p.setClipRect(QRectF(faceRect.left(), faceRect.top(), faceRect.width(), 2.0));
        p.drawPath(facePath);
        p.setClipping(false);
    }
    p.restore();
}

// Must match the one-pixel move of the face in Key, or labels and lamps would slide against the
// key when it is pushed.
QPoint Shift(State s) {
    return (s == State::Pressed || s == State::Latched) ? QPoint(1, 1) : QPoint(0, 0);
}

QColor LabelColour(State s) {
    switch (s) {
    case State::Hover:
    case State::Latched:
        return QColor(255, 255, 255);
    case State::Pressed:
        return QColor(190, 196, 204);
    case State::Normal:
        break;
    }
    return kLabel;
}

// A lit lamp paints beyond its radius: the glow reaches 1.9 times as far, so radius 3.5 touches
// pixels up to 6.65 from the centre. It fades to fully transparent there and leaves no edge.
void Lamp(QPainter& p, QPointF c, qreal radius, const QColor& lit, bool on) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    if (on) {
        // A soft glow, so a lit lamp reads at a glance.
        QRadialGradient glow(c, radius * 1.9);
        glow.setColorAt(0, QColor(lit.red(), lit.green(), lit.blue(), 210));
        glow.setColorAt(1, QColor(lit.red(), lit.green(), lit.blue(), 0));
        p.setPen(Qt::NoPen);
        p.setBrush(glow);
        p.drawEllipse(c, radius * 1.9, radius * 1.9);
    }
    p.setPen(QPen(kKeyEdge, 1));
    if (on) {
        // The light spot sits up and to the left of the centre, which makes the disk look round.
        QRadialGradient g(c - QPointF(radius * 0.3, radius * 0.3), radius * 1.3);
        g.setColorAt(0, QColor(255, 255, 240));
        g.setColorAt(0.3, lit.lighter(125));
        g.setColorAt(0.75, lit);
        g.setColorAt(1, lit.darker(115));
        p.setBrush(g);
    } else {
        // A sixth of the lit colour plus 12 keeps a hint of the hue when off: amber (255, 184, 40)
        // becomes (54, 42, 18).
        p.setBrush(QColor(lit.red() / 6 + 12, lit.green() / 6 + 12, lit.blue() / 6 + 12));
    }
    p.drawEllipse(c, radius, radius);
    p.restore();
}

void TitleStrip(QPainter& p, const QRect& r, const QString& title, bool active) {
    QLinearGradient g(0, r.top(), 0, r.bottom());
    if (active) {
        g.setColorAt(0, QColor(52, 112, 150));
        g.setColorAt(1, QColor(24, 58, 84));
    } else {
        g.setColorAt(0, QColor(58, 61, 66));
        g.setColorAt(1, QColor(42, 44, 48));
    }
    p.fillRect(r, g);
    p.fillRect(QRect(r.left(), r.top(), r.width(), 1),
               active ? QColor(120, 176, 210) : QColor(78, 81, 86));
    p.fillRect(QRect(r.left(), r.bottom(), r.width(), 1), QColor(10, 12, 14));
    p.save();
    p.setFont(SansFont(11, true));
    p.setPen(active ? QColor(255, 255, 255) : QColor(128, 132, 138));
    // The insets keep the title clear of both ends of the strip, where TitleStrips paints glyphs
    // over it afterwards.
    p.drawText(r.adjusted(20, 0, -34, 0), Qt::AlignLeft | Qt::AlignVCenter, title);
    p.restore();
}

// Paints the cap over the whole rectangle and then sets single pixels for the sign. The sign's
// offsets are fixed for a 9 x 9 cap and counted from its top-left corner, so a larger rectangle
// would not enlarge or centre it. TitleStrips asks for lit glyphs only on an active strip.
void TitleGlyph(QPainter& p, const QRect& r, Glyph glyph, bool lit, bool active) {
    p.save();
    // A small square cap; lit means pointer over it.
    QColor cap = !active ? QColor(50, 52, 56) : lit ? QColor(236, 240, 244) : QColor(20, 44, 62);
    if (lit && glyph == Glyph::Close)
        cap = QColor(236, 72, 60);
    const QColor ink = !active ? QColor(120, 124, 130)
                       : lit ? (glyph == Glyph::Close ? QColor(255, 255, 255) : QColor(16, 40, 58))
                             : QColor(214, 230, 240);
    p.fillRect(r, cap);
    p.fillRect(QRect(r.left(), r.top(), r.width(), 1), cap.lighter(140));
    p.fillRect(QRect(r.left(), r.bottom(), r.width(), 1), cap.darker(170));
    const int x = r.left(), y = r.top();
    auto dot = [&](int dx, int dy) { p.fillRect(QRect(x + dx, y + dy, 1, 1), ink); };
    switch (glyph) {
    case Glyph::About: // "i"
        dot(4, 2);
        for (int dy = 4; dy <= 6; ++dy)
            dot(4, dy);
        dot(3, 4);
        dot(3, 6);
        dot(5, 6);
        break;
    case Glyph::Hide: // "_"
        for (int dx = 2; dx <= 6; ++dx) {
            dot(dx, 5);
            dot(dx, 6);
        }
        break;
    case Glyph::RollUp: // up triangle
        for (int row = 0; row < 3; ++row)
            for (int dx = 4 - row; dx <= 4 + row; ++dx)
                dot(dx, 3 + row);
        break;
    case Glyph::RollDown:
        for (int row = 0; row < 3; ++row)
            for (int dx = 4 - row; dx <= 4 + row; ++dx)
                dot(dx, 5 - row);
        break;
    case Glyph::Close: // "x"
        for (int k = 0; k < 5; ++k) {
            // The two diagonals meet at k = 2, where both calls set pixel (4, 4).
            dot(2 + k, 2 + k);
            dot(6 - k, 2 + k);
        }
        break;
    case Glyph::Dot:
        for (int dy = 3; dy <= 5; ++dy)
            for (int dx = 3; dx <= 5; ++dx)
                dot(dx, dy);
        break;
    }
    p.restore();
}

} // namespace SkinLook
