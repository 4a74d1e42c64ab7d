#pragma once
// One running copy per data folder, on Qt's local sockets: a start asks a copy that already
// runs for the same data folder to come to the front, or becomes that copy. The choices are
// InstanceChoice's; this class only takes the steps.

#include "app/DataFolderLock.h"
#include "app/InstanceChoice.h"

#include <QObject>
#include <QString>
#include <memory>

class QLocalServer;
class QLocalSocket;

class SingleInstance : public QObject {
    Q_OBJECT
  public:
    // Takes every step at once, before any window exists. The socket lives in the runtime
    // folder (none when it is empty), the lock in the data folder.
    SingleInstance(const QString& runtimeFolder, const QString& dataFolder);
    ~SingleInstance() override;

    // RaiseOther, Serve, RunUnserved or KeepApart.
    InstanceChoice::Step Outcome() const { return choice_.Next(); }
    // After RaiseOther: whether the other copy said it came to the front.
    bool OtherAnswered() const { return answered_; }

    // What a start sends, and what the running copy answers once it came to the front.
    static constexpr char kRequest[] = "al-frente\n";
    static constexpr char kAnswer[] = "al-frente: hecho\n";

  signals:
    // Another start asked this copy to come to the front.
    void RaiseRequested();

  private:
    bool Ask(int attempts);
    bool Listen();
    void Accept();
    void Answer(QLocalSocket& socket);

    std::string socketPath_;
    InstanceChoice choice_;
    bool answered_ = false;
    std::unique_ptr<DataFolderLock> lock_;
    std::unique_ptr<QLocalServer> server_;
};
