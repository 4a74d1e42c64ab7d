#pragma once
// What the two tool windows' frames share: their buttons built from the layout tables, the
// title strip, the radio rule of a group of strip buttons, dragging by the title strip, the
// About box, and a modal run that hiding does not end.

#include "layout/SkinLayout.h"
#include "platform/EditStyle.h"
#include "platform/SkinnedWindow.h"
#include "skin/SkinButton.h"
#include "skin/SkinStripButton.h"
#include "skin/WindowSkin.h"
#include "tool/ToolPointer.h"

#include <QPoint>
#include <cstddef>
#include <memory>
#include <span>

class WorkFile;

// Puts a control over its well, named as the window's control table names it (the name also
// finds it among the window's children).
void PlaceControl(QWidget& control, std::span<const Layout::ControlBox> table, int id);
// A line edit in the given style, placed by PlaceControl, that shows its whole text fitted to
// its box while it is not typed in (platform/FittedLineEdit.h).
std::unique_ptr<QLineEdit> MakePlacedEdit(QWidget* parent,
                                          std::span<const Layout::ControlBox> table, int id,
                                          const EditStyle& style);

void InitButtons(std::span<SkinButton> buttons, std::span<const Layout::Button> table);
void InitStrips(std::span<SkinStripButton> strips, std::span<const Layout::Strip> table);

// The title strip (layout/ToolFrameLayout.h) painted from the sprite sheet's look at `row`.
void PaintTitleStrip(DeviceContext& dc, const SkinDib& sprites, int row);

// The radio rule on release: every button of the group takes latched = armed; each whose latch
// changed is redrawn in its new look; all armed flags are cleared. Returns the index of the
// button that became latched, or -1. Call only when some button of the group is armed.
int CommitRadioGroup(DeviceContext& dc, const SkinDib& sprites, std::span<SkinStripButton> group);
bool AnyArmed(std::span<const SkinStripButton> group);

// Base of the solver and the curve-fitting window: frameless, no taskbar entry, the program's
// icon, and a modal run owned by the launcher.
class ToolWindow : public SkinnedWindow {
    Q_OBJECT
  public:
    explicit ToolWindow(QWidget* launcher);

    // Shows the window and runs until it ends with done(); hiding it does not end the run.
    int RunModal();
    // Ends the run; the kept work is written first, and a failure told while the window is
    // still on screen.
    void done(int result) override;

  protected:
    // The About box, modal to this window.
    void ShowAbout();
    // The file that keeps the window's work, which the window owns; done() writes it.
    void KeepWorkOnClosing(WorkFile& work) { closingWork_ = &work; }

    void showEvent(QShowEvent* event) override;

  private:
    WorkFile* closingWork_ = nullptr;
};
