// The curve-fitting window for assistive technology: its controls' spoken names and its picture
// buttons, named in the tooltips' words: the methods, Run, the plot's tools and the title strip.

#include "fit/FitAccessible.h"

#include "fit/FitDlg.h"
#include "fit/FitToolTips.h"
#include "fit/InfoPanel.h"
#include "platform/AccessibleNames.h"
#include "platform/AccessibleText.h"
#include "platform/QtGeometry.h"

using namespace FitSkin;

namespace {

const AccessibleName kControlNames[] = {
    {"grid", "Tabla de datos"},
    {"cell editor", "Celda"},
    {"degree", "Grado"},
    {ToolFrame::kPointerXBox.name, "x bajo el puntero"},
    {ToolFrame::kPointerYBox.name, "f(x) bajo el puntero"},
};

// Asks for the tooltip at the middle pixel of the area, so a button's spoken name follows its
// tooltip: left 10 and right 30 give x = 19.
std::string TipOf(const Rect& area) {
    return FitToolTipAt((area.left + area.right - 1) / 2, (area.top + area.bottom - 1) / 2);
}

} // namespace

void NameFitControls(QWidget& window) {
    SetAccessibleNames(window, kControlNames);
}

void NameCellEditor(QWidget& editor, int row, int col) {
    editor.setAccessibleName(QStringLiteral("Fila %1, columna %2").arg(row).arg(col));
}

// Both texts cover the information panel: panel_ holds what it shows now, notice_ speaks messages
// as they come.
FitReader::FitReader(QWidget& window)
    : panel_(std::make_unique<AccessibleText>(window, AccessibleText::Kind::Label,
                                              QStringLiteral("information panel"))),
      notice_(std::make_unique<AccessibleText>(window, AccessibleText::Kind::Notice,
                                               QStringLiteral("panel notice"))) {
    panel_->SetArea([] { return ToQRect(kInfoPanel); });
    notice_->SetArea([] { return ToQRect(kInfoPanel); });
}

// Defined here because unique_ptr needs the complete AccessibleText to delete it, and the header
// only declares that class.
FitReader::~FitReader() = default;

void FitReader::PanelChanged(const InfoPanel& panel) {
    panel_->SetText(QString::fromStdString(SpokenPanel(panel)));
}

void FitReader::Say(const std::string& message) {
    notice_->Say(QString::fromStdString(message));
}

// An empty note is remembered too, so a note that goes away and comes back is spoken again, while
// the same note reported twice running is spoken once.
void FitReader::NoteShown(const std::string& note) {
    if (note == note_)
        return;
    note_ = note;
    Say(note);
}

// Strips come first, as radio buttons with their latched state read at the time of the call, then
// the plain buttons. The loop relies on kStrips and m_strips sharing one index order, and on the
// strips from RewriteStrip up to StripCount being consecutive.
std::vector<AccessibleButton> CFitDlg::AccessibleButtons() const {
    std::vector<AccessibleButton> buttons;
    for (int i = RewriteStrip; i < StripCount; ++i) {
        const Rect& area = kStrips[i].window;
        buttons.push_back(ButtonFromToolTip(TipOf(area), area, AccessibleButton::Kind::Radio,
                                            m_strips[static_cast<std::size_t>(i)].latched));
    }
    // The third title button has no task, so it is left out.
    for (ButtonIndex i : {RunHover, ResetViewHover, AboutButton, HideButton, CloseButton})
        buttons.push_back(ButtonFromToolTip(TipOf(kButtons[i].window), kButtons[i].window));
    return buttons;
}
