#include "app/MainDlg.h"

#include "app/AboutDlg.h"
#include "app/MainOutline.h"
#include "app/ProgramIcon.h"
#include "app/ToolWindows.h"
#include "app/X11Window.h"
#include "platform/DialogUnits.h"
#include "skin/PaintSkinPart.h"

#include <QEventLoop>
#include <QMenu>
#include <QSystemTrayIcon>

namespace {

Rect ToRect(const Layout::Rect& r) {
    return Rect{r.left, r.top, r.right, r.bottom};
}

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
        m_buttons[i].Init(ToRect(b.lit), ToRect(b.normal), ToRect(b.window), b.elliptic ? 1 : 0);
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

void CMainDlg::AddNotificationIcon() {
    if (m_notifyIcon)
        return;
    m_notifyIcon = std::make_unique<QSystemTrayIcon>(m_icon);
    m_notifyIcon->setToolTip("Quentar");
    connect(m_notifyIcon.get(), &QSystemTrayIcon::activated, this,
            [this](QSystemTrayIcon::ActivationReason reason) {
                // Qt reports a left-button press as Trigger; double and right clicks are ignored.
                if (reason == QSystemTrayIcon::Trigger)
                    OnNotifyIconPress();
            });
    m_notifyIcon->show();
}

void CMainDlg::RemoveNotificationIcon() {
    m_notifyIcon.reset();
}

void CMainDlg::OnNotifyIconPress() {
    ShowAndActivate();
    // The tools come back in front of the launcher, the solver last.
    if (FitOpen == 1 && m_fit)
        m_fit->ShowAndActivate();
    if (SolverOpen == 1 && m_solver)
        m_solver->ShowAndActivate();
}

void CMainDlg::showEvent(QShowEvent* event) {
    // Every showing maps the window anew, and the window manager forgets the states on hiding.
    KeepOffTaskbar(this);
    SkinnedWindow::showEvent(event);
}

void CMainDlg::OnCommand(int id) {
    switch (id) {
    case ID_OPEN_FIT:
        OnOpenFit();
        break;
    case ID_OPEN_SOLVER:
        OnOpenSolver();
        break;
    case ID_MINIMIZAR:
        // Hidden, only the notification icon brings it back: without a notification area
        // the window stays, or the program could not be reached any more.
        if (QSystemTrayIcon::isSystemTrayAvailable())
            hide();
        break;
    case ID_CERRAR:
        OnOK();
        break;
    case ID_ACERCA_DE: {
        CAboutDlg about(this);
        about.exec();
        break;
    }
    default: // "Recuperar" and "Encojer" do nothing
        break;
    }
}

void CMainDlg::OnOpenSolver() {
    RunSolverWindow(this, m_solver);
}

void CMainDlg::OnOpenFit() {
    RunFitWindow(this, m_fit);
}

void CMainDlg::TrackMenu(QPoint screen) {
    QMenu menu(this);
    const auto add = [&menu](const char* text, int id) {
        menu.addAction(QString::fromUtf8(text))->setData(id);
    };
    add("&Recuperar", ID_RECUPERAR);
    add("&Encojer", ID_ENCOJER);
    add("&Minimizar", ID_MINIMIZAR);
    menu.addSeparator();
    add("&Cerrar", ID_CERRAR);
    menu.addSeparator();
    add("&Acerca de...", ID_ACERCA_DE);
    if (const QAction* chosen = menu.exec(screen))
        OnCommand(chosen->data().toInt());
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
    const Layout::Rect& source = m_inactive ? MainSkin::kTitleInactive : MainSkin::kTitleActive;
    PaintSkinPart(dc, ToRect(MainSkin::kTitleStrip), m_skin.sprites, ToRect(source));
}
