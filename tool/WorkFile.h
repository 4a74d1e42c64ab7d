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

class QWidget;

class WorkFile : public QObject {
    Q_OBJECT
  public:
    // `fileName` is the file's name in the data folder; `text` gives what to write.
    WorkFile(QString fileName, std::function<std::string()> text);

    QString Path() const;

    // The file's text, or none when there is no file. A file that cannot be read is set aside
    // as by SetAside and gives none, with the note saying so.
    std::optional<std::string> Read(std::string& note);
    // Keeps a file whose contents make no sense beside it as ".bak" (never over an older one)
    // and returns the line that tells the student.
    std::string SetAside();

    // After a change: the file is written once the changes settle, at most once a second, so a
    // crash loses no more than the last second. While writing fails it is tried again each
    // second.
    void Changed();
    // Writes now; false when it failed. A failure leaves Note() saying why; the next write
    // that succeeds empties it.
    bool WriteNow();
    // The window closes: writes now, and when that fails says so in a box over `window` while
    // the student still sees it.
    void WriteOnClosing(QWidget* window);

    // Why the work is not being kept at present, one line for the student; empty while all is
    // well.
    const std::string& Note() const { return note_; }

  signals:
    // Note() changed: a new failure to show, or the last one over.
    void NoteChanged();

  private:
    // 0 when the text is in the file, else the errno value of what failed.
    int Write();
    std::string SetAsideBecause(const std::string& why);
    void SetNote(std::string note);

    QString fileName_;
    std::function<std::string()> text_;
    QTimer settle_;
    std::string note_;
};
