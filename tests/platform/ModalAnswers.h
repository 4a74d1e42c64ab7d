#pragma once
// Answers the dialogs, message boxes and pop-up menus a window opens while a test runs, and
// records them, so the window's own code shows them exactly as in the program. Each dialog or
// box is closed unanswered and each menu without a choice, from the nested event loop they run.

#include <QApplication>
#include <QDialog>
#include <QMenu>
#include <QMessageBox>
#include <QTimer>
#include <string>
#include <vector>

class ModalAnswers {
  public:
    ModalAnswers() {
        timer_.setInterval(0);
        QObject::connect(&timer_, &QTimer::timeout, [this] { Answer(); });
        timer_.start();
    }

    std::vector<std::string> prompts; // the texts of the boxes, in order
    std::vector<std::string> dialogs; // the class names of the other dialogs, in order
    int menus = 0;

    // How many dialogs of this class were shown.
    int Shown(const std::string& className) const {
        int count = 0;
        for (const std::string& name : dialogs)
            count += name == className ? 1 : 0;
        return count;
    }

  private:
    void Answer() {
        QWidget* modal = QApplication::activeModalWidget();
        if (auto* box = qobject_cast<QMessageBox*>(modal)) {
            prompts.push_back(box->text().toStdString());
            box->reject();
        } else if (auto* dialog = qobject_cast<QDialog*>(modal)) {
            dialogs.emplace_back(dialog->metaObject()->className());
            dialog->reject();
        }
        if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
            ++menus;
            menu->close();
        }
    }

    QTimer timer_;
};
