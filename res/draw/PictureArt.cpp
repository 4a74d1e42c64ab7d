/*
 * Paints the program icon and the two about-box pictures in code and returns them as images.
 * DrawIcon and DrawEmblem build a metal frame and call PlotScreen for the small graph inside it;
 * DrawEmblem also uses the crossing point that PlotScreen returns, to place a lamp there.
 * DrawSamplePlot works alone and plots its own cubic on opaque black. Later painting covers
 * earlier, so the order of the calls is the order of the layers.
 */
#include "res/draw/PictureDrawings.h"
#include "res/draw/SkinLook.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <cmath>

namespace {

// A small plot screen: black, green axes, a red curve crossing the x axis. Returns where it
// crosses.
QPointF PlotScreen(QPainter& p, const QRectF& r, qreal line) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    // Intersecting keeps a clip the caller has set. DrawEmblem's round clip would otherwise be
    // replaced, and the black square would spill over the ring.
    p.setClipRect(r, Qt::IntersectClip);
    p.fillRect(r, Qt::black);
    const qreal axisY = r.top() + r.height() * 0.58;
    const qreal axisX = r.left() + r.width() * 0.22;
    p.setPen(QPen(QColor(0, 255, 0), line * 0.8));
    p.drawLine(QPointF(r.left(), axisY), QPointF(r.right(), axisY));
    p.drawLine(QPointF(axisX, r.top()), QPointF(axisX, r.bottom()));
    QPainterPath curve;
    QPointF root;
    const int steps = 60;
    for (int i = 0; i <= steps; ++i) {
        const qreal t = qreal(i) / steps;
        const qreal x = r.left() + t * r.width();
        // y grows downward, so a positive bracket lies below the axis. It runs from 0.32 at t = 0
        // to about -0.33 at t = 1, and the sine term adds the wave.
        const qreal y = axisY + r.height() * (0.32 - 0.75 * t * t + 0.25 * std::sin(t * 9.0) * t);
        if (i == 0) {
            curve.moveTo(x, y);
        } else {
            const QPointF previous = curve.currentPosition();
            // Takes the first step that goes from on or below the axis to above it, and
            // interpolates between its ends. In the emblem's 72-pixel square those ends lie about
            // 0.74 below and 0.66 above, so k is about 0.53 and the root lands near (59.6, 57.8).
            // Without a crossing the result stays a null point.
            if (root.isNull() && previous.y() >= axisY && y < axisY) {
                const qreal k = (previous.y() - axisY) / (previous.y() - y);
                root = QPointF(previous.x() + k * (x - previous.x()), axisY);
            }
            curve.lineTo(x, y);
        }
    }
    p.setPen(QPen(QColor(255, 40, 30), line));
    p.setBrush(Qt::NoBrush);
    p.drawPath(curve);
    p.restore();
    return root;
}

} // namespace

QImage DrawIcon(int size) {
    QImage image(size, size, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const qreal s = size;
    const QRectF body(s * 0.03, s * 0.03, s * 0.94, s * 0.94);
    QLinearGradient g(0, body.top(), 0, body.bottom());
    g.setColorAt(0, QColor(92, 99, 110));
    g.setColorAt(1, QColor(36, 39, 44));
    // The lower bound keeps the outline visible on small icons: size 16 would give 0.33 and gets
    // 1, while size 256 gives 5.3.
    p.setPen(QPen(QColor(12, 13, 15), std::max(1.0, s / 48)));
    p.setBrush(g);
    p.drawRoundedRect(body, s * 0.18, s * 0.18);
    const QRectF screen = body.adjusted(s * 0.12, s * 0.12, -s * 0.12, -s * 0.12);
    PlotScreen(p, screen, std::max(1.2, s / 40));
    if (size >= 32) {
        // The rim of the screen.
        p.setPen(QPen(QColor(130, 138, 148), std::max(1.0, s / 64)));
        p.setBrush(Qt::NoBrush);
        p.drawRect(screen.adjusted(-0.5, -0.5, 0.5, 0.5));
    }
    return image;
}

QImage DrawEmblem() {
    QImage image(118, 126, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const QPointF c(59, 52);
    // A steel medallion with a plot screen and a lamp at the root.
    QRadialGradient ring(c - QPointF(14, 16), 62);
    ring.setColorAt(0, QColor(160, 168, 178));
    ring.setColorAt(1, QColor(40, 44, 50));
    p.setPen(QPen(QColor(20, 22, 25), 1.5));
    p.setBrush(ring);
    p.drawEllipse(c, 48, 48);
    p.setBrush(QColor(0, 0, 0));
    p.setPen(QPen(QColor(30, 33, 37), 2));
    p.drawEllipse(c, 38, 38);
    QPainterPath disk;
    disk.addEllipse(c, 36, 36);
    p.setClipPath(disk);
    const QPointF root = PlotScreen(p, QRectF(c.x() - 36, c.y() - 36, 72, 72), 2.4);
    // The plate and the name lie below the disk, so they would not appear if its clip stayed on.
    p.setClipping(false);
    SkinLook::Lamp(p, root, 3.5, SkinLook::kLampGreen, true);
    // The name on a dark plate, legible on a light or a dark dialog.
    p.setPen(QPen(QColor(20, 22, 25), 1));
    p.setBrush(QColor(44, 48, 54));
    p.drawRoundedRect(QRectF(14.5, 104.5, 89, 20), 6, 6);
    p.setFont(SkinLook::SansFont(14, true));
    p.setPen(QColor(255, 255, 255));
    p.drawText(QRect(14, 104, 90, 21), Qt::AlignCenter, "QUENTAR");
    return image;
}

QImage DrawSamplePlot() {
    QImage image(199, 139, QImage::Format_RGB32);
    image.fill(Qt::black);
    QPainter p(&image);
    // Dotted grid every 20 pixels.
    const int originX = 60, originY = 80;
    for (int x = originX % 20; x < image.width(); x += 20) {
        for (int y = 0; y < image.height(); y += 3)
            image.setPixel(x, y, qRgb(90, 90, 90));
    }
    for (int y = originY % 20; y < image.height(); y += 20) {
        for (int x = 0; x < image.width(); x += 3)
            image.setPixel(x, y, qRgb(90, 90, 90));
    }
    p.setPen(QColor(0, 255, 0));
    p.drawLine(0, originY, image.width() - 1, originY);
    p.drawLine(originX, 0, originX, image.height() - 1);
    p.setRenderHint(QPainter::Antialiasing);
    // f(x) = x^3/400 - x/2 + 10 and its derivative, in plot pixels.
    auto f = [](double x) { return x * x * x / 4000.0 - x * 0.9 + 12.0; };
    auto df = [](double x) { return 3.0 * x * x / 4000.0 - 0.9; };
    QPainterPath curve, slope;
    for (int px = 0; px < image.width(); ++px) {
        const double x = px - originX;
        // Values are subtracted because rows grow downward, and the slope is scaled by 20 to be
        // readable. At x = 0 the curve is at row 80 - 12 = 68 and the slope at row 80 + 18 = 98.
        const QPointF a(px, originY - f(x)), b(px, originY - 20.0 * df(x));
        if (px == 0) {
            curve.moveTo(a);
            slope.moveTo(b);
        } else {
            curve.lineTo(a);
            slope.lineTo(b);
        }
    }
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(150, 150, 150), 1.2));
    p.drawPath(slope);
    p.setPen(QPen(QColor(255, 40, 30), 1.6));
    p.drawPath(curve);
    return image;
}
