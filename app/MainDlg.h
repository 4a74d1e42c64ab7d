#pragma once
// The launcher: a small shaped window with three picture buttons (solver, nothing, curve
// fitting), a handle along its top to drag it and open its menu, and an icon in the
// notification area that brings the program's windows back after they were hidden.

#include "layout/MainSkinLayout.h"
#include "platform/SkinnedWindow.h"
#include "skin/SkinButton.h"
#include "skin/SkinCursor.h"
#include "skin/WindowSkin.h"

#include <QIcon>
#include <QPoint>
#include <array>
#include <memory>

class QSystemTrayIcon;

// Commands of the menu and of the buttons.
enum MainCommand : int {
    ID_RECUPERAR = 103,
    ID_ENCOJER = 104,
    ID_MINIMIZAR = 105,
    ID_CERRAR = 106,
    ID_ACERCA_DE = 107,
    ID_TAMANO_100 = 110, // the program's size, 100, 150 and 200 per cent
    ID_TAMANO_150 = 111,
    ID_TAMANO_200 = 112,
    ID_OPEN_FIT = 1026,
    ID_OPEN_SOLVER = 1027,
};

// What the three picture buttons open, from the left (a release on them, or Space on the one
// the focus mark is on); the middle one opens nothing.
inline constexpr int kButtonCommand[] = {ID_OPEN_SOLVER, 0, ID_OPEN_FIT};

class CMainDlg : public SkinnedWindow {
    Q_OBJECT
  public:
    CMainDlg();
    ~CMainDlg() override;

    // Size, notification icon, skin (or the end of the program), outline and buttons.
    void OnInitDialog();
    // Initialises, shows and runs the launcher until it is closed; hiding it does not end
    // the run. Returns IDOK or IDCANCEL.
    int DoModal();

    void OnCommand(int id);
    // A left-button press on the notification icon.
    void OnNotifyIconPress();
    // Another start of the program asked for this copy: every window comes back, and the one
    // the user works in (a tool's box, the tool, else the launcher) comes to the front.
    void BringToFront();
    void RemoveNotificationIcon() override;
    std::vector<AccessibleButton> AccessibleButtons() const override;

    // The size the program runs at (app/ProgramSize.h), which the menu shows chosen.
    void SetProgramSize(int percent) { m_size = percent; }
    // The size chosen in the menu, at which the program starts again once the launcher has
    // closed; 0 when none was.
    int ChosenSize() const { return m_chosenSize; }

    bool Dragging() const { return m_dragging; }
    // A tool runs modally on top of the launcher, perhaps hidden: the launcher takes no input
    // until it closes.
    bool ToolRunning() const { return m_solver || m_fit; }
    SkinCursor CursorKind() const { return m_cursor; }

  protected:
    void OnLButtonDown(unsigned flags, int x, int y) override;
    void OnLButtonDblClk(unsigned flags, int x, int y) override;
    void OnLButtonUp(unsigned flags, int x, int y) override;
    void OnMouseMove(unsigned flags, int x, int y) override;
    void OnRButtonUp(unsigned flags, int x, int y) override;
    bool OnSetCursor() override;
    bool PreTranslateKey(QObject* target, QKeyEvent& event) override;
    std::string ToolTipAt(int x, int y) const override;
    void OnActivate(Activation state) override;
    void OnEraseBackground(DeviceContext& dc) override;
    void showEvent(QShowEvent* event) override;

  private:
    // What the buttons and the right button start.
    void OnOpenSolver();
    void OnOpenFit();
    void TrackMenu(QPoint screen);
    // Keeps the size and closes the launcher, for the program to start again at it.
    void ChooseSize(int percent);
    void AddNotificationIcon();
    void UpdateHover(int x, int y);
    // The keyboard's focus mark on button 0, 1 or 2 (MainDlgKeys.cpp).
    void ShowFocusMark(int button);
    // A click on the launcher while a tool is hidden brings the tools back, as the
    // notification icon does: where there is no notification area it is the only way back.
    void BringBackHiddenTool();
    void PaintTitleStrip(DeviceContext& dc);
    // Brings a visible running tool (or the box it opened) to the front; false when none is.
    bool RaiseRunningTool();

    SkinnedWindow* m_fit = nullptr;
    SkinnedWindow* m_solver = nullptr;
    bool m_dragging = false;
    SkinCursor m_cursor = SkinCursor::None;
    Point m_dragAnchor; // last pointer position on screen while dragging
    WindowSkin m_skin;
    bool m_pressedSet = false; // a press outside the handle: the pressed records follow
    bool m_inactive = false;
    bool m_skipClick = false; // the click that activates the window lights no button
    int m_size = 100;
    int m_chosenSize = 0;
    int m_focus = -1; // the button the keyboard's focus mark is on, -1 before any key
    std::array<SkinButton, MainSkin::ButtonCount> m_buttons;
    QIcon m_icon;
    std::unique_ptr<QSystemTrayIcon> m_notifyIcon;
};
