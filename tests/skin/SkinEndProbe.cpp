// Opens a tool window over an owner window and loads "BACK.BMP" and "BARS.BMP" from the
// working folder, as every window does at start-up. Prints what the user would see: each
// message box (closed at once), the removal of the notification icon, or "loaded".
#include "platform/SkinnedWindow.h"
#include "skin/WindowSkin.h"

#include <QApplication>
#include <QMessageBox>
#include <QTimer>
#include <cstdio>

namespace {

class Owner : public SkinnedWindow {
  public:
    Owner() : SkinnedWindow(nullptr, true) {}
    void RemoveNotificationIcon() override { std::printf("icon removed\n"); }
};

void CloseMessageBoxes() {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (!box)
        return;
    QString text = box->text();
    text.replace(QLatin1Char('\n'), QLatin1Char('|'));
    std::printf("box \"%s\" %s%s\n", box->windowTitle().toUtf8().constData(),
                box->icon() == QMessageBox::Critical ? "critical " : "", text.toUtf8().constData());
    std::fflush(stdout);
    box->accept();
}

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QTimer closer;
    QObject::connect(&closer, &QTimer::timeout, &CloseMessageBoxes);
    closer.start(5);

    Owner owner;
    SkinnedWindow tool(&owner, true);
    WindowSkin skin;
    LoadWindowSkin(tool, skin, "BACK.BMP", "BARS.BMP");
    std::printf("loaded %dx%d\n", SkinDibWidth(skin.background), SkinDibHeight(skin.background));
    return 0;
}
