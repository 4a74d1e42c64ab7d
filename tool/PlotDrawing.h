#pragma once
// Drawing a tool window's plot into its surface: the area's background from the skin, green
// axes clamped to the edges with their numbered ticks, curves as joined segments or single
// dots, data points, the black frame, and the interval band by inversion.

#include "platform/DeviceContext.h"
#include "skin/SkinDib.h"
#include "tool/PlotView.h"

#include <QFont>
#include <QRgb>

#include <span>

class Program;

inline constexpr QRgb kCurveRed = qRgb(255, 0, 0);
inline constexpr QRgb kDerivativeGrey = qRgb(100, 100, 100);
inline constexpr QRgb kAxisGreen = qRgb(0, 255, 0);
inline constexpr QRgb kFrameBlack = qRgb(0, 0, 0);
// Tick numbers: a pale steel blue, legible on the dark well and unlike every curve's colour.
inline constexpr QRgb kTickLabelBlue = qRgb(150, 180, 220);
// The fitting window's data points: cyan, apart from the curve, the axes and the numbers.
inline constexpr QRgb kDataPointCyan = qRgb(0, 220, 255);

// The tick numbers' font: the controls' sans-serif at a small pixel height.
QFont TickLabelFont();

// The area restored from the background picture, then both axes as single pixels with their
// ticks and numbers (tool/PlotTicks.h).
void DrawPlotBackground(DeviceContext& dc, const SkinDib& background, const PlotView& view);

// Each point that lies in the area as a small disc around its pixel, kept off the frame.
void DrawPlotPoints(DeviceContext& dc, const PlotView& view, std::span<const PlotPoint> points,
                    QRgb colour);

// The points of one pass, each clamped into the area. Joined: each drawn point is reached by a
// line from the previous one (its own pixel left out, so a lone point shows nothing); otherwise
// each is one pixel. A point that is not drawn breaks the line.
void DrawCurvePoints(DeviceContext& dc, const PlotView& view,
                     const CurvePoint (&points)[PlotArea::kColumns], QRgb colour, bool joined);

void DrawPlotFrame(DeviceContext& dc);

// One curve pass: with `clear`, background and axes first; when `f` is null (no valid function)
// only that. Otherwise the curve, then the frame.
void PlotCurve(DeviceContext& dc, const SkinDib& background, const PlotView& view, const Program* f,
               QRgb colour, bool clear, bool joined);

// Inverts the columns between the client columns of two limits (BandEdge), top to bottom of
// the area. Returns whether anything was inverted (the limits' columns differ).
bool InvertBand(DeviceContext& dc, const PlotView& view, double a, double b);
