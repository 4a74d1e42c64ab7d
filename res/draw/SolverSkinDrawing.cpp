/*
 * Composes the solver window's background and sprite sheet. DrawSolverSkin first has BodyAndWells
 * paint the body, wells and captions, because the button pictures made afterwards copy those
 * pixels into their corners. It then adds title strips, method keys, the solve key, the expand key
 * and the plot tools, mostly through ToolWindowPictures. Positions come largely from the layout
 * tables, while the panel sizes and caption rows are written here as numbers and must agree with
 * them.
 */
#include "layout/SolverSkinLayout.h"
#include "res/draw/SkinDrawings.h"
#include "res/draw/SkinLook.h"
#include "res/draw/ToolWindowPictures.h"

using SkinLook::State;

namespace {

QRect Q(const Rect& r) {
    return SkinLook::ToQRect(r);
}

// Finds a control's box in the solver's layout table by its id, so the wells follow the table when
// a control moves.
QRect Control(int id) {
    return Q(Layout::BoxOf(SolverSkin::kControls, id));
}

// Two chevrons: pointing right, the window grows; pointing left (latched, while it is expanded),
// it shrinks back.
void ExpandPicture(QPainter& p, const QRect& r, State s) {
    SkinLook::Key(p, r, s, 4);
    p.setRenderHint(QPainter::Antialiasing);
    const bool grow = s != State::Latched;
    // QRect::center() rounds down, and the added half pixel puts the point in the middle of the
    // raised face. On a 20-pixel key that is 9 + 0.5 = 9.5, halfway between the face's edges at 1
    // and 18. Shift then follows the face when it is pushed.
    const QPointF c = QPointF(r.center()) + QPointF(0.5, 0.5) + SkinLook::Shift(s);
    const qreal d = grow ? 1 : -1;
    p.setPen(QPen(SkinLook::LabelColour(s), 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    // Multiplying by d mirrors the drawing. Pointing right, the tips are at -1 and 4 with their
    // arms starting 4 pixels behind; pointing left, the tips are at 1 and -4.
    for (qreal tipX : {-1.0, 4.0}) {
        const QPointF tip = c + QPointF(d * tipX, 0);
        const QPointF from[] = {tip + QPointF(-d * 4, -5), tip, tip + QPointF(-d * 4, 5)};
        p.drawPolyline(from, 3);
    }
    if (s == State::Latched)
        SkinLook::Lamp(p, QPointF(r.right() - 3.5, r.top() + 3.5) + SkinLook::Shift(s), 2,
                       SkinLook::kLampGreen, true);
}

// Has to run before any button is drawn, since it fills the whole background and would erase it.
// Within it the order matters too: body, then edges, then wells, then whatever lies inside them.
void BodyAndWells(SkinCanvas& canvas) {
    QPainter p(&canvas.Background());
    // Three panels: the collapsed window at the top left, the part to its right, and the lower
    // half. Each restarts the gradient at its own top, so the collapsed part looks complete by
    // itself.
    SkinLook::FillBody(p, QRect(0, 0, 300, 200), 0, 200);
    SkinLook::FillBody(p, QRect(300, 0, 300, 200), 0, 200);
    SkinLook::FillBody(p, QRect(0, 200, 600, 200), 200, 400);
    SkinLook::Bevel(p, QRect(0, 0, 600, 400), true);
    // The collapsed window's own edges, which read as grooves once it grows.
    SkinLook::Bevel(p, QRect(0, 0, 300, 200), true);
    // The grooves stop one pixel short of the window's edges to leave the outer bevel whole.
    // Together with the small window's bevel they form a wider seam: dark at column 299, dark at
    // 300 and light at 301.
    SkinLook::Groove(p, QPoint(300, 1), QPoint(300, 398));
    SkinLook::Groove(p, QPoint(1, 200), QPoint(598, 200));

    // Function field with the validity bar under it, in one well.
    const QRect function = Control(IDC_FUNCTION);
    const QRect bar = Q(SolverSkin::kValidityBar);
    // The united rectangle also covers any gap between field and bar, so both lie on one unbroken
    // black area.
    SkinLook::Well(p, function.united(bar));
    SkinLook::Caption(p, QRect(function.left(), 33, 120, 14), "f(x) =");
    const QRect root = Control(IDC_ROOT);
    SkinLook::Well(p, root);
    SkinLook::Caption(p, QRect(root.left(), 81, 120, 14), "Raíz");
    const QRect a = Control(IDC_FIRST_LIMIT), b = Control(IDC_SECOND_LIMIT),
                tolerance = Control(IDC_TOLERANCE);
    for (const QRect& box : {a, b, tolerance})
        SkinLook::Well(p, box);
    SkinLook::Caption(p, QRect(a.left(), 152, a.width(), 14), "a", Qt::AlignHCenter);
    SkinLook::Caption(p, QRect(b.left(), 152, b.width(), 14), "b", Qt::AlignHCenter);
    // The caption may be wider than its field. Adding 10 pixels on both sides gives it room and
    // keeps it centred.
    SkinLook::Caption(p, QRect(tolerance.left() - 10, 152, tolerance.width() + 20, 14),
                      "Tolerancia %", Qt::AlignHCenter);
    SkinLook::Caption(p, QRect(188, 19, 90, 14), "Método", Qt::AlignHCenter);

    // The report list and the formula panel.
    const QRect report = Control(IDC_REPORT);
    SkinLook::Well(p, report);
    SkinLook::Caption(p, QRect(report.left(), 203, report.width(), 14), "Iteraciones");
    const QRect formulas = Q(SolverSkin::kFormulaWell);
    SkinLook::Well(p, formulas);
    // f above the divider, f' below it, each under its caption (the layout table's areas).
    const int divider = SolverSkin::kFormulaDividerRow;
    p.setPen(QColor(34, 38, 44));
    // Must follow the Well call, which fills this area with black. The line stops 8 pixels from
    // either side.
    p.drawLine(formulas.left() + 8, divider, formulas.right() - 8, divider);
    SkinLook::Caption(p, Q(SolverSkin::kFunctionCaption), "f(x)", Qt::AlignLeft, 10,
                      QColor(120, 126, 134));
    SkinLook::Caption(p, Q(SolverSkin::kDerivativeCaption), "f'(x)", Qt::AlignLeft, 10,
                      QColor(120, 126, 134));
}

} // namespace

SkinCanvas DrawSolverSkin() {
    using namespace SolverSkin;
    SkinCanvas canvas(kWidth, kHeight, kBarsWidth, kBarsHeight);
    BodyAndWells(canvas);

    // TitleStrips pairs these with ToolFrame::kTitleButtons by index and reads exactly four, so
    // the order and the number must match that table. RollUp is replaced by RollDown where a strip
    // is shown rolled up.
    const SkinLook::Glyph glyphs[4] = {SkinLook::Glyph::About, SkinLook::Glyph::Hide,
                                       SkinLook::Glyph::RollUp, SkinLook::Glyph::Close};
    ToolWindowPictures::TitleStrips(canvas, "Resolución de ecuaciones",
                                    {{ToolFrame::kTitleActiveRow, true, false},
                                     {ToolFrame::kTitleInactiveRow, false, false},
                                     {ToolFrame::kTitleRolledActiveRow, true, true},
                                     {ToolFrame::kTitleRolledInactiveRow, false, true}},
                                    glyphs, kRolledPictureShift);

    // Walks the method strips by consecutive enumerators, so a strip inserted between these two in
    // the enumeration would also be drawn as a method key.
    for (int i = NewtonStrip; i <= FalsePositionStrip; ++i)
        ToolWindowPictures::MethodStrip(canvas, kStrips[i], QString::fromUtf8(kStrips[i].name));
    ToolWindowPictures::LabelKey(canvas, kButtons[SolvePress], kButtons[SolveHover], "Resolver",
                                 13);

    const Layout::Strip& expand = kStrips[ExpandStrip];
    const Rect expandWindow = expand.window;
    // No pressed picture is made for this key, just hover, normal and latched.
    for (auto [s, frame] : {std::pair{State::Hover, Layout::StripHover(expand)},
                            std::pair{State::Normal, Layout::StripNormal(expand)},
                            std::pair{State::Latched, Layout::StripLatched(expand)}}) {
        // The copy `s = s` is needed because C++17 does not let a lambda capture a structured
        // binding by name.
        canvas.Picture(expandWindow, frame,
                       [s = s](QPainter& p, const QRect& r) { ExpandPicture(p, r, s); });
    }
    // Comes after the loop, so that the sheet pictures are taken from the bare body and not from a
    // key already drawn here.
    canvas.OnBackground(expandWindow,
                        [](QPainter& p, const QRect& r) { ExpandPicture(p, r, State::Normal); });

    ToolWindowPictures::PlotCorner(canvas);
    ToolWindowPictures::ToolStrip(canvas, kStrips[PanStrip], ToolWindowPictures::Tool::Pan);
    ToolWindowPictures::ToolStrip(canvas, kStrips[ZoomStrip], ToolWindowPictures::Tool::Zoom);
    ToolWindowPictures::ToolStrip(canvas, kStrips[IntervalStrip],
                                  ToolWindowPictures::Tool::Interval);
    return canvas;
}
