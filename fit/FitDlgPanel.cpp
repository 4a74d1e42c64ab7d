// The curve-fitting window's information panel: the skin's help until something happens, then
// the fitted function with R² and the reason of a refusal, drawn in the well under the plot.

#include "fit/FitDlg.h"

#include "fit/FitAccessible.h"
#include "fit/PanelText.h"
#include "skin/PaintSkinPart.h"

namespace {

// There is no default case, so a compiler can warn about a tone left out. The last return covers a
// value outside the enumeration.
QRgb ToneColour(PanelTone tone) {
    switch (tone) {
    case PanelTone::Title:
        return qRgb(170, 176, 184);
    case PanelTone::Formula:
        return qRgb(255, 255, 255);
    case PanelTone::Detail:
        return qRgb(120, 255, 0);
    case PanelTone::Warning:
        return qRgb(255, 190, 40);
    }
    return qRgb(255, 255, 255);
}

} // namespace

void CFitDlg::ShowRefusal(RefusalReason reason) {
    m_panel.ShowRefusal(reason);
    {
        DeviceContext dc = ClientDC();
        DrawInfoPanel(dc);
    }
    m_reader->Say(RefusalMessage(reason, 0));
    Beep();
}

void CFitDlg::ShowWorkNote(const std::string& note) {
    m_panel.ShowWorkNote(note);
    DeviceContext dc = ClientDC();
    DrawInfoPanel(dc);
    m_reader->NoteShown(note);
}

// Called after a change to the table is in place. The panel returns to the help only once no
// number is left; until then the last result or refusal stays.
void CFitDlg::NoteTableChanged() {
    m_work->Changed();
    PlotFollowsTable();
    if (m_panel.ShowsHelp() || !HoldsNoNumber(m_state.m_data))
        return;
    m_panel.ShowHelp();
    DeviceContext dc = ClientDC();
    DrawInfoPanel(dc);
}

void CFitDlg::DrawInfoPanel(DeviceContext& dc) {
    // Told at each draw, so whatever redraws the panel also keeps the reader up to date.
    m_reader->PanelChanged(m_panel);
    const Rect well = FitSkin::kInfoPanel;
    // The help is part of the background picture, so copying the same rectangle back both shows it
    // and wipes the text drawn before.
    if (m_panel.ShowsHelp()) {
        PaintSkinPart(dc, well, m_skin.background, well);
        return;
    }
    dc.FillRect(well, qRgb(0, 0, 0));
    const Rect box = PanelTextBox();
    const PanelLayout layout = LayOutInfoPanel(m_panel.Lines());
    dc.SelectFont(PanelFont(layout.pixelSize));
    for (const PanelRow& row : layout.rows) {
        dc.SetTextColour(ToneColour(row.tone));
        dc.TextOut(box.left, box.top + row.top, row.text);
    }
}
