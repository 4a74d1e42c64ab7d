/*
 * Draws the main window's skin: an irregular body, a title handle in an active and an inactive
 * look, and three elliptical keys. DrawMainSkin paints the body first, then the handle, then the
 * keys, because the later parts lie over the earlier ones on the background. Handle and EllipseKey
 * each serve both the separate pictures and the background, so the two show the same drawing. All
 * rectangles of the body, handle and keys' windows come from the MainSkin tables.
 */
#include "layout/MainSkinLayout.h"
#include "res/draw/SkinDrawings.h"
#include "res/draw/SkinLook.h"

#include <QLinearGradient>
#include <QPainterPath>
#include <QPolygon>

using SkinLook::State;

namespace {

QRect Q(const Rect& r) {
    return SkinLook::ToQRect(r);
}

QPainterPath Outline() {
    QPolygon polygon;
    for (const Point& pt : MainSkin::kOutlinePolygon)
        polygon << QPoint(pt.x, pt.y);
    QPainterPath body;
    // With this rule, areas the polygon encloses twice count as outside. The ellipse is joined
    // afterwards and is therefore not affected by it.
    body.setFillRule(Qt::OddEvenFill);
    body.addPolygon(polygon);
    body.closeSubpath();
    QPainterPath corner;
    corner.addEllipse(Q(MainSkin::kOutlineEllipse));
    return body.united(corner);
}

QPainterPath DragHandle() {
    QPainterPath bar, end, limb;
    bar.addRect(Q(MainSkin::kDragBar));
    end.addEllipse(Q(MainSkin::kDragEllipse));
    limb.addRect(Q(MainSkin::kDragLimb));
    // A union gives one outline around the three shapes; filling and stroking them separately
    // would show edges where they overlap.
    return bar.united(end).united(limb);
}

void Body(QImage& background) {
    QPainter p(&background);
    p.setRenderHint(QPainter::Antialiasing);
    const QPainterPath outline = Outline();
    QLinearGradient g(0, 50, 0, 200);
    g.setColorAt(0, QColor(66, 71, 79));
    g.setColorAt(1, QColor(36, 39, 44));
    p.fillPath(outline, g);
    // Edge light from above, shade below.
    QLinearGradient edge(0, 50, 0, 200);
    edge.setColorAt(0, QColor(128, 136, 146));
    edge.setColorAt(1, QColor(16, 17, 20));
    // The pen is centred on the outline, so clipping to the body keeps only the inner half, 1.5 of
    // the 3 pixels, and nothing spills outside the shape.
    p.setClipPath(outline);
    p.strokePath(outline, QPen(QBrush(edge), 3));
    p.setClipping(false);
    p.setPen(QPen(QColor(10, 11, 13), 1));
    // A dark line with a light one directly below reads as an engraved groove. The .5 puts each
    // line on the middle of a pixel row, which keeps it sharp under antialiasing.
    p.drawLine(QPointF(186, 168.5), QPointF(306, 168.5));
    p.setPen(QPen(QColor(88, 94, 102), 1));
    p.drawLine(QPointF(186, 169.5), QPointF(306, 169.5));
    SkinLook::Caption(p, QRect(184, 150, 130, 16), "Análisis numérico", Qt::AlignHCenter, 11);
}

// Draws in window coordinates, so a caller painting into a separate picture must move the
// painter's origin first.
void Handle(QPainter& p, bool active) {
    p.setRenderHint(QPainter::Antialiasing);
    const QPainterPath handle = DragHandle();
    QLinearGradient g(0, 0, 0, 70);
    if (active) {
        g.setColorAt(0, QColor(70, 140, 184));
        g.setColorAt(0.55, QColor(26, 66, 96));
        g.setColorAt(1, QColor(18, 46, 68));
    } else {
        g.setColorAt(0, QColor(74, 77, 82));
        g.setColorAt(1, QColor(40, 42, 46));
    }
    p.fillPath(handle, g);
    p.setClipPath(handle);
    p.strokePath(handle, QPen(active ? QColor(14, 30, 44) : QColor(20, 21, 24), 2));
    // The clip has to go before the text, grip and lamp are drawn, as they are not meant to be
    // bound to the handle's path.
    p.setClipping(false);
    p.setPen(active ? QColor(140, 196, 228) : QColor(96, 99, 104));
    p.drawLine(QPointF(52, 1.5), QPointF(268, 1.5));
    p.setFont(SkinLook::SansFont(20, true));
    p.setPen(active ? QColor(255, 255, 255) : QColor(128, 132, 138));
    p.drawText(QRect(60, 0, 190, 40), Qt::AlignLeft | Qt::AlignVCenter, "Quentar");
    // Grip lines on the limb.
    for (int y = 46; y <= 62; y += 4) {
        // Five grips at y 46, 50, 54, 58 and 62, each a dark row with a light row under it.
        p.setPen(QPen(active ? QColor(12, 28, 40) : QColor(24, 25, 28), 1));
        p.drawLine(QPointF(260, y + 0.5), QPointF(280, y + 0.5));
        p.setPen(QPen(active ? QColor(90, 150, 190) : QColor(80, 83, 88), 1));
        p.drawLine(QPointF(260, y + 1.5), QPointF(280, y + 1.5));
    }
    SkinLook::Lamp(p, QPointF(270, 20), 4, SkinLook::kLampGreen, active);
}

enum class Face { Solver, Spare, Fitting };

// Paints a dark socket filling the rectangle, then a smaller face inside it whose gradient and
// offset show the state, then either a label or the small screen.
void EllipseKey(QPainter& p, const QRect& r, State s, Face face) {
    p.setRenderHint(QPainter::Antialiasing);
    // Half a pixel inward on each side keeps the one-pixel border inside the rectangle.
    const QRectF outer = QRectF(r).adjusted(0.5, 0.5, -0.5, -0.5);
    p.setPen(QPen(QColor(10, 11, 13), 1));
    p.setBrush(QColor(14, 15, 17));
    p.drawEllipse(outer);
    const bool down = s == State::Pressed;
    QRectF faceRect = outer.adjusted(2, 2, -2, -2);
    // A pressed face moves one pixel right and down; in the other states it sits half a pixel up
    // and left.
    faceRect.translate(down ? 1 : -0.5, down ? 1 : -0.5);
    QLinearGradient g(0, faceRect.top(), 0, faceRect.bottom());
    switch (s) {
    case State::Hover:
        g.setColorAt(0, QColor(124, 133, 146));
        g.setColorAt(1, QColor(72, 79, 89));
        break;
    case State::Pressed:
    // A latched key shares the pressed colours, but since down is true for Pressed alone, it keeps
    // its rim and is not moved.
    case State::Latched:
        g.setColorAt(0, QColor(30, 33, 38));
        g.setColorAt(1, QColor(46, 50, 57));
        break;
    case State::Normal:
        g.setColorAt(0, QColor(92, 99, 110));
        g.setColorAt(1, QColor(50, 55, 62));
        break;
    }
    p.setPen(down ? Qt::NoPen
                  : QPen(s == State::Hover ? QColor(176, 184, 194) : QColor(128, 136, 146), 1));
    p.setBrush(g);
    p.drawEllipse(faceRect);

    const QPoint shift = SkinLook::Shift(s);
    const QColor ink = SkinLook::LabelColour(s);
    if (face == Face::Spare) {
        // A small plot screen: the program's emblem.
        const QRectF screen = QRectF(faceRect.center() - QPointF(24, 12), QSizeF(48, 24));
        p.setPen(QPen(QColor(8, 9, 10), 1));
        p.setBrush(QColor(0, 0, 0));
        p.drawRoundedRect(screen, 4, 4);
        p.setPen(QPen(QColor(0, 160, 0), 1));
        p.drawLine(QPointF(screen.left() + 3, screen.center().y()),
                   QPointF(screen.right() - 3, screen.center().y()));
        QPainterPath wave;
        wave.moveTo(screen.left() + 4, screen.center().y() + 6);
        wave.cubicTo(screen.left() + 18, screen.top() - 4, screen.left() + 28, screen.bottom() + 4,
                     screen.right() - 4, screen.top() + 5);
        p.setPen(QPen(s == State::Hover ? QColor(255, 120, 100) : QColor(230, 60, 50), 1.6));
        p.setBrush(Qt::NoBrush);
        p.drawPath(wave);
        // This face has no label, so the shift and ink computed above are not used for it.
        return;
    }
    p.setFont(SkinLook::SansFont(13, true));
    p.setPen(ink);
    p.drawText(r.translated(shift).adjusted(0, 0, 0, -1), Qt::AlignCenter,
               face == Face::Solver ? "Ecuaciones" : "Ajuste");
}

} // namespace

SkinCanvas DrawMainSkin() {
    using namespace MainSkin;
    SkinCanvas canvas(kWidth, kHeight, kBarsWidth, kBarsHeight);
    Body(canvas.Background());

    // Title handle: drawn over the background under the strip, so the body below the handle
    // matches whichever strip is shown.
    for (auto [source, active] :
         {std::pair{kTitleActive, true}, std::pair{kTitleInactive, false}}) {
        // The copy in the capture is needed because a structured binding cannot be captured by
        // name in C++17. Moving the origin back by the strip's corner turns Handle's window
        // coordinates into strip coordinates.
        canvas.Picture(kTitleStrip, source, [active = active](QPainter& p, const QRect&) {
            p.translate(-kTitleStrip.left, -kTitleStrip.top);
            Handle(p, active);
        });
    }
    {
        // The braces end this painter before the keys are drawn on the same background.
        QPainter p(&canvas.Background());
        Handle(p, true);
    }

    const Face faces[] = {Face::Solver, Face::Spare, Face::Fitting};
    for (int button = 0; button < 3; ++button) {
        // Each key owns two neighbouring table entries, hover then pressed: key 1 uses entries 2
        // and 3. The order of faces must match. The window rectangle and the normal picture are
        // taken from the hover entry.
        const Layout::Button& hover = kButtons[2 * button];
        const Layout::Button& pressed = kButtons[2 * button + 1];
        const Rect window = hover.window;
        const Face face = faces[button];
        auto draw = [face](State s) {
            // The state is captured by value because the lambda outlives the call that received
            // it.
            return [face, s](QPainter& p, const QRect& r) { EllipseKey(p, r, s, face); };
        };
        canvas.Picture(window, hover.lit, draw(State::Hover));
        canvas.Picture(window, pressed.lit, draw(State::Pressed));
        canvas.Picture(window, hover.normal, draw(State::Normal));
        // The background also carries the normal look, so it matches a key that is neither hovered
        // nor pressed.
        canvas.OnBackground(window, draw(State::Normal));
    }
    return canvas;
}
