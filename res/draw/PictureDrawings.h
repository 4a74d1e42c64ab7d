#pragma once

#include <QImage>
#include <QPoint>

// The program's own pictures, compiled in as resources.

// Pointer shapes 141 to 145: 32 x 32, only black, white and transparent pixels.
QImage DrawCursor(int id);
// The hot spot each pointer shape is drawn around.
QPoint CursorHotSpot(int id);

// The program icon at a square size.
QImage DrawIcon(int size);

// About-box pictures: 153 an emblem, 154 a sample plot.
QImage DrawEmblem();
QImage DrawSamplePlot();
