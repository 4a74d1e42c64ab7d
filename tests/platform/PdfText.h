#pragma once
// The text of a PDF file as a reader finds it (pdftotext), its blanks and line ends squeezed to
// single spaces and its minus signs as typed, for tests to look for whole phrases and rows.

#include <QProcess>
#include <QString>
#include <QStringList>

inline QString PdfText(const QString& path) {
    QProcess process;
    process.start(QStringLiteral("pdftotext"),
                  {QStringLiteral("-layout"), path, QStringLiteral("-")});
    if (!process.waitForFinished(30000) || process.exitCode() != 0)
        return QStringLiteral("(pdftotext falló: %1)").arg(process.errorString());
    QString text = QString::fromUtf8(process.readAllStandardOutput());
    text.replace(QChar(0x2212), QLatin1Char('-'));
    return text.simplified();
}
