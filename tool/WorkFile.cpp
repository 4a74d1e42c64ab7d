#include "tool/WorkFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>

namespace {

// A full table of long cell texts stays well under this; anything larger is not our file.
constexpr qint64 kMaxWorkFileBytes = 4 * 1024 * 1024;
constexpr int kSettleMs = 1000;

QString DataFolder() {
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
}

} // namespace

WorkFile::WorkFile(QString fileName, std::function<std::string()> text)
    : fileName_(std::move(fileName)), text_(std::move(text)) {
    settle_.setSingleShot(true);
    settle_.setInterval(kSettleMs);
    connect(&settle_, &QTimer::timeout, this, [this] {
        const std::string note = WriteNow();
        if (!note.empty())
            emit Unwritable(QString::fromStdString(note));
    });
}

QString WorkFile::Path() const {
    return QDir(DataFolder()).filePath(fileName_);
}

std::optional<std::string> WorkFile::Read(std::string& note) {
    note.clear();
    const QFileInfo info(Path());
    if (!info.exists())
        return std::nullopt;
    QFile file(Path());
    if (!info.isFile() || info.size() > kMaxWorkFileBytes || !file.open(QIODevice::ReadOnly)) {
        note = SetAside();
        return std::nullopt;
    }
    const QByteArray bytes = file.readAll();
    return std::string(bytes.constData(), static_cast<std::size_t>(bytes.size()));
}

std::string WorkFile::SetAside() {
    const QString path = Path();
    QString aside = path + ".bak";
    for (int n = 1; QFileInfo::exists(aside) && n < 1000; ++n)
        aside = path + "." + QString::number(n) + ".bak";
    if (QFileInfo::exists(aside) || !QFile::rename(path, aside))
        return "El trabajo guardado en " + path.toStdString() +
               " no se pudo leer; la ventana empieza vacía.";
    return "El trabajo guardado no se pudo leer; la ventana empieza vacía y el archivo queda "
           "aparte en " +
           aside.toStdString() + ".";
}

void WorkFile::Changed() {
    if (!settle_.isActive())
        settle_.start();
}

std::string WorkFile::WriteNow() {
    settle_.stop();
    const std::string text = text_();
    QSaveFile file(Path());
    const bool written = QDir().mkpath(DataFolder()) && file.open(QIODevice::WriteOnly) &&
                         file.write(text.data(), static_cast<qint64>(text.size())) ==
                             static_cast<qint64>(text.size()) &&
                         file.commit();
    if (written || told_)
        return {};
    told_ = true;
    return "No se puede guardar el trabajo en " + DataFolder().toStdString() +
           "; el programa sigue sin guardarlo.";
}
