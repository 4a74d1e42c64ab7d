#pragma once
// Where a tool window keeps the student's work: one small text file in the user's data folder
// (XDG_DATA_HOME moves it), always written to a new file renamed over the old one, so a crash
// or a full disk never leaves half a file. What goes in the file is the window's business.

#include <QObject>
#include <QString>
#include <QTimer>
#include <functional>
#include <optional>
#include <string>

class WorkFile : public QObject {
    Q_OBJECT
  public:
    // `fileName` is the file's name in the data folder; `text` gives what to write.
    WorkFile(QString fileName, std::function<std::string()> text);

    QString Path() const;

    // The file's text, or none when there is no file. A file that cannot be read is set aside
    // as by SetAside and gives none, with the note saying so.
    std::optional<std::string> Read(std::string& note);
    // Keeps a file that makes no sense beside it as ".bak" (never over an older one) and
    // returns the line that tells the student.
    std::string SetAside();

    // After a change: the file is written once the changes settle, at most once a second.
    void Changed();
    // Writes now (the window closes). Returns the note when the data folder cannot be written:
    // said once, then the program goes on without keeping the work.
    std::string WriteNow();

  signals:
    // A write after a change failed; the note is the one line to show.
    void Unwritable(const QString& note);

  private:
    QString fileName_;
    std::function<std::string()> text_;
    QTimer settle_;
    bool told_ = false;
};
