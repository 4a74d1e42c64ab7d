#pragma once

#include "layout/SkinLayout.h"

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QRect>
#include <QString>
#include <vector>

// The instrument-panel look shared by the three windows: graphite body, inset black wells,
// rounded keys with lamps, title strips.
namespace SkinLook {

enum class State { Normal, Hover, Pressed, Latched };

// Colours the controls draw themselves, kept exact in every palette.
std::vector<QRgb> ReservedColours();

const QColor kCaption{200, 205, 212};
const QColor kLabel{226, 230, 235};
const QColor kLampGreen{70, 255, 110};
const QColor kLampAmber{255, 184, 40};

QRect ToQRect(const Rect& exclusive);

// A sans-serif at a pixel size (8 to 9 points at 96 dpi is 11 to 12 pixels).
QFont SansFont(int pixelSize, bool bold = false, bool narrow = false);

// Graphite body with a subtle vertical gradient over `area`, bevelled by one pixel.
void FillBody(QPainter& p, const QRect& area, int gradientTop, int gradientBottom);
void Bevel(QPainter& p, const QRect& area, bool raised);

// An inset black well whose black interior is `box`; the bevel lies outside it.
void Well(QPainter& p, const QRect& box, int depth = 2);
// A one-pixel engraved line, horizontal or vertical.
void Groove(QPainter& p, QPoint from, QPoint to);

void Caption(QPainter& p, const QRect& r, const QString& text, int align = Qt::AlignLeft,
             int pixelSize = 11, const QColor& colour = kCaption);

// A rounded key filling `r` (whose pixels already hold the background): face by state, pressed
// and latched faces one pixel lower and to the right.
void Key(QPainter& p, const QRectF& r, State s, qreal radius);
// Where content moves in a given state.
QPoint Shift(State s);
QColor LabelColour(State s);
void Lamp(QPainter& p, QPointF centre, qreal radius, const QColor& lit, bool on);

// Title strip of the tool windows.
void TitleStrip(QPainter& p, const QRect& r, const QString& title, bool active);
// The tiny title-strip glyphs: 9 x 9 pictures.
enum class Glyph { About, Hide, RollUp, RollDown, Close, Dot };
void TitleGlyph(QPainter& p, const QRect& r, Glyph g, bool lit, bool active);

} // namespace SkinLook
