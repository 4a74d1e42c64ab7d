#include "app/QuentarApp.h"

#include "app/MainDlg.h"
#include "app/SingleInstance.h"
#include "platform/MessageBox.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QStandardPaths>
#include <cstdio>
#include <memory>

namespace {

// Said on the terminal by a start that found the program already running.
void TellAlreadyRunning(bool answered) {
    std::puts(answered ? "Quentar ya está abierto con esta carpeta de datos: su ventana pasa al "
                         "frente."
                       : "Quentar ya está abierto con esta carpeta de datos; se le pidió pasar al "
                         "frente, pero no respondió a tiempo.");
}

// Moves this copy's kept work to a folder of its own, named for when and in which process it
// started, so it overwrites neither the running copy's files nor another copy's kept apart.
// The organisation's name is the part of the data folder's path that nothing else reads: the
// application's name is also the window class the desktop groups windows by.
QString KeepWorkApart() {
    QCoreApplication::setOrganizationName(
        QStringLiteral("quentar-aparte-%1-%2")
            .arg(QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss")))
            .arg(QCoreApplication::applicationPid()));
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    QDir().mkpath(folder);
    return folder;
}

void TellWorkApart(const QString& folder) {
    std::fprintf(stderr,
                 "quentar: puede que otra copia esté abierta; esta guarda su trabajo en %s\n",
                 qUtf8Printable(folder));
    ShowErrorBox(nullptr,
                 QStringLiteral("Puede que otra copia de Quentar esté abierta con la misma carpeta "
                                "de datos, y no se le pudo pedir que pase al frente.\n\n"
                                "Para que ninguna de las dos pierda trabajo, lo que se haga en "
                                "esta copia se guarda aparte, en:\n%1")
                     .arg(QDir::toNativeSeparators(folder)));
}

} // namespace

bool CQuentarApp::InitInstance() {
    SingleInstance instance(QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation),
                            QStandardPaths::writableLocation(QStandardPaths::AppDataLocation));
    switch (instance.Outcome()) {
    case InstanceChoice::Step::RaiseOther:
        TellAlreadyRunning(instance.OtherAnswered());
        return false;
    case InstanceChoice::Step::KeepApart:
        TellWorkApart(KeepWorkApart());
        break;
    default:
        break;
    }
    auto launcher = std::make_unique<CMainDlg>();
    launcher->SetProgramSize(size_);
    QObject::connect(&instance, &SingleInstance::RaiseRequested, launcher.get(),
                     &CMainDlg::BringToFront);
    launcher->DoModal();
    restartSize_ = launcher->ChosenSize();
    launcher.reset();
    return false;
}
