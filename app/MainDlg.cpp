#include "app/MainDlg.h"

#include "app/MainOutline.h"
#include "layout/DialogUnits.h"
#include "platform/X11Window.h"
#include "skin/PaintSkinPart.h"
#include "tool/ProgramIcon.h"

#include <QEventLoop>
#include <QSystemTrayIcon>

namespace {

// Where the launcher first appears: 30, 30 dialog units from the top-left of the screen.
const QPoint kFirstPlace(DluToPixelX(30), DluToPixelY(30));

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
    resize(MainSkin::kWidth, MainSkin::kHeight);
    AddNotificationIcon();
    LoadWindowSkin(*this, m_skin, MainSkin::kBackgroundFile, MainSkin::kBarsFile);
    m_cursor = SkinCursor::None;
    m_dragging = false;
    m_pressedSet = false;
    m_inactive = false;
    m_skipClick = false;
    setMask(MainOutline());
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
    m_inactive = state == Activation::Inactive;
    if (state == Activation::Inactive)
        m_skipClick = true;
    else if (state == Activation::Active)
        m_skipClick = false;
    DeviceContext dc = ClientDC();
    PaintTitleStrip(dc);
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
