#include "app/SingleInstance.h"

#include <QLocalServer>
#include <QLocalSocket>
#include <QThread>
#include <filesystem>
#include <system_error>

namespace {

constexpr int kConnectMs = 1000;
// A running copy busy with a long computation answers late; the start does not wait for it.
constexpr int kAnswerMs = 3000;
// A copy that holds the lock but does not listen yet is between the two steps: it listens
// within moments, or it runs without a socket.
constexpr int kListenWaits = 20;
constexpr int kListenWaitMs = 100;
// A request is one short line; a peer that sends more is not a start of this program.
constexpr qint64 kLongestRequest = 64;

// The same folder reached through a link gets the same socket.
std::string SameFolderAlways(const QString& folder) {
    std::error_code error;
    const std::filesystem::path path =
        std::filesystem::weakly_canonical(folder.toStdString(), error);
    return error ? folder.toStdString() : path.string();
}

} // namespace

SingleInstance::SingleInstance(const QString& runtimeFolder, const QString& dataFolder)
    : socketPath_(InstanceSocketPath(runtimeFolder.toStdString(), SameFolderAlways(dataFolder))),
      choice_(!socketPath_.empty()) {
    while (!choice_.Done()) {
        switch (choice_.Next()) {
        case InstanceChoice::Step::Connect:
            choice_.Connected(Ask(1));
            break;
        case InstanceChoice::Step::Lock:
            lock_ = std::make_unique<DataFolderLock>(dataFolder.toStdString());
            choice_.Locked(lock_->Result());
            break;
        case InstanceChoice::Step::Listen:
            choice_.Listened(Listen());
            break;
        case InstanceChoice::Step::ConnectAgain:
            choice_.Connected(Ask(kListenWaits));
            break;
        default:
            break;
        }
    }
}

SingleInstance::~SingleInstance() = default;

bool SingleInstance::Ask(int attempts) {
    const QString path = QString::fromStdString(socketPath_);
    for (int attempt = 0; attempt < attempts; ++attempt) {
        if (attempt > 0)
            QThread::msleep(kListenWaitMs);
        QLocalSocket socket;
        socket.connectToServer(path);
        if (!socket.waitForConnected(kConnectMs))
            continue;
        socket.write(kRequest);
        socket.waitForBytesWritten(kConnectMs);
        while (!socket.canReadLine() && socket.waitForReadyRead(kAnswerMs)) {
        }
        answered_ = socket.canReadLine() && socket.readLine() == kAnswer;
        return true;
    }
    return false;
}

bool SingleInstance::Listen() {
    // Only the copy that holds the data folder's lock (or one where no lock can be had) gets
    // here, so a socket found at the path was left by a copy that died.
    const QString path = QString::fromStdString(socketPath_);
    QLocalServer::removeServer(path);
    server_ = std::make_unique<QLocalServer>();
    connect(server_.get(), &QLocalServer::newConnection, this, &SingleInstance::Accept);
    if (server_->listen(path))
        return true;
    qWarning("quentar: no se puede escuchar en %s: %s", socketPath_.c_str(),
             qUtf8Printable(server_->errorString()));
    server_.reset();
    return false;
}

void SingleInstance::Accept() {
    while (QLocalSocket* socket = server_->nextPendingConnection()) {
        // The server owns the connection until it ends.
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        connect(socket, &QLocalSocket::readyRead, this, [this, socket] { Answer(*socket); });
    }
}

void SingleInstance::Answer(QLocalSocket& socket) {
    if (!socket.canReadLine()) {
        if (socket.bytesAvailable() > kLongestRequest)
            socket.abort();
        return;
    }
    if (socket.readLine(kLongestRequest) != kRequest) {
        socket.abort();
        return;
    }
    emit RaiseRequested();
    socket.write(kAnswer);
    socket.flush();
    socket.disconnectFromServer();
}
