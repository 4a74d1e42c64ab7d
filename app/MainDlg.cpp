#include "app/MainDlg.h"

#include "app/MainOutline.h"
#include "layout/DialogUnits.h"
#include "platform/CompositorStacking.h"
#include "platform/X11Window.h"
#include "skin/PaintSkinPart.h"
#include "tool/ProgramIcon.h"

#include <QApplication>
#include <QEventLoop>
#include <QSystemTrayIcon>
#include <QTimer>

namespace {

// Where the launcher first appears: 30, 30 dialog units from the top-left of the screen.
const QPoint kFirstPlace(DluToPixelX(30), DluToPixelY(30));

// How long a running tool waits to come back to the front after the launcher took the focus.
constexpr int kRaiseToolDelayMs = 0;

} // namespace

CMainDlg::CMainDlg() : SkinnedWindow(nullptr, true), m_icon(ProgramIcon()) {
    setWindowTitle("Quentar");
    setWindowIcon(m_icon);
    move(kFirstPlace);
    for (SkinButton& button : m_buttons)
        button.ResetState();
}

CMainDlg::~CMainDlg() {
    RemoveNotificationIcon();
}

void CMainDlg::OnInitDialog() {
    setFixedSize(MainSkin::kWidth, MainSkin::kHeight);
    AddNotificationIcon();
    LoadWindowSkin(*this, m_skin, MainSkin::kBackgroundFile, MainSkin::kBarsFile);
    m_cursor = SkinCursor::None;
    m_dragging = false;
    m_pressedSet = false;
    m_inactive = false;
    m_skipClick = false;
    SetOutline(MainOutline());
    for (int i = 0; i < MainSkin::ButtonCount; ++i) {
        const Layout::Button& b = MainSkin::kButtons[i];
        m_buttons[i].Init(b.lit, b.normal, b.window, b.elliptic);
    }
}

int CMainDlg::DoModal() {
    OnInitDialog();
    // Our own loop rather than exec(): a dialog that hides ends exec(), and "Minimizar" hides
    // the launcher while the program goes on.
    QEventLoop loop;
    connect(this, &QDialog::finished, &loop, [&loop](int result) { loop.exit(result); });
    show();
    return loop.exec();
}

void CMainDlg::showEvent(QShowEvent* event) {
    // Every showing maps the window anew, and the window manager forgets the states on hiding.
    KeepOffTaskbar(this);
    SkinnedWindow::showEvent(event);
}

void CMainDlg::OnActivate(Activation state) {
    if (state == Activation::Active && MouseButtonHeld(this))
        state = Activation::ClickActive;
    // A tool runs modally on top: where the window system does not keep it above the launcher
    // (Wayland), activating the launcher brings the tool, or the box it opened, to the front.
    if (state != Activation::Inactive && RaiseRunningTool())
        return;
    m_inactive = state == Activation::Inactive;
    if (state == Activation::Inactive)
        m_skipClick = true;
    else if (state == Activation::Active)
        m_skipClick = false;
    DeviceContext dc = ClientDC();
    PaintTitleStrip(dc);
}

bool CMainDlg::RaiseRunningTool() {
    QWidget* front = m_solver && m_solver->isVisible() ? m_solver
                     : m_fit && m_fit->isVisible()     ? m_fit
                                                       : nullptr;
    if (!front)
        return false;
    if (QWidget* modal = QApplication::activeModalWidget(); modal && modal != front)
        front = modal;
    // The click that activated the launcher raised it over the tool where the window system
    // stacks windows on clicks only (sway): the press, still held, raises the tool back.
    RaiseDuringPress(*front);
    // After the click's own handling, which may ask for the launcher's activation last.
    QTimer::singleShot(kRaiseToolDelayMs, front, [front] {
        if (front->isVisible()) {
            front->raise();
            front->activateWindow();
        }
    });
    return true;
}

void CMainDlg::OnEraseBackground(DeviceContext& dc) {
    if (m_skin.background.IsEmpty())
        return;
    PaintSkinBackground(dc, m_skin.background);
    PaintTitleStrip(dc);
}

void CMainDlg::PaintTitleStrip(DeviceContext& dc) {
    const Rect& source = m_inactive ? MainSkin::kTitleInactive : MainSkin::kTitleActive;
    PaintSkinPart(dc, MainSkin::kTitleStrip, m_skin.sprites, source);
}
