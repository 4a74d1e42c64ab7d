/*
 * Draws the pictures of title strips, labelled keys, method keys, plot tools and the plot area's
 * readouts into a SkinCanvas. For the keys, one painting function per kind takes the State, and a
 * public function runs it through SkinCanvas::Picture for each sheet frame and then once through
 * OnBackground for the normal look. The window's body must be on the background before these are
 * called, as the frames copy it. No painter stays open on the canvas between steps, because
 * Picture and OnBackground open their own.
 */
#include "res/draw/ToolWindowPictures.h"

#include <QFontMetrics>
#include <QPainterPath>

namespace ToolWindowPictures {

using SkinLook::State;

namespace {

constexpr State kStates[] = {State::Normal, State::Hover, State::Pressed, State::Latched};

QRect Q(const Rect& r) {
    return SkinLook::ToQRect(r);
}

// Passes true for `active`, so these separate glyph pictures exist for the active strip only;
// inactive glyphs appear just as part of a whole strip.
void DrawTitleGlyphAt(SkinCanvas& canvas, const Rect& window, const Rect& picture,
                      SkinLook::Glyph glyph, bool lit) {
    canvas.Picture(window, picture, [&](QPainter& p, const QRect& r) {
        SkinLook::TitleGlyph(p, r, glyph, lit, true);
    });
}

void HandIcon(QPainter& p, const QPointF& o, const QColor& ink) {
    // An open hand, palm down, fingers up: o is the icon's top-left in a 20 x 20 box.
    QPainterPath hand;
    const qreal fx[] = {4.5, 8, 11.5, 15};
    const qreal ftop[] = {4, 1.5, 2, 4.5};
    // The fingers are 3.2 wide and of different heights, but 12 - ftop makes them all end at y =
    // 12, three units below the top of the palm at 9, so no gap can show between them.
    for (int i = 0; i < 4; ++i)
        hand.addRoundedRect(QRectF(o.x() + fx[i] - 1.6, o.y() + ftop[i], 3.2, 12 - ftop[i]), 1.6,
                            1.6);
    hand.addRoundedRect(QRectF(o.x() + 2.9, o.y() + 9, 13.8, 9.5), 3.5, 3.5);
    QPainterPath thumb;
    thumb.moveTo(o.x() + 3.5, o.y() + 14);
    thumb.lineTo(o.x() + 0.5, o.y() + 9.5);
    thumb.quadTo(o.x() + 0.2, o.y() + 8, o.x() + 1.8, o.y() + 8.3);
    thumb.lineTo(o.x() + 5.5, o.y() + 11.5);
    thumb.closeSubpath();
    // Joins the thumb to the hand so that both are drawn as one path with one pen.
    hand = hand.united(thumb);
    p.setPen(QPen(QColor(12, 13, 15), 1.2));
    p.setBrush(ink);
    p.drawPath(hand.simplified());
}

void MagnifierIcon(QPainter& p, const QPointF& o, const QColor& ink) {
    p.setBrush(Qt::NoBrush);
    // The handle is drawn twice along the same line, 5 wide in near-black and then 3 wide in the
    // ink colour, which leaves a dark edge of one pixel around it.
    p.setPen(QPen(QColor(12, 13, 15), 5, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(o + QPointF(13, 13), o + QPointF(18.5, 18.5));
    p.setPen(QPen(ink, 3, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(o + QPointF(13, 13), o + QPointF(18.5, 18.5));
    p.setPen(QPen(ink, 2));
    // The lens is partly transparent, so the key's face shows through darkened.
    p.setBrush(QColor(0, 0, 0, 140));
    p.drawEllipse(o + QPointF(8, 8), 6.5, 6.5);
    p.setPen(QPen(ink, 1.6));
    p.drawLine(o + QPointF(5, 8), o + QPointF(11, 8));
    p.drawLine(o + QPointF(8, 5), o + QPointF(8, 11));
}

void IntervalIcon(QPainter& p, const QPointF& o, const QColor& ink) {
    // A curve with the band between two limits shown inverted, as the plot shows it.
    p.fillRect(QRectF(o.x() + 6, o.y() + 1, 8, 18), QColor(ink.red(), ink.green(), ink.blue(), 70));
    p.setPen(QPen(ink, 1.2));
    p.drawLine(o + QPointF(6, 1), o + QPointF(6, 19));
    p.drawLine(o + QPointF(14, 1), o + QPointF(14, 19));
    p.setPen(QPen(QColor(90, 230, 110), 1.2));
    p.drawLine(o + QPointF(0, 11), o + QPointF(20, 11));
    QPainterPath curve;
    curve.moveTo(o + QPointF(0, 17));
    curve.cubicTo(o + QPointF(7, 15), o + QPointF(11, 6), o + QPointF(20, 3));
    p.setPen(QPen(QColor(255, 90, 80), 1.6));
    p.setBrush(Qt::NoBrush);
    p.drawPath(curve);
}

void PointIcon(QPainter& p, const QPointF& o, const QColor& ink) {
    // Scattered data points with a crosshair on the one being placed.
    p.setPen(Qt::NoPen);
    // The three points keep their own red in every state; only the crosshair and its ring take the
    // state's ink colour.
    p.setBrush(QColor(255, 90, 80));
    p.drawEllipse(o + QPointF(3, 16), 1.8, 1.8);
    p.drawEllipse(o + QPointF(17, 4), 1.8, 1.8);
    p.drawEllipse(o + QPointF(6, 5), 1.8, 1.8);
    p.setPen(QPen(ink, 1.2));
    p.drawLine(o + QPointF(11, 3), o + QPointF(11, 19));
    p.drawLine(o + QPointF(2, 11), o + QPointF(20, 11));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(o + QPointF(11, 11), 3.5, 3.5);
}

// Draws key, icon and lamp in that order, so the lamp lies on top where they meet. The icons use a
// box of about 20 x 20 from `o`, which already includes the shift, so they need not know about the
// pushed state. The lamp is drawn in every state but lit only when latched.
void ToolPicture(QPainter& p, const QRect& r, State s, Tool tool) {
    SkinLook::Key(p, r, s, 4);
    p.setRenderHint(QPainter::Antialiasing);
    const QPointF o = QPointF(r.left() + 5, r.top() + 6) + SkinLook::Shift(s);
    const QColor ink = SkinLook::LabelColour(s);
    switch (tool) {
    case Tool::Pan:
        HandIcon(p, o, ink);
        break;
    case Tool::Zoom:
        MagnifierIcon(p, o, ink);
        break;
    case Tool::Interval:
        IntervalIcon(p, o, ink);
        break;
    case Tool::Point:
        PointIcon(p, o, ink);
        break;
    }
    SkinLook::Lamp(p, QPointF(r.right() - 5, r.top() + 5) + SkinLook::Shift(s), 3,
                   SkinLook::kLampAmber, s == State::Latched);
}

void MethodPicture(QPainter& p, const QRect& r, State s, const QString& label) {
    SkinLook::Key(p, r, s, 3);
    const QPoint shift = SkinLook::Shift(s);
    SkinLook::Lamp(p, QPointF(r.left() + 8, r.top() + 7.5) + shift, 3.5, SkinLook::kLampGreen,
                   s == State::Latched);
    // Leaves the left 14 pixels to the lamp, whose disk ends at 8 + 3.5 = 11.5, and 2 at the
    // right. A key 90 pixels wide has 74 for its name.
    const QRect space = r.adjusted(14, 0, -2, -1);
    // Long names take a narrower face rather than being cut.
    const bool bold = s == State::Latched;
    // Each pass measures the current font and moves on to the next candidate if the name is too
    // wide: narrow, then narrow without bold, then 10 pixels. The last candidate is taken without
    // being measured. For states that are not bold the first two candidates are the same, so the
    // second pass changes nothing.
    QFont font = SkinLook::SansFont(11, bold);
    for (const QFont& candidate :
         {SkinLook::SansFont(11, bold, true), SkinLook::SansFont(11, false, true),
          SkinLook::SansFont(10, false, true)}) {
        if (QFontMetrics(font).horizontalAdvance(label) <= space.width())
            break;
        font = candidate;
    }
    p.setFont(font);
    p.setPen(SkinLook::LabelColour(s));
    p.drawText(space.translated(shift), Qt::AlignHCenter | Qt::AlignVCenter, label);
}

} // namespace

// Makes whole strips for the sheet, one per entry in `looks`, then the strip on the background,
// then separate pictures of the four glyphs. `glyphs` must point to at least four entries in the
// order of ToolFrame::kTitleButtons.
void TitleStrips(SkinCanvas& canvas, const QString& title, const std::vector<TitleLook>& looks,
                 const SkinLook::Glyph* glyphs, int rolledShift) {
    const QRect strip = Q(ToolFrame::kTitleLook);
    const auto& titleButtons = ToolFrame::kTitleButtons;
    auto drawStrip = [&](QPainter& p, const QRect& at, bool active, bool rolled) {
        SkinLook::TitleStrip(p, at, title, active);
        for (int i = 0; i < 4; ++i) {
            SkinLook::Glyph g = glyphs[i];
            // A rolled-up strip offers the opposite action, so its triangle points down; the other
            // glyphs stay the same.
            if (rolled && g == SkinLook::Glyph::RollUp)
                g = SkinLook::Glyph::RollDown;
            SkinLook::TitleGlyph(p, Q(titleButtons[i].window).translated(at.topLeft()), g, false,
                                 active);
        }
    };
    for (const TitleLook& look : looks) {
        QPainter p(&canvas.Sheet());
        drawStrip(p, strip.translated(0, look.sheetRow), look.active, look.rolled);
    }
    {
        // The background always gets the active, unrolled strip. The scope closes the painter
        // before the glyph pictures below copy from these pixels.
        QPainter p(&canvas.Background());
        drawStrip(p, strip, true, false);
    }
    for (int i = 0; i < 4; ++i) {
        const Layout::Button& b = titleButtons[i];
        const Rect& window = b.window;
        DrawTitleGlyphAt(canvas, window, b.lit, glyphs[i], true);
        DrawTitleGlyphAt(canvas, window, b.normal, glyphs[i], false);
        // The rolled-up window needs its own triangle, lit and normal, placed `rolledShift` pixels
        // to the right of the RollUp pictures. With a shift of 40, a picture starting at column 10
        // has its counterpart at column 50. Zero or less means no such pictures.
        if (rolledShift > 0 && glyphs[i] == SkinLook::Glyph::RollUp) {
            DrawTitleGlyphAt(canvas, window, b.lit.Offset(rolledShift, 0),
                             SkinLook::Glyph::RollDown, true);
            DrawTitleGlyphAt(canvas, window, b.normal.Offset(rolledShift, 0),
                             SkinLook::Glyph::RollDown, false);
        }
    }
}

// Fills the frames of a key that is described by two table entries, one for pressing and one for
// hovering. The window rectangle is taken from `press` and used for both, so the two entries must
// describe the same key.
void LabelKey(SkinCanvas& canvas, const Layout::Button& press, const Layout::Button& hover,
              const QString& label, int pixelSize) {
    auto draw = [&](State s) {
        // `s` is captured by value because it is a parameter of the outer lambda and is gone once
        // that returns. The label and the size may be references, since the drawings are used
        // before LabelKey ends.
        return [&, s](QPainter& p, const QRect& r) {
            SkinLook::Key(p, r, s, 5);
            p.setFont(SkinLook::SansFont(pixelSize, true));
            p.setPen(SkinLook::LabelColour(s));
            // The face leaves out the last row and column, so the text rectangle does too and the
            // label is centred on the face.
            p.drawText(r.adjusted(0, 0, -1, -1).translated(SkinLook::Shift(s)), Qt::AlignCenter,
                       label);
        };
    };
    const Rect& window = press.window;
    canvas.Picture(window, press.lit, draw(State::Pressed));
    canvas.Picture(window, hover.lit, draw(State::Hover));
    canvas.Picture(window, press.normal, draw(State::Normal));
    // The two entries may share one normal frame; a second is drawn only where they differ.
    if (press.normal != hover.normal)
        canvas.Picture(window, hover.normal, draw(State::Normal));
    canvas.OnBackground(window, draw(State::Normal));
}

// Makes one sheet picture per state the strip has a frame for, and the normal look on the
// background last, so that every frame is copied from the bare body.
void MethodStrip(SkinCanvas& canvas, const Layout::Strip& strip, const QString& label) {
    const Rect window = strip.window;
    for (State s : kStates) {
        Rect frame;
        switch (s) {
        case State::Normal:
            frame = Layout::StripNormal(strip);
            break;
        case State::Hover:
            frame = Layout::StripHover(strip);
            break;
        case State::Pressed:
            // The three-frame strip shows its hover frame while pressed.
            if (strip.frames == Layout::StripFrames::Three)
                continue;
            frame = Layout::StripPressed(strip);
            break;
        case State::Latched:
            frame = Layout::StripLatched(strip);
            break;
        }
        canvas.Picture(window, frame,
                       [&](QPainter& p, const QRect& r) { MethodPicture(p, r, s, label); });
    }
    canvas.OnBackground(
        window, [&](QPainter& p, const QRect& r) { MethodPicture(p, r, State::Normal, label); });
}

// Asks for the pressed frame without looking at strip.frames, unlike MethodStrip, so the strip
// passed in must have all four frames.
void ToolStrip(SkinCanvas& canvas, const Layout::Strip& strip, Tool tool) {
    const Rect window = strip.window;
    const std::pair<State, Rect> frames[] = {
        {State::Hover, Layout::StripHover(strip)},
        {State::Normal, Layout::StripNormal(strip)},
        {State::Pressed, Layout::StripPressed(strip)},
        {State::Latched, Layout::StripLatched(strip)},
    };
    for (const auto& [s, frame] : frames) {
        canvas.Picture(window, frame,
                       [&, s = s](QPainter& p, const QRect& r) { ToolPicture(p, r, s, tool); });
    }
    canvas.OnBackground(
        window, [&](QPainter& p, const QRect& r) { ToolPicture(p, r, State::Normal, tool); });
}

// Adds the plot's well, the two coordinate readouts with their captions, and the reset key.
void PlotCorner(SkinCanvas& canvas) {
    const QRect readoutX = Q(ToolFrame::kPointerXBox.box);
    const QRect readoutY = Q(ToolFrame::kPointerYBox.box);
    {
        QPainter p(&canvas.Background());
        SkinLook::Well(p, Q(ToolFrame::kPlotArea), 1);
        // The readouts sit 11 pixels from the top: a thin bevel leaves room for their captions.
        const QRect both = readoutX.united(readoutY);
        // One well spans both readouts and the space between them. At depth 1 it reaches a single
        // pixel outwards, to row 10, just under the captions in rows 0 to 9; depth 2 would run
        // into row 9.
        SkinLook::Well(p, both, 1);
        SkinLook::Caption(p, QRect(readoutX.left(), 0, readoutX.width(), 10), "x",
                          Qt::AlignHCenter | Qt::AlignBottom, 9);
        SkinLook::Caption(p, QRect(readoutY.left(), 0, readoutY.width(), 10), "f(x)",
                          Qt::AlignHCenter | Qt::AlignBottom, 9);
    }
    // Waits until the painter above is closed, because LabelKey copies from the background and
    // then opens its own painter on it.
    LabelKey(canvas, ToolFrame::kResetViewPress, ToolFrame::kResetViewHover, "Inicio", 11);
}

} // namespace ToolWindowPictures
