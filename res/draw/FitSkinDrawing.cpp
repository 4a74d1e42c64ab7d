/*
 * Draws the curve-fitting window's skin on one canvas. BodyAndWells paints the fixed background
 * first, then DrawFitSkin passes rectangles from the layout tables to the shared tool-window
 * helpers for the title, the method and tool strips and the run key. Control positions are looked
 * up by id in those same tables, so wells follow their controls, while several captions keep fixed
 * coordinates and must be moved by hand.
 */
#include "layout/FitSkinLayout.h"
#include "res/draw/SkinDrawings.h"
#include "res/draw/SkinLook.h"
#include "res/draw/ToolWindowPictures.h"

namespace {

QRect Q(const Rect& r) {
    return SkinLook::ToQRect(r);
}

QRect Control(int id) {
    return Q(Layout::BoxOf(FitSkin::kControls, id));
}

// Labels of methods 1 to 7; the least-squares line's key is 90 pixels wide, too narrow for
// its full name.
const char* const kMethodLabels[] = {"Reescribir",     "Gauss",     "Gauss-Jordan", "Inversa",
                                     "Mín. cuadrados", "Regresión", "Lagrange"};

void BodyAndWells(SkinCanvas& canvas) {
    QPainter p(&canvas.Background());
    SkinLook::FillBody(p, QRect(0, 0, 600, 400), 0, 400);
    SkinLook::Bevel(p, QRect(0, 0, 600, 400), true);
    SkinLook::Groove(p, QPoint(300, 16), QPoint(300, 398));
    // Starts one pixel right of the upright groove, so it divides only the right half of the
    // window.
    SkinLook::Groove(p, QPoint(301, 200), QPoint(598, 200));

    SkinLook::Caption(p, QRect(40, 48, 90, 14), "Matrices", Qt::AlignHCenter);
    SkinLook::Caption(p, QRect(150, 48, 136, 14), "Ajuste", Qt::AlignHCenter);
    const QRect degree = Control(IDC_DEGREE);
    SkinLook::Well(p, degree);
    // The caption takes its height and vertical position from the box, but its x range of 131 to
    // 163 is fixed.
    SkinLook::Caption(p, QRect(131, degree.top(), 33, degree.height()), "Grado");
    const QRect grid = Control(IDC_GRID);
    SkinLook::Well(p, grid);
    SkinLook::Caption(p, QRect(grid.left(), 203, grid.width(), 14), "Datos");

    // A plate of hints under the plot.
    const QRect plate = Q(FitSkin::kInfoPanel);
    SkinLook::Well(p, plate);
    const QColor hint(150, 156, 164);
    const int lineHeight = 15;
    // Line k starts at the plate's top + 8 + 15k, so n lines need 8 + 15n pixels of plate height.
    int y = plate.top() + 8;
    for (const char* line : FitSkin::kInfoPanelHelp) {
        SkinLook::Caption(p, QRect(plate.left() + 10, y, plate.width() - 20, lineHeight),
                          QString::fromUtf8(line), Qt::AlignLeft, 11, hint);
        y += lineHeight;
    }
}

} // namespace

SkinCanvas DrawFitSkin() {
    using namespace FitSkin;
    SkinCanvas canvas(kWidth, kHeight, kBarsWidth, kBarsHeight);
    // The painter on the background ends when this returns; an image can have only one active
    // painter at a time.
    BodyAndWells(canvas);

    const SkinLook::Glyph glyphs[4] = {SkinLook::Glyph::About, SkinLook::Glyph::Hide,
                                       SkinLook::Glyph::Dot, SkinLook::Glyph::Close};
    ToolWindowPictures::TitleStrips(canvas, "Ajuste de curvas",
                                    {{ToolFrame::kTitleActiveRow, true, false}}, glyphs, 0);
    // The strip number indexes both kStrips and kMethodLabels, so the seven method strips and
    // their labels must keep the same order. The labels hold accented letters and are decoded as
    // UTF-8.
    for (int i = RewriteStrip; i <= LagrangeStrip; ++i)
        ToolWindowPictures::MethodStrip(canvas, kStrips[i], QString::fromUtf8(kMethodLabels[i]));
    ToolWindowPictures::LabelKey(canvas, kButtons[RunPress], kButtons[RunHover], "Resolver", 13);
    ToolWindowPictures::PlotCorner(canvas);
    ToolWindowPictures::ToolStrip(canvas, kStrips[PanStrip], ToolWindowPictures::Tool::Pan);
    ToolWindowPictures::ToolStrip(canvas, kStrips[ZoomStrip], ToolWindowPictures::Tool::Zoom);
    ToolWindowPictures::ToolStrip(canvas, kStrips[PointStrip], ToolWindowPictures::Tool::Point);
    return canvas;
}
