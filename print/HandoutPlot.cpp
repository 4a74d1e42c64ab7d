/*
 * Draws a handout's plot with its curves, points, iterations, axes and legend, and saves it as SVG
 * or PNG. Curves are sampled first, the samples settle the value range, and the range settles the
 * layout, since the width of the number labels moves the box. PaintHandoutPlot then draws from
 * that one layout, and both file kinds go through it, so they show the same picture. Saving builds
 * the whole file in memory before the path is written, and a failure comes back as a reason in the
 * outcome.
 */
#include "print/HandoutPlot.h"

#include "expr/Program.h"
#include "print/ConstructionFrame.h"
#include "print/OutputTarget.h"
#include "print/PlotTicks.h"
#include "print/WholeFile.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QFont>
#include <QFontMetricsF>
#include <QImage>
#include <QImageWriter>
#include <QPainter>
#include <QPainterPath>
#include <QSvgGenerator>

#include <algorithm>
#include <cmath>

namespace {

const QColor kAxisDark(32, 32, 32);
const QColor kFrameGrey(80, 80, 80);
const QColor kGridGrey(220, 220, 220);
const QColor kLabelDark(32, 32, 32);

// Qt's PNG quality 80 is zlib's fastest level.
constexpr int kPngQuality = 80;

// Pole halving may spend this many evaluations per sample.
constexpr std::size_t kRefinePerSample = 4;

// The sizes of one picture, all from its font height, so that a small PNG and a large one
// look alike.
struct Metrics {
    // Font height in pixels; the other sizes are multiples of it.
    double fontPixels;
    double padding;
    double tick;
    // Height of one legend line, which LayOut reserves and DrawLegend fills, so both must use the
    // same value.
    double legendRow;
};

// A picture 760 pixels high gets a font of 20, a padding of 16, a tick of 8 and legend rows of 30.
// Below 380 pixels the font stays at 10 to remain readable, and above 1064 it stays at 28.
Metrics MetricsFor(QSize size) {
    const double font = std::clamp(size.height() / 38.0, 10.0, 28.0);
    return {font, font * 0.8, font * 0.4, font * 1.5};
}

// Labels as print sets them: a zero before the point ("0.5" where the window shows ".5") and a
// true minus sign.
QString PrintLabel(const std::string& text) {
    QString label = QString::fromStdString(text);
    if (label.startsWith(QLatin1Char('.')))
        label.prepend(QLatin1Char('0'));
    else if (label.startsWith(QLatin1String("-.")))
        label.insert(1, QLatin1Char('0'));
    // This comes after the tests above, which look for the plain hyphen: "-.5" becomes "-0.5"
    // first and gets its true minus here. A minus inside an exponent is replaced too.
    label.replace(QLatin1Char('-'), QChar(0x2212));
    return label;
}

// Tick positions and their labels, index for index; DrawFrameAndTicks reads labels[i] for
// values[i]. The widest label, in pixels, sets the left margin for the y axis and the least
// spacing for the x axis.
struct Ticks {
    double step = 1;
    std::vector<double> values;
    std::vector<QString> labels;
    double widest = 0;
};

Ticks TicksFor(PlotRange range, double step, const QFontMetricsF& metrics) {
    Ticks ticks;
    ticks.step = step;
    ticks.values = TickValues(range.min, range.max, step);
    for (const std::string& label : AxisLabels(ticks.values, step)) {
        ticks.labels.push_back(PrintLabel(label));
        ticks.widest = std::max(ticks.widest, metrics.horizontalAdvance(ticks.labels.back()));
    }
    return ticks;
}

struct LegendEntry {
    QColor colour;
    QString text;
    bool dot = false;
};

// A curve without a function or a label gets no line here. LayOut makes room for exactly these
// entries, so whatever is to appear in the legend has to be added here and not while drawing.
std::vector<LegendEntry> LegendOf(const HandoutPlot& plot) {
    std::vector<LegendEntry> entries;
    for (const HandoutCurve& curve : plot.curves)
        if (curve.f && !curve.label.empty())
            entries.push_back({curve.colour, QString::fromStdString(curve.label), false});
    if (!plot.points.empty() && !plot.pointsLabel.empty())
        entries.push_back({kHandoutBlack, QString::fromStdString(plot.pointsLabel), true});
    if (!plot.iterations.Empty() && !plot.iterations.label.empty()) {
        // The fixed point's curve in the picture is g, not f: the legend says which.
        const std::string gNamed = plot.iterations.overlay.fixedPoint ? ", g(x) = x + f(x)" : "";
        entries.push_back({kHandoutOverlayChosenLine,
                           QString::fromStdString(plot.iterations.label + gNamed), false});
    }
    return entries;
}

// Each curve is evaluated once, two samples a pixel column of the picture unless the plot
// says fewer; the same samples choose the value range and draw the curve.
int SampleCount(const HandoutPlot& plot, QSize size) {
    // A picture 800 pixels wide allows 1600 samples. A plot that asks for 500 gets 500, and one
    // that asks for 5000 still gets 1600; zero or less means no wish.
    const int perPixels = std::max(2, 2 * size.width());
    return plot.samples > 0 ? std::min(plot.samples, perPixels) : perPixels;
}

struct SampledCurve {
    // Points into the plot's own list of curves, so the plot must outlive the samples and its list
    // must not change meanwhile.
    const HandoutCurve* curve;
    CurveSamples samples;
};

std::vector<SampledCurve> SampleCurves(const HandoutPlot& plot, QSize size) {
    std::vector<SampledCurve> sampled;
    for (const HandoutCurve& curve : plot.curves)
        if (curve.f)
            sampled.push_back({&curve, SampleCurve(*curve.f, plot.x, SampleCount(plot, size))});
    return sampled;
}

// A range fixed by the plot wins outright, and then neither points nor iterates widen it.
// Otherwise the points are packed as if they were one more curve, with non-finite values flagged
// as not real, so that a single choice weighs them together with the samples.
PlotRange ValueRange(const HandoutPlot& plot, const std::vector<SampledCurve>& sampled) {
    if (plot.y)
        return *plot.y;
    CurveSamples points;
    for (const HandoutPoint& point : plot.points) {
        points.xs.push_back(point.x);
        points.ys.push_back(point.y);
        points.real.push_back(std::isfinite(point.y));
    }
    // Holds addresses only: the local points and the caller's samples must stay in place until the
    // range is chosen.
    std::vector<const CurveSamples*> all{&points};
    for (const SampledCurve& curve : sampled)
        all.push_back(&curve.samples);
    // A run's iterates within the x range stay in view, as when the solver frames a run.
    return TakeInPoints(ChooseValueRange(all), IteratesWithin(plot.iterations, plot.x));
}

// Measures with the painter's current font, so the layout's font must be set before the call. At a
// font of 20 the rows are centred at 31, 61 and so on, and the text starts 66 pixels from the left
// edge.
void DrawLegend(QPainter& painter, const std::vector<LegendEntry>& entries, const Metrics& m,
                double width) {
    const QFontMetricsF metrics(painter.font());
    const double sample = 2 * m.fontPixels;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const LegendEntry& entry = entries[i];
        const double middle = m.padding + m.legendRow * (static_cast<double>(i) + 0.5);
        const double x = m.padding;
        if (entry.dot) {
            painter.setPen(Qt::NoPen);
            painter.setBrush(entry.colour);
            const double r = std::max(3.0, m.fontPixels / 4);
            painter.drawEllipse(QPointF(x + sample / 2, middle), r, r);
            painter.setBrush(Qt::NoBrush);
        } else {
            painter.setPen(QPen(entry.colour, std::max(1.5, m.fontPixels / 7)));
            painter.drawLine(QPointF(x, middle), QPointF(x + sample, middle));
        }
        const double textLeft = x + sample + m.fontPixels / 2;
        // A label too long for the picture is cut with an ellipsis; the floor of zero keeps the
        // width from going negative in a very narrow picture.
        const double room = std::max(0.0, width - textLeft - m.padding);
        const QString shown = metrics.elidedText(entry.text, Qt::ElideRight, room);
        painter.setPen(kLabelDark);
        painter.drawText(QRectF(textLeft, middle - m.legendRow / 2, room, m.legendRow),
                         Qt::AlignLeft | Qt::AlignVCenter, shown);
    }
}

void DrawCurve(QPainter& painter, const SampledCurve& sampled, const HandoutPlot& plot,
               PlotRange yRange, const PlotBox& box, const Metrics& m) {
    // The last argument caps the extra evaluations near poles: 1600 samples allow 6400 more, so a
    // wild function cannot hold up the drawing without end.
    const auto lines = TraceCurve(*sampled.curve->f, sampled.samples, plot.x, yRange, box,
                                  kRefinePerSample * sampled.samples.xs.size());
    QPen pen(sampled.curve->colour, std::max(1.5, m.fontPixels / 7));
    pen.setJoinStyle(Qt::RoundJoin);
    pen.setCapStyle(Qt::RoundCap);
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    // Each polyline gets a path of its own, so no stroke joins the two sides of a gap. Reading
    // front() requires that none of them is empty.
    for (const Polyline& line : lines) {
        QPainterPath path(QPointF(line.front().x, line.front().y));
        for (std::size_t i = 1; i < line.size(); ++i)
            path.lineTo(line[i].x, line[i].y);
        painter.drawPath(path);
    }
}

} // namespace

namespace {

// Where everything goes: the font, the box, the ticks and the legend, from the picture's size.
struct Layout {
    Metrics m;
    QFont font;
    PlotRange y;
    PlotBox box;
    Ticks xTicks;
    Ticks yTicks;
    std::vector<LegendEntry> legend;
};

// The order of steps matters: the legend fixes the top, the height fixes the y ticks, their widest
// label fixes the left edge, and only then is the width known from which the x ticks follow.
Layout LayOut(QSize size, const HandoutPlot& plot, PlotRange yRange) {
    Layout layout;
    const Metrics m = MetricsFor(size);
    layout.m = m;
    layout.font = QFont(QStringLiteral("DejaVu Sans"));
    layout.font.setStyleHint(QFont::SansSerif);
    layout.font.setPixelSize(static_cast<int>(std::lround(m.fontPixels)));
    const QFontMetricsF metrics(layout.font);

    layout.y = yRange;
    layout.legend = LegendOf(plot);
    // At a font of 20 with one legend entry the box starts at 16 + 30 + 8 = 54 pixels; without a
    // legend it starts at 16.
    const double top = m.padding + m.legendRow * static_cast<double>(layout.legend.size()) +
                       (layout.legend.empty() ? 0 : m.padding / 2);
    const double bottom = m.tick + metrics.height() + m.padding;
    // The floor of one pixel keeps the box from having no height or a negative one when the
    // picture is too small for its margins.
    const double boxHeight = std::max(1.0, size.height() - top - bottom);
    const int yTickCount = std::max(2, static_cast<int>(boxHeight / (2.5 * m.fontPixels)));
    layout.yTicks = TicksFor(layout.y, TickStep(layout.y.Span(), yTickCount), metrics);
    // The widest number left of the box sets the box's left edge, so long negative numbers fit.
    const double left = m.padding + layout.yTicks.widest + m.tick + m.fontPixels / 3;
    // The extra two font heights leave room for the last x label, which is centred on its tick and
    // may stick out past the box.
    const double right = m.padding + 2 * m.fontPixels;
    layout.box = {left, top, std::max(1.0, size.width() - left - right), boxHeight};

    // Numbers under the box must not touch: widen the step until the widest fits with room.
    const int xTickCount = std::max(2, static_cast<int>(layout.box.width / (4 * m.fontPixels)));
    layout.xTicks = TicksFor(plot.x, TickStep(plot.x.Span(), xTickCount), metrics);
    for (int widen = 0; widen < 8; ++widen) {
        // With a step of 1 over a span of 10 and a box of 640 pixels, ticks are 64 pixels apart.
        // If the widest label takes 50 and the font is 20, 70 are needed and the next step is
        // tried. The labels are rebuilt each time because their width changes with the step, and
        // the loop gives up after eight tries.
        const double stepPixels = layout.xTicks.step / plot.x.Span() * layout.box.width;
        if (stepPixels >= layout.xTicks.widest + m.fontPixels)
            break;
        layout.xTicks = TicksFor(plot.x, NextTickStep(layout.xTicks.step), metrics);
    }
    return layout;
}

void DrawGridAndAxes(QPainter& painter, const Layout& layout, const HandoutPlot& plot) {
    const PlotBox& box = layout.box;
    painter.setPen(QPen(kGridGrey, 1));
    for (double x : layout.xTicks.values)
        painter.drawLine(QPointF(PixelX(x, plot.x, box), box.top),
                         QPointF(PixelX(x, plot.x, box), box.top + box.height));
    for (double y : layout.yTicks.values)
        painter.drawLine(QPointF(box.left, PixelY(y, layout.y, box)),
                         QPointF(box.left + box.width, PixelY(y, layout.y, box)));
    // The axes follow the grid so that the darker line covers a grid line at zero. An axis is left
    // out when its zero is not in range.
    painter.setPen(QPen(kAxisDark, std::max(1.0, layout.m.fontPixels / 10)));
    if (layout.y.Contains(0))
        painter.drawLine(QPointF(box.left, PixelY(0, layout.y, box)),
                         QPointF(box.left + box.width, PixelY(0, layout.y, box)));
    if (plot.x.Contains(0))
        painter.drawLine(QPointF(PixelX(0, plot.x, box), box.top),
                         QPointF(PixelX(0, plot.x, box), box.top + box.height));
}

void DrawFrameAndTicks(QPainter& painter, const Layout& layout, const HandoutPlot& plot) {
    const PlotBox& box = layout.box;
    const Metrics& m = layout.m;
    painter.setPen(QPen(kFrameGrey, 1));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(QRectF(box.left, box.top, box.width, box.height));
    painter.setPen(QPen(kAxisDark, 1));
    const double labelHeight = QFontMetricsF(layout.font).height();
    const Ticks& xTicks = layout.xTicks;
    for (std::size_t i = 0; i < xTicks.values.size(); ++i) {
        const double x = PixelX(xTicks.values[i], plot.x, box);
        const double base = box.top + box.height;
        painter.drawLine(QPointF(x, base), QPointF(x, base + m.tick));
        // The rectangle is twice the widest label and centred on the tick, so no label is cut.
        painter.drawText(QRectF(x - xTicks.widest, base + m.tick, 2 * xTicks.widest, labelHeight),
                         Qt::AlignHCenter | Qt::AlignTop, xTicks.labels[i]);
    }
    const Ticks& yTicks = layout.yTicks;
    for (std::size_t i = 0; i < yTicks.values.size(); ++i) {
        const double y = PixelY(yTicks.values[i], layout.y, box);
        painter.drawLine(QPointF(box.left - m.tick, y), QPointF(box.left, y));
        // The labels end where the left margin has a third of a font height left before the tick,
        // the same sum LayOut used for the box's left edge.
        painter.drawText(QRectF(m.padding, y - labelHeight / 2, yTicks.widest, labelHeight),
                         Qt::AlignRight | Qt::AlignVCenter, yTicks.labels[i]);
    }
}

} // namespace

// Samples every curve, although only the box is wanted, because the left edge depends on the y
// labels and these on the value range. For the same size and plot this is the box that
// PaintHandoutPlot uses.
PlotBox HandoutPlotBox(QSize size, const HandoutPlot& plot) {
    return LayOut(size, plot, ValueRange(plot, SampleCurves(plot, size))).box;
}

void PaintHandoutPlot(QPainter& painter, QSize size, const HandoutPlot& plot) {
    const std::vector<SampledCurve> sampled = SampleCurves(plot, size);
    const Layout layout = LayOut(size, plot, ValueRange(plot, sampled));
    const PlotBox& box = layout.box;
    // The outer save gives the caller its painter back unchanged; the inner one below only bounds
    // the clip.
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillRect(QRectF(0, 0, size.width(), size.height()), Qt::white);
    painter.setFont(layout.font);
    DrawGridAndAxes(painter, layout, plot);

    painter.save();
    // Thick lines, iterates and points near an edge would otherwise spill over the margins. The
    // clip must be gone before the ticks, numbers and legend are drawn, since they lie outside the
    // box.
    painter.setClipRect(QRectF(box.left, box.top, box.width, box.height));
    for (const SampledCurve& curve : sampled)
        DrawCurve(painter, curve, plot, layout.y, box, layout.m);
    PaintHandoutIterations(painter, plot.iterations, plot.x, layout.y, box,
                           std::max(1.0, layout.m.fontPixels / 10));
    painter.setPen(Qt::NoPen);
    painter.setBrush(kHandoutBlack);
    const double radius = std::max(3.0, layout.m.fontPixels / 4);
    for (const HandoutPoint& point : plot.points)
        if (plot.x.Contains(point.x) && layout.y.Contains(point.y))
            painter.drawEllipse(
                QPointF(PixelX(point.x, plot.x, box), PixelY(point.y, layout.y, box)), radius,
                radius);
    painter.restore();

    DrawFrameAndTicks(painter, layout, plot);
    DrawLegend(painter, layout.legend, layout.m, size.width());
    painter.restore();
}

QImage HandoutPlotImage(QSize size, const HandoutPlot& plot) {
    // The new image's pixels are uninitialized; the white fill in PaintHandoutPlot covers them
    // all. The image is null when the size is empty or the memory cannot be had.
    QImage image(size, QImage::Format_RGB32);
    if (image.isNull())
        return image;
    QPainter painter(&image);
    PaintHandoutPlot(painter, size, plot);
    // Painting is ended before the image is handed out, so no active painter still refers to it.
    painter.end();
    return image;
}

// Only the part after the last dot counts, in either case: "curva.v2.SVG" is an SVG, and a name
// without a suffix is Unknown.
PlotFileKind PlotFileKindOf(const std::string& path) {
    const QString suffix = QFileInfo(QFile::decodeName(path.c_str())).suffix().toLower();
    if (suffix == QLatin1String("svg"))
        return PlotFileKind::Svg;
    if (suffix == QLatin1String("png"))
        return PlotFileKind::Png;
    return PlotFileKind::Unknown;
}

namespace {

// The file's bytes, drawn into memory; empty when there is no memory for them.
QByteArray HandoutPlotBytes(PlotFileKind kind, QSize size, const HandoutPlot& plot) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    if (!buffer.open(QIODevice::WriteOnly))
        return {};
    if (kind == PlotFileKind::Svg) {
        QSvgGenerator generator;
        generator.setOutputDevice(&buffer);
        generator.setSize(size);
        // The view box equals the size, so one drawing unit is one pixel and the layout is the
        // same as for a PNG.
        generator.setViewBox(QRect(QPoint(0, 0), size));
        generator.setTitle(QStringLiteral("Quentar"));
        // Sized for print at the usual 96 pixels an inch: 800 pixels are 21 cm.
        generator.setResolution(96);
        QPainter painter;
        // begin is called apart from construction so that its failure can be reported.
        if (!painter.begin(&generator))
            return {};
        PaintHandoutPlot(painter, size, plot);
        // The generator completes the document when painting ends, so the bytes may not be used
        // before this succeeds.
        if (!painter.end())
            return {};
        return bytes;
    }
    const QImage image = HandoutPlotImage(size, plot);
    if (image.isNull())
        return {};
    // Quick compression: a plot is mostly white, so the file stays small anyway.
    QImageWriter writer(&buffer, "png");
    writer.setQuality(kPngQuality);
    if (!writer.write(image))
        return {};
    return bytes;
}

} // namespace

// The checks run from cheap to costly: suffix, place, drawing, writing. Empty bytes stand for a
// failed drawing, and nothing is written then.
SaveOutcome SaveHandoutPlot(const std::string& path, QSize size, const HandoutPlot& plot) {
    const PlotFileKind kind = PlotFileKindOf(path);
    if (kind == PlotFileKind::Unknown)
        return {false, "el archivo debe terminar en .svg o .png"};
    // Nothing is drawn for a place that cannot be written.
    const OutputTarget target = CheckOutputTarget(path);
    if (!target.refusal.empty())
        return {false, target.refusal};
    const QByteArray bytes = HandoutPlotBytes(kind, size, plot);
    if (bytes.isEmpty())
        return {false, "no hay memoria suficiente para dibujar la gráfica"};
    // The length is passed explicitly because PNG data contains zero bytes, at which a plain C
    // string would end.
    std::string reason = WriteWholeFile(
        path, std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
    // Braces evaluate from left to right, so empty() is read before the text is moved away; an
    // empty reason means success.
    return {reason.empty(), std::move(reason)};
}
