#include "app/QuentarApp.h"

#include "app/MainDlg.h"

#include <memory>

bool CQuentarApp::InitInstance() {
    auto launcher = std::make_unique<CMainDlg>();
    launcher->DoModal();
    launcher.reset();
    return false;
}
