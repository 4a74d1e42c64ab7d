/*
 * Reads, keeps and applies the program's size in per cent. The kept file and the command-line
 * option both go through ParseProgramSize, so only a size listed in kProgramSizes comes out of
 * either. ApplyProgramSize hands the size to Qt through the environment, so it must run before the
 * application object is made.
 */
#include "app/ProgramSize.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>
#include <cstdio>

namespace {

QString KeptSizeFile() {
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) +
           QStringLiteral("/tamano");
}

std::string_view Trimmed(std::string_view text) {
    const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; };
    while (!text.empty() && blank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && blank(text.back()))
        text.remove_suffix(1);
    return text;
}

} // namespace

std::optional<int> ParseProgramSize(std::string_view text) {
    text = Trimmed(text);
    // The per cent sign is optional and blanks may precede it: " 150 % " is cut to "150". The
    // whole text must then match, so "0150" gives nothing.
    if (!text.empty() && text.back() == '%')
        text = Trimmed(text.substr(0, text.size() - 1));
    for (int size : kProgramSizes) {
        if (text == std::to_string(size))
            return size;
    }
    return std::nullopt;
}

int KeptProgramSize() {
    QFile file(KeptSizeFile());
    if (!file.open(QIODevice::ReadOnly))
        return 100;
    const QByteArray text = file.read(64);
    const std::optional<int> size =
        ParseProgramSize(std::string_view(text.constData(), static_cast<std::size_t>(text.size())));
    if (!size) {
        std::fprintf(stderr,
                     "quentar: el tamaño guardado en %s no es 100, 150 ni 200; se usa 100\n",
                     qUtf8Printable(KeptSizeFile()));
        return 100;
    }
    return *size;
}

bool KeepProgramSize(int percent) {
    const QString path = KeptSizeFile();
    // A folder that could not be made shows up as a failed open below.
    QDir().mkpath(QFileInfo(path).absolutePath());
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    file.write(QByteArray::number(percent) + '\n');
    // The old file is replaced only here; if a write failed, commit returns false and the size
    // kept before survives.
    return file.commit();
}

std::optional<int> SizeOption(int argc, char** argv) {
    std::optional<int> chosen;
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument(argv[i]);
        if (!argument.starts_with(kSizeOption))
            continue;
        const std::string_view value = argument.substr(kSizeOption.size());
        // The last valid option wins; an unknown value is reported and leaves an earlier choice
        // standing.
        if (const std::optional<int> size = ParseProgramSize(value))
            chosen = size;
        else
            std::fprintf(stderr,
                         "quentar: tamaño desconocido «%.*s»: los tamaños son 100, 150 y 200\n",
                         static_cast<int>(value.size()), value.data());
    }
    return chosen;
}

void ApplyProgramSize(int percent) {
    // At 100 a QT_SCALE_FACTOR already in the environment stays in force; 150 sets it to 1.5.
    if (percent == 100)
        return;
    qputenv("QT_SCALE_FACTOR", QByteArray::number(percent / 100.0));
}
