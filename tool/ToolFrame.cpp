/*
 * Sets up and runs the frame the tool windows share: layout tables place the controls and buttons,
 * the sprite sheet paints the title strip, and ToolWindow supplies the modal run. Controls are
 * matched to their table by id, buttons and strips by index. RunModal waits in an event loop until
 * the dialog finishes, and done() writes the kept work on the way there.
 */
#include "tool/ToolFrame.h"

#include "layout/DialogUnits.h"
#include "layout/ToolFrameLayout.h"
#include "platform/FittedLineEdit.h"
#include "platform/QtGeometry.h"
#include "platform/X11Window.h"
#include "skin/PaintSkinPart.h"
#include "tool/AboutDlg.h"
#include "tool/ProgramIcon.h"
#include "tool/WorkFile.h"

#include <QEventLoop>
#include <QLineEdit>
#include <algorithm>

void PlaceControl(QWidget& control, std::span<const Layout::ControlBox> table, int id) {
    const Layout::ControlBox* box = Layout::ControlOf(table, id);
    // An id missing from the table leaves the control with the place and name it had.
    if (!box)
        return;
    control.setGeometry(ToQRect(box->box));
    control.setObjectName(QString::fromUtf8(box->name));
}

std::unique_ptr<QLineEdit> MakePlacedEdit(QWidget* parent,
                                          std::span<const Layout::ControlBox> table, int id,
                                          const EditStyle& style) {
    // Fields show their whole text from the first character whenever they are not typed in.
    auto edit = std::make_unique<FittedLineEdit>(parent);
    ApplyEditStyle(*edit, style);
    edit->SetFitNumberRule(style.fitNumber);
    PlaceControl(*edit, table, id);
    return edit;
}

void InitButtons(std::span<SkinButton> buttons, std::span<const Layout::Button> table) {
    // Button i takes entry i of the table. The shorter of the two ends the loop, so surplus
    // buttons keep their state and surplus entries are ignored.
    for (std::size_t i = 0; i < buttons.size() && i < table.size(); ++i) {
        const Layout::Button& b = table[i];
        buttons[i].ResetState();
        buttons[i].Init(b.lit, b.normal, b.window, b.elliptic);
    }
}

void InitStrips(std::span<SkinStripButton> strips, std::span<const Layout::Strip> table) {
    for (std::size_t i = 0; i < strips.size() && i < table.size(); ++i) {
        const Layout::Strip& s = table[i];
        strips[i].ResetState();
        strips[i].Init(s.firstFrame, s.window, s.frames);
    }
}

void PaintTitleStrip(DeviceContext& dc, const SkinDib& sprites, int row) {
    PaintSkinPart(dc, ToolFrame::kTitleStrip, sprites, ToolFrame::TitleSource(row));
}

bool AnyArmed(std::span<const SkinStripButton> group) {
    return std::any_of(group.begin(), group.end(),
                       [](const SkinStripButton& b) { return b.armed; });
}

// With button 0 latched and button 2 armed, 0 loses its latch, 2 gains it, both are redrawn and 2
// is returned. A release on the button already latched changes no latch, so the result is -1. With
// none armed the group would lose its latch, which is why AnyArmed has to be asked first.
int CommitRadioGroup(DeviceContext& dc, const SkinDib& sprites, std::span<SkinStripButton> group) {
    int latchedNow = -1;
    for (SkinStripButton& button : group)
        button.lit = false;
    for (std::size_t i = 0; i < group.size(); ++i) {
        SkinStripButton& button = group[i];
        if (button.armed == button.latched)
            continue;
        button.latched = button.armed;
        if (button.latched)
            latchedNow = static_cast<int>(i);
        button.Update(dc, sprites, -1, -1, {.force = true});
    }
    // Cleared only after the loop above, which reads armed as the new latch.
    for (SkinStripButton& button : group)
        button.armed = false;
    return latchedNow;
}

ToolWindow::ToolWindow(QWidget* launcher) : SkinnedWindow(launcher, true) {
    setWindowIcon(ProgramIcon());
    // Where a tool first appears: 30, 30 dialog units from the launcher's corner.
    if (launcher)
        move(launcher->pos() + QPoint(DluToPixelX(30), DluToPixelY(30)));
}

int ToolWindow::RunModal() {
    // Modal to the launcher only, so the notification icon still brings a hidden tool back.
    setWindowModality(Qt::WindowModal);
    // QDialog::exec() would return as soon as the window is hidden, so the run has a loop of its
    // own, ended by the finished signal. The loop is also the connection's context object, so the
    // connection goes away with it when this function returns.
    QEventLoop loop;
    connect(this, &QDialog::finished, &loop, [&loop](int result) { loop.exit(result); });
    show();
    return loop.exec();
}

void ToolWindow::done(int result) {
    // The window closes whether or not this write succeeds.
    if (closingWork_)
        closingWork_->WriteOnClosing(this);
    SkinnedWindow::done(result);
}

void ToolWindow::ShowAbout() {
    CAboutDlg about(this);
    about.exec();
}

void ToolWindow::showEvent(QShowEvent* event) {
    // The window manager forgets the states each time the window is hidden.
    KeepOffTaskbar(this);
    SkinnedWindow::showEvent(event);
}
