#pragma once
// Answers the message boxes and pop-up menus a window opens while a test runs, and records
// them, so the window's own code shows them exactly as in the program. Each box is closed
// unanswered and each menu without a choice, from the nested event loop they run.

#include <QApplication>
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
    int menus = 0;

  private:
    void Answer() {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            prompts.push_back(box->text().toStdString());
            box->reject();
        }
        if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
            ++menus;
            menu->close();
        }
    }

    QTimer timer_;
};
