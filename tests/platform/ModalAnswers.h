#pragma once
// Answers the dialogs, message boxes and pop-up menus a window opens while a test runs, and
// records them, so the window's own code shows them exactly as in the program. Each dialog or
// box is closed unanswered and each menu without a choice, from the nested event loop they run;
// a file box takes the next of the file names queued in `files`, a message box the next of the
// buttons queued in `buttons`, and a menu the next of the entries queued in `choices` (by their
// text, "&" included), if there is one.

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QFileDialog>
#include <QKeyEvent>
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

    std::vector<std::string> prompts;             // the texts of the boxes, in order
    std::vector<std::vector<QString>> boxButtons; // each box's button texts
    std::vector<std::string> dialogs;             // the class names of the other dialogs, in order
    int menus = 0;
    std::vector<QString> files;      // answers for the file boxes, in order
    std::vector<QString> fileTypes;  // the types chosen in the file boxes, in order; none: as shown
    std::vector<QString> shownTypes; // the type each file box showed when it opened
    std::vector<QString> choices;    // answers for the menus, in order
    std::vector<QMessageBox::StandardButton> buttons; // answers for the message boxes, in order
    std::vector<std::vector<QString>> menuEntries;    // each menu's entries, enabled ones only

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
        if (auto* fileBox = qobject_cast<QFileDialog*>(modal); fileBox && !files.empty()) {
            dialogs.emplace_back(fileBox->metaObject()->className());
            shownTypes.push_back(fileBox->selectedNameFilter());
            if (!fileTypes.empty()) {
                fileBox->selectNameFilter(fileTypes.front());
                fileTypes.erase(fileTypes.begin());
            }
            fileBox->selectFile(files.front());
            files.erase(files.begin());
            static_cast<QDialog*>(fileBox)->accept(); // its own accept reads the name
        } else if (auto* box = qobject_cast<QMessageBox*>(modal)) {
            prompts.push_back(box->text().toStdString());
            std::vector<QString> texts;
            for (QAbstractButton* button : box->buttons())
                texts.push_back(button->text());
            boxButtons.push_back(texts);
            QAbstractButton* answer = nullptr;
            if (!buttons.empty()) {
                answer = box->button(buttons.front());
                buttons.erase(buttons.begin());
            }
            if (answer)
                answer->click();
            else
                box->reject();
        } else if (auto* dialog = qobject_cast<QDialog*>(modal)) {
            dialogs.emplace_back(dialog->metaObject()->className());
            dialog->reject();
        }
        if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
            ++menus;
            std::vector<QString> entries;
            QAction* chosen = nullptr;
            for (QAction* action : menu->actions()) {
                if (action->isSeparator() || !action->isEnabled())
                    continue;
                entries.push_back(action->text());
                if (!choices.empty() && action->text() == choices.front())
                    chosen = action;
            }
            menuEntries.push_back(entries);
            if (!choices.empty())
                choices.erase(choices.begin());
            if (chosen) {
                // Chosen as the keyboard chooses it, so the menu's run returns the entry.
                menu->setActiveAction(chosen);
                QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
                QApplication::sendEvent(menu, &enter);
            } else {
                menu->close();
            }
        }
    }

    QTimer timer_;
};
