/*
 * Keeps the last chosen folder in a small text file and answers where a file box should start.
 * Nothing is cached: every lookup reads the file again, so a kept folder that has since been
 * deleted is passed over for the next fallback.
 */
#include "tool/FileBoxFolder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>

namespace {

// The kept folder's path, one line of UTF-8.
QString KeptFolderFile() {
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) +
           QStringLiteral("/carpeta-de-archivos");
}

// A kept folder longer than any path is damage.
constexpr qint64 kLongestKeptPath = 4096;

QString KeptFolder() {
    QFile file(KeptFolderFile());
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QString folder = QString::fromUtf8(file.read(kLongestKeptPath)).trimmed();
    // An empty or cut path is no existing folder either, so damage ends in the same fallback as a
    // missing file.
    return QFileInfo(folder).isDir() ? folder : QString();
}

} // namespace

QString FileBoxFolder() {
    const QString kept = KeptFolder();
    if (!kept.isEmpty())
        return kept;
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (!documents.isEmpty() && QFileInfo(documents).isDir())
        return documents;
    return QDir::homePath();
}

QString InFileBoxFolder(const QString& name) {
    if (QFileInfo(name).isAbsolute())
        return name;
    return QDir(FileBoxFolder()).filePath(name);
}

void RememberFileBoxFolder(const QString& chosenFile) {
    const QString folder = QFileInfo(chosenFile).absolutePath();
    if (folder.isEmpty() || folder == KeptFolder())
        return;
    // QSaveFile creates no folders, so the data folder must exist before it opens.
    QDir().mkpath(QFileInfo(KeptFolderFile()).absolutePath());
    QSaveFile file(KeptFolderFile());
    if (file.open(QIODevice::WriteOnly)) {
        file.write(folder.toUtf8() + '\n');
        file.commit();
    }
}
