/*
 * Ties the panel's layout to Qt and the skin. LayOutInfoPanel gives LayOutPanel the box from
 * PanelTextBox and PanelTextWidth as its measure, which uses PanelFont. Drawing must use PanelFont
 * at the layout's pixelSize too, or the rows will not have the widths they were wrapped to.
 */
#include "fit/PanelText.h"

#include "layout/FitSkinLayout.h"
#include "platform/ProgramFonts.h"

#include <QFontMetrics>
#include <QString>
#include <QStringList>

namespace {

constexpr int kMargin = 8;

} // namespace

QFont PanelFont(int pixelSize) {
    QFont font;
    font.setFamilies(QStringList{ProgramFonts().panel, ProgramFonts().control});
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(pixelSize);
    return font;
}

int PanelTextWidth(std::string_view text, int pixelSize) {
    // The length is passed along because a string_view need not end in a null character.
    return QFontMetrics(PanelFont(pixelSize))
        .horizontalAdvance(QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())));
}

Rect PanelTextBox() {
    const Rect well = FitSkin::kInfoPanel;
    return Rect::FromExclusive(well.left + kMargin, well.top + kMargin, well.right - kMargin,
                               well.bottom - kMargin);
}

PanelLayout LayOutInfoPanel(const std::vector<PanelLine>& lines) {
    const Rect box = PanelTextBox();
    return LayOutPanel(lines, box.Width(), box.Height(), kPanelLargestText, kPanelSmallestText,
                       PanelTextWidth);
}
