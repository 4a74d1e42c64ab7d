// The launcher's commands: the menu on its handle, the tools, the About box, hiding and
// closing, and the notification icon that brings hidden windows back.

#include "app/MainDlg.h"

#include "app/ProgramSize.h"
#include "app/ToolWindows.h"
#include "platform/X11Window.h"
#include "tool/AboutDlg.h"

#include <QApplication>
#include <QMenu>
#include <QMessageBox>
#include <QSystemTrayIcon>
#include <iterator>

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
    case ID_TAMANO_100:
    case ID_TAMANO_150:
    case ID_TAMANO_200:
        ChooseSize(kProgramSizes[id - ID_TAMANO_100]);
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

void CMainDlg::ChooseSize(int percent) {
    if (percent == m_size)
        return;
    if (!KeepProgramSize(percent))
        QMessageBox::warning(this, QStringLiteral("Quentar"),
                             QStringLiteral("No se pudo guardar el tamaño elegido: se usará "
                                            "ahora, pero no la próxima vez."));
    m_chosenSize = percent;
    OnOK();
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
    QMenu* sizes = menu.addMenu(QStringLiteral("&Tamaño"));
    for (int i = 0; i < static_cast<int>(std::size(kProgramSizes)); ++i) {
        QAction* action = sizes->addAction(QStringLiteral("%1 %").arg(kProgramSizes[i]));
        action->setData(ID_TAMANO_100 + i);
        action->setCheckable(true);
        action->setChecked(kProgramSizes[i] == m_size);
    }
    menu.addSeparator();
    add("&Acerca de...", ID_ACERCA_DE);
    if (const QAction* chosen = menu.exec(screen))
        OnCommand(chosen->data().toInt());
}

void CMainDlg::AddNotificationIcon() {
    if (m_notifyIcon)
        return;
    // Away from X11 an icon with no notification area to show it only watches for one through
    // X11's means, which the platform lacks (Qt warns on stderr); the launcher then stays on
    // screen as it does without a tray.
    if (QGuiApplication::platformName() != QStringLiteral("xcb") &&
        !QSystemTrayIcon::isSystemTrayAvailable())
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
    if (FitOpen && m_fit)
        m_fit->ShowAndActivate();
    if (SolverOpen && m_solver)
        m_solver->ShowAndActivate();
}

void CMainDlg::BringToFront() {
    OnNotifyIconPress();
    QWidget* front = this;
    if (m_fit)
        front = m_fit;
    if (m_solver)
        front = m_solver;
    // A box a window opened (About, a message, a file box) stays in front of it.
    if (QWidget* modal = QApplication::activeModalWidget())
        front = modal;
    front->raise();
    front->activateWindow();
    ActivateOnRequest(front);
}
