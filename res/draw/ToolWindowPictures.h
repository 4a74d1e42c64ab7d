#pragma once

#include "layout/SkinLayout.h"
#include "layout/ToolFrameLayout.h"
#include "res/draw/SkinCanvas.h"
#include "res/draw/SkinLook.h"

#include <QString>
#include <vector>

// Pictures the solver and the curve-fitting window share: title strips with their four small
// buttons, labelled keys, method strips, plot tools and the plot corner.
namespace ToolWindowPictures {

struct TitleLook {
    int sheetRow; // the strip's top row in the sheet
    bool active;
    bool rolled;
};

// Draws the title strips at their sheet rows, the title buttons' lit and normal pictures, and
// the active strip onto the background. `glyphs` gives the four buttons' glyphs in order;
// `rolledShift` > 0 adds the roll button's rolled-up pictures that far to the right.
void TitleStrips(SkinCanvas& canvas, const QString& title, const std::vector<TitleLook>& looks,
                 const SkinLook::Glyph* glyphs, int rolledShift);

// A push key made of a press record and a hover record on one rectangle.
void LabelKey(SkinCanvas& canvas, const Layout::Button& press, const Layout::Button& hover,
              const QString& label, int pixelSize);

void MethodStrip(SkinCanvas& canvas, const Layout::Strip& strip, const QString& label);

enum class Tool { Pan, Zoom, Interval, Point };
void ToolStrip(SkinCanvas& canvas, const Layout::Strip& strip, Tool tool);

// Plot well, reset-view key and the two pointer readouts with their captions.
void PlotCorner(SkinCanvas& canvas);

} // namespace ToolWindowPictures
