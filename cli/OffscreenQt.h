#pragma once
// Qt started for drawing in quentar-cli-graficar: text needs a GUI application, and the
// offscreen platform asks for no display. Qt's notes (a missing runtime folder, say) are not
// for the student and are kept quiet.

#include <QGuiApplication>

#include <array>

class OffscreenQt {
  public:
    OffscreenQt() : application_(Quiet(argCount_), args_.data()) {}

  private:
    static int& Quiet(int& argCount) {
        qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
        return argCount;
    }

    std::array<char*, 3> args_{const_cast<char*>("quentar-cli"), const_cast<char*>("-platform"),
                               const_cast<char*>("offscreen")};
    int argCount_ = static_cast<int>(args_.size());
    QGuiApplication application_;
};
