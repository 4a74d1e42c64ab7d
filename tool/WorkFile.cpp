#include "tool/WorkFile.h"

#include "platform/MessageBox.h"
#include "tool/WorkNotes.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>
#include <cerrno>
#include <cstdio>

namespace {

// A full table of long cell texts stays well under this; anything larger is not our file.
constexpr qint64 kMaxWorkFileBytes = 4 * 1024 * 1024;
constexpr int kSettleMs = 1000;

QString DataFolder() {
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
}

// The errno value the call that just failed left, read at once; `otherwise` where it left none
// (Qt refuses some cases itself).
int FailureCode(int otherwise) {
    const int code = errno;
    return code != 0 ? code : otherwise;
}

} // namespace

WorkFile::WorkFile(QString fileName, std::function<std::string()> text)
    : fileName_(std::move(fileName)), text_(std::move(text)) {
    settle_.setSingleShot(true);
    settle_.setInterval(kSettleMs);
    connect(&settle_, &QTimer::timeout, this, [this] { WriteNow(); });
}

QString WorkFile::Path() const {
    return QDir(DataFolder()).filePath(fileName_);
}

std::optional<std::string> WorkFile::Read(std::string& note) {
    note.clear();
    const QFileInfo info(Path());
    if (!info.exists())
        return std::nullopt;
    const std::string name = fileName_.toStdString();
    if (info.isDir()) {
        note = SetAsideBecause(WorkUnreadableText(name, EISDIR));
        return std::nullopt;
    }
    // Checked before opening: a pipe in its place would never end.
    if (!info.isFile() || info.size() > kMaxWorkFileBytes) {
        note = SetAside();
        return std::nullopt;
    }
    QFile file(Path());
    errno = 0;
    if (!file.open(QIODevice::ReadOnly)) {
        note = SetAsideBecause(WorkUnreadableText(name, FailureCode(EIO)));
        return std::nullopt;
    }
    const QByteArray bytes = file.readAll();
    return std::string(bytes.constData(), static_cast<std::size_t>(bytes.size()));
}

std::string WorkFile::SetAside() {
    return SetAsideBecause(WorkDamagedText(fileName_.toStdString()));
}

std::string WorkFile::SetAsideBecause(const std::string& why) {
    const QString path = Path();
    QString aside = path + ".bak";
    for (int n = 1; QFileInfo::exists(aside) && n < 1000; ++n)
        aside = path + "." + QString::number(n) + ".bak";
    if (QFileInfo::exists(aside))
        return WorkNotSetAsideNote(why, EEXIST);
    // The system's own rename, so that its errno is the one told.
    errno = 0;
    if (std::rename(QFile::encodeName(path).constData(), QFile::encodeName(aside).constData()) != 0)
        return WorkNotSetAsideNote(why, FailureCode(EIO));
    return WorkSetAsideNote(why, QFileInfo(aside).fileName().toStdString());
}

void WorkFile::Changed() {
    if (!settle_.isActive())
        settle_.start();
}

int WorkFile::Write() {
    const std::string text = text_();
    errno = 0;
    if (!QDir().mkpath(DataFolder())) {
        // Something that is no folder stands where a folder of the path should be.
        const int code = errno;
        return code == 0 || code == EEXIST ? ENOTDIR : code;
    }
    if (QFileInfo(Path()).isDir())
        return EISDIR;
    QSaveFile file(Path());
    errno = 0;
    // Unbuffered, so the text reaches the disk in write() and a full disk fails it there: a
    // buffered QSaveFile loses that failure in commit() and puts an empty file in place of the
    // work.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return FailureCode(EIO);
    errno = 0;
    if (file.write(text.data(), static_cast<qint64>(text.size())) !=
        static_cast<qint64>(text.size())) {
        const int code = FailureCode(EIO);
        file.cancelWriting();
        return code;
    }
    errno = 0;
    if (!file.commit())
        return FailureCode(EIO);
    return 0;
}

bool WorkFile::WriteNow() {
    settle_.stop();
    const int failure = Write();
    if (failure == 0) {
        SetNote({});
        return true;
    }
    SetNote(WorkUnwritableNote(fileName_.toStdString(), failure));
    // Tried again, so the work is kept as soon as the disk has room again.
    settle_.start();
    return false;
}

void WorkFile::WriteOnClosing(QWidget* window) {
    settle_.stop();
    const int failure = Write();
    if (failure == 0) {
        SetNote({});
        return;
    }
    ShowErrorBox(window,
                 QString::fromStdString(WorkLostOnClosingNote(fileName_.toStdString(), failure)));
}

void WorkFile::SetNote(std::string note) {
    if (note == note_)
        return;
    note_ = std::move(note);
    emit NoteChanged();
}
