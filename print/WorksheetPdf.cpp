/*
 * Lays a sheet and its plot out on A4 pages and saves them as a PDF. PageWriter keeps the height
 * reached on the current page; text, plot and table rows each ask whether they fit, turn the page
 * if not, draw, and move that height down. All of them share one painter, so each block sets the
 * font and pen it needs. SaveWorksheetPdf checks the target, draws the whole document in memory
 * and only then hands the bytes to WriteWholeFile.
 */
#include "print/WorksheetPdf.h"

#include "print/OutputTarget.h"
#include "print/WholeFile.h"

#include <QBuffer>
#include <QFont>
#include <QFontMetricsF>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QTextLayout>

#include <algorithm>
#include <numeric>

namespace {

// Lengths are in points: the writer is set to 72 dots an inch.
constexpr int kPointsPerInch = 72;
// Left free on all four sides; the page number is set inside the bottom one.
constexpr double kMargin = 48;
constexpr double kPlotHeight = 270;
// The plot is drawn as the windows save it, then scaled to the text's width, so that its
// lettering matches theirs.
constexpr QSize kPlotPicture(800, 420);
constexpr double kTitleSize = 15;
constexpr double kTextSize = 10.5;
constexpr double kTableSize = 8.5;
// ShapeOf shrinks no further than this, even when the table is still wider than the page.
constexpr double kSmallestTableSize = 4;
// The room between columns, in the table's font sizes.
constexpr double kCellPadding = 1.2;
// Room a column may gain beyond its widest cell, so a narrow table does not look scattered.
constexpr double kMostColumnGain = 36;
constexpr double kGap = 8;

const QColor kRuleGrey(90, 90, 90);
const QColor kNoteGrey(110, 110, 110);

QFont FontOf(double size, bool bold = false) {
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPointSizeF(size);
    font.setBold(bold);
    return font;
}

QString Q(const std::string& text) {
    return QString::fromStdString(text);
}

// Draws one page after another, top to bottom, starting a new page when a block would not fit.
class PageWriter {
  public:
    // The page's layout is read once, here, so the writer must have its size set already. A4 is
    // about 595 by 842 points, which leaves a width of 499 and a bottom at 794.
    PageWriter(QPdfWriter& writer, QPainter& painter, QString title)
        : writer_(writer), painter_(painter), title_(std::move(title)) {
        const QSizeF page = writer.pageLayout().fullRect(QPageLayout::Point).size();
        width_ = page.width() - 2 * kMargin;
        bottom_ = page.height() - kMargin;
        y_ = kMargin;
    }

    double Width() const { return width_; }
    double Y() const { return y_; }
    // Checks nothing: the next block that asks Fits turns the page if this went too far.
    void Skip(double height) { y_ += height; }
    bool Fits(double height) const { return y_ + height <= bottom_; }

    // Starts the next page, its first line saying whose continuation it is.
    void NextPage() {
        // Drawn before newPage, while the painter still paints on the page being left and page_
        // still holds its number.
        Footer();
        writer_.newPage();
        ++page_;
        // Reset before the heading is written, because Text checks the room left and from the old
        // height could ask for yet another page.
        y_ = kMargin;
        Text(title_ + QStringLiteral(" (continuación)"), FontOf(kTextSize, true), kNoteGrey);
        Skip(kGap);
    }

    // Text wrapped to the page's width, at word boundaries where it can (a long formula has
    // none, and breaks anywhere).
    void Text(const QString& text, const QFont& font, const QColor& colour = Qt::black) {
        // Measured for the writer, so that line breaks and heights follow the PDF's resolution and
        // not the screen's.
        QTextLayout layout(text, font, &writer_);
        QTextOption option;
        option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
        layout.setTextOption(option);
        layout.beginLayout();
        // The lines are stacked from 0 and added up before anything is drawn, since the block
        // moves to the next page as a whole.
        double height = 0;
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            // A line has its text and height only once its width is set, so this comes before
            // height is read.
            line.setLineWidth(width_);
            line.setPosition(QPointF(0, height));
            height += line.height();
        }
        layout.endLayout();
        if (!Fits(height))
            NextPage();
        // Set after the possible page turn, whose heading and footer leave a grey pen behind.
        painter_.setPen(colour);
        layout.draw(&painter_, QPointF(kMargin, y_));
        y_ += height;
    }

    void Footer() {
        painter_.setFont(FontOf(kTableSize));
        painter_.setPen(kNoteGrey);
        // Starts kGap below the text area and ends kGap above the paper's edge: 48 - 16 leaves 32
        // points. Drawing here does not move y_.
        const QRectF line(kMargin, bottom_ + kGap, width_, kMargin - 2 * kGap);
        painter_.drawText(line, Qt::AlignRight | Qt::AlignTop,
                          QStringLiteral("Página %1").arg(page_));
    }

    QPainter& Painter() { return painter_; }

  private:
    // Both belong to the caller and must outlive this object.
    QPdfWriter& writer_;
    QPainter& painter_;
    QString title_;
    double width_ = 0;
    double bottom_ = 0;
    double y_ = 0;
    int page_ = 1;
};

// The columns' widths at the table's font, which shrinks until the widest row fits the page.
struct TableShape {
    QFont font;
    QFont boldFont;
    // Each width includes the padding and any gain, so their sum is the table's full width.
    std::vector<double> widths;
    double rowHeight = 0;
    double padding = 0;
    // Measured from the paper's edge, with the margin already in it.
    double left = 0;
};

// Measures the header in bold and the cells in plain type, and keeps the widest of each column. A
// table wider than the page is measured again at a size reduced in proportion: 998 points on a
// page of 499 take 8.5 down to 4.25.
TableShape ShapeOf(const TextTable& table, double pageWidth, QPaintDevice* device) {
    std::size_t columns = table.header.size();
    for (const auto& row : table.rows)
        columns = std::max(columns, row.size());
    TableShape shape;
    double size = kTableSize;
    // Ends because the size falls on each pass that is too wide, until it reaches
    // kSmallestTableSize.
    for (;;) {
        shape.font = FontOf(size);
        shape.boldFont = FontOf(size, true);
        const QFontMetricsF plain(shape.font, device);
        const QFontMetricsF bold(shape.boldFont, device);
        // Clears the widths of the pass before, which were measured at a larger size.
        shape.widths.assign(columns, 0);
        for (std::size_t c = 0; c < table.header.size(); ++c)
            shape.widths[c] = bold.horizontalAdvance(Q(table.header[c]));
        for (const auto& row : table.rows)
            for (std::size_t c = 0; c < row.size(); ++c)
                shape.widths[c] = std::max(shape.widths[c], plain.horizontalAdvance(Q(row[c])));
        shape.padding = kCellPadding * size;
        for (double& width : shape.widths)
            width += shape.padding;
        shape.rowHeight = plain.height() * 1.3;
        const double total = std::accumulate(shape.widths.begin(), shape.widths.end(), 0.0);
        if (total <= pageWidth || size <= kSmallestTableSize) {
            // The spare room is shared equally up to the limit. Three columns taking 200 of 499
            // points could gain 99 each but get 36; the table is then 308 wide and starts at 48 +
            // 95.5. A table still too wide has a negative gain, which counts as none, and starts
            // at the margin.
            const double gain =
                columns == 0 ? 0 : std::min(kMostColumnGain, (pageWidth - total) / columns);
            for (double& width : shape.widths)
                width += std::max(0.0, gain);
            const double used = std::accumulate(shape.widths.begin(), shape.widths.end(), 0.0);
            shape.left = kMargin + std::max(0.0, (pageWidth - used) / 2);
            return shape;
        }
        size = std::max(kSmallestTableSize, size * pageWidth / total);
    }
}

// One row, each cell aligned right in its column.
void DrawRow(QPainter& painter, const TableShape& shape, const std::vector<std::string>& cells,
             double top) {
    double x = shape.left;
    // A row with fewer cells than columns leaves the rest blank.
    for (std::size_t c = 0; c < cells.size() && c < shape.widths.size(); ++c) {
        // Stops half the padding short of the column's edge, so that right-aligned text keeps
        // clear of the next column.
        const QRectF cell(x, top, shape.widths[c] - shape.padding / 2, shape.rowHeight);
        painter.drawText(cell, Qt::AlignRight | Qt::AlignVCenter, Q(cells[c]));
        x += shape.widths[c];
    }
}

double TableWidth(const TableShape& shape) {
    return std::accumulate(shape.widths.begin(), shape.widths.end(), 0.0);
}

void DrawRule(QPainter& painter, const TableShape& shape, double y, double thickness) {
    // Leaves its grey pen on the shared painter, so text drawn after it must set its own colour.
    painter.setPen(QPen(kRuleGrey, thickness));
    painter.drawLine(QPointF(shape.left, y), QPointF(shape.left + TableWidth(shape), y));
}

void DrawHeader(PageWriter& pages, const TableShape& shape, const TextTable& table) {
    QPainter& painter = pages.Painter();
    DrawRule(painter, shape, pages.Y(), 0.8);
    painter.setFont(shape.boldFont);
    painter.setPen(Qt::black);
    DrawRow(painter, shape, table.header, pages.Y());
    pages.Skip(shape.rowHeight);
    DrawRule(painter, shape, pages.Y(), 0.5);
}

// The table, its header repeated at the top of each page it runs onto.
void DrawTable(PageWriter& pages, const TextTable& table, QPaintDevice* device) {
    const TableShape shape = ShapeOf(table, pages.Width(), device);
    QPainter& painter = pages.Painter();
    // Asks room for the header and two rows, so that the header does not stand alone at the foot
    // of a page.
    if (!pages.Fits(3 * shape.rowHeight))
        pages.NextPage();
    DrawHeader(pages, shape, table);
    for (const auto& row : table.rows) {
        if (!pages.Fits(shape.rowHeight)) {
            // Closes this page's part of the table; it must come before the page turn, which moves
            // the height to the new page.
            DrawRule(painter, shape, pages.Y(), 0.8);
            pages.NextPage();
            DrawHeader(pages, shape, table);
        }
        // Set again for each row, because a header, rule or footer drawn in between leaves its own
        // font and pen.
        painter.setFont(shape.font);
        painter.setPen(Qt::black);
        DrawRow(painter, shape, row, pages.Y());
        pages.Skip(shape.rowHeight);
    }
    DrawRule(painter, shape, pages.Y(), 0.8);
}

void DrawPlot(PageWriter& pages, const HandoutPlot& plot) {
    // One factor for both directions keeps the picture's shape: 499 / 800 is about 0.624, so 420
    // becomes about 262 points high.
    const double scale = pages.Width() / kPlotPicture.width();
    const double height = kPlotPicture.height() * scale;
    if (!pages.Fits(height))
        pages.NextPage();
    QPainter& painter = pages.Painter();
    painter.save();
    // Moved before scaling, so that the offset counts in page points and is not shrunk with the
    // picture. The save and restore around it keep both changes from the blocks that follow.
    painter.translate(kMargin, pages.Y());
    painter.scale(scale, scale);
    PaintHandoutPlot(painter, kPlotPicture, plot);
    painter.restore();
    pages.Skip(height);
}

void DrawSheet(PageWriter& pages, const HandoutSheet& sheet, const HandoutPlot& plot,
               QPaintDevice* device) {
    pages.Text(Q(sheet.title), FontOf(kTitleSize, true));
    pages.Skip(kGap);
    for (const SheetFormula& formula : sheet.formulas)
        pages.Text(Q(formula.name + " = " + formula.text), FontOf(kTextSize));
    QStringList settings;
    for (const SheetSetting& setting : sheet.settings)
        settings << Q(setting.name + ": " + setting.value);
    if (!settings.isEmpty()) {
        pages.Skip(kGap / 2);
        pages.Text(settings.join(QStringLiteral("     ")), FontOf(kTextSize));
    }
    pages.Skip(kGap);
    DrawPlot(pages, plot);
    pages.Skip(kGap);
    if (!sheet.table.rows.empty()) {
        DrawTable(pages, sheet.table, device);
        pages.Skip(kGap);
    }
    for (const std::string& line : sheet.closing)
        pages.Text(Q(line), FontOf(kTextSize, true));
    // NextPage numbers only the pages it leaves, so the last one gets its number here.
    pages.Footer();
}

} // namespace

// Gives an empty array when the buffer or the painter fails, which SaveWorksheetPdf takes as its
// sign of failure.
QByteArray WorksheetPdfBytes(const HandoutSheet& sheet, const HandoutPlot& plot) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    if (!buffer.open(QIODevice::WriteOnly))
        return {};
    QPdfWriter writer(&buffer);
    writer.setPageSize(QPageSize(QPageSize::A4));
    // With no margins of the writer's own, the painter's origin is the paper's corner, as the
    // positions built on kMargin assume.
    writer.setPageMargins(QMarginsF(0, 0, 0, 0));
    writer.setResolution(kPointsPerInch);
    writer.setTitle(Q(sheet.title));
    writer.setCreator(QStringLiteral("Quentar"));
    QPainter painter;
    if (!painter.begin(&writer))
        return {};
    PageWriter pages(writer, painter, Q(sheet.title));
    DrawSheet(pages, sheet, plot, &writer);
    // Ending the painter completes the document in the buffer, so the bytes are returned only
    // after it succeeds.
    if (!painter.end())
        return {};
    return bytes;
}

SaveOutcome SaveWorksheetPdf(const std::string& path, const HandoutSheet& sheet,
                             const HandoutPlot& plot) {
    // Nothing is drawn for a place that cannot be written.
    const OutputTarget target = CheckOutputTarget(path);
    if (!target.refusal.empty())
        return {false, target.refusal};
    const QByteArray bytes = WorksheetPdfBytes(sheet, plot);
    if (bytes.isEmpty())
        return {false, "no hay memoria suficiente para dibujar la hoja"};
    // Checks the target once more itself, which covers a change made while the pages were being
    // drawn.
    std::string reason = WriteWholeFile(
        path, std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
    // Braces evaluate from left to right, so the reason is tested for emptiness before it is moved
    // away.
    return {reason.empty(), std::move(reason)};
}
