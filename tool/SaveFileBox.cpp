/*
 * Asks for the name to save under, settles whether an existing file may be replaced, and writes
 * the bytes or says why it could not. A save goes from AskSaveFileName to SaveWholeFile, and an
 * empty name between them means the user cancelled. The CSV functions turn a convention into the
 * text of a file type and back, so the type picked in the box tells the caller which convention to
 * use.
 */
#include "tool/SaveFileBox.h"

#include "platform/MessageBox.h"
#include "print/FileErrorText.h"
#include "print/OutputTarget.h"
#include "print/WholeFile.h"
#include "tool/FileBoxFolder.h"

#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QLocale>
#include <QMessageBox>

std::string LocalPath(const QString& path) {
    return QFile::encodeName(path).toStdString();
}

QString AskSaveFileName(QWidget* parent, const QString& title, const QString& suggested,
                        const QStringList& types, const CompleteName& complete,
                        QString* startType) {
    QString start = InFileBoxFolder(suggested);
    QString chosenType = startType ? *startType : QString();
    // Each round starts from the name and type of the one before, so answering "No" costs the user
    // no retyping.
    for (;;) {
        const QString given =
            QFileDialog::getSaveFileName(parent, title, start, types.join(QStringLiteral(";;")),
                                         &chosenType, QFileDialog::DontConfirmOverwrite);
        if (given.isEmpty())
            return {};
        // Completed before the check, so the question is about the file that would really be
        // written: "notas" may be free while "notas.csv" is taken.
        const QString path = complete(given, chosenType);
        if (startType)
            *startType = chosenType;
        RememberFileBoxFolder(path);
        const OutputTarget target = CheckOutputTarget(LocalPath(path));
        if (!target.exists || !target.refusal.empty())
            return path;
        if (AskYesNo(parent, QString::fromUtf8("%1 ya existe. ¿Desea reemplazarlo?")
                                 .arg(QFileInfo(path).fileName())))
            return path;
        start = path;
    }
}

QString CsvSaveType(CsvConvention convention) {
    return convention == CsvConvention::SemicolonComma
               ? QStringLiteral("CSV (punto y coma y coma decimal) (*.csv)")
               : QStringLiteral("CSV (coma y punto decimal) (*.csv)");
}

QStringList CsvSaveTypes() {
    return {CsvSaveType(CsvConvention::CommaPoint), CsvSaveType(CsvConvention::SemicolonComma)};
}

CsvConvention ConventionOfSaveType(const QString& type) {
    // The whole text is compared, so a type worded in any other way falls through to the locale's
    // convention.
    if (type == CsvSaveType(CsvConvention::SemicolonComma))
        return CsvConvention::SemicolonComma;
    if (type == CsvSaveType(CsvConvention::CommaPoint))
        return CsvConvention::CommaPoint;
    return LocaleCsvConvention();
}

CsvConvention LocaleCsvConvention() {
    const QString mark = QLocale::system().decimalPoint();
    // Every mark other than a comma counts as a point.
    return ConventionOfDecimalMark(mark == QStringLiteral(",") ? ',' : '.');
}

void ShowNotSaved(QWidget* parent, const QString& path, const std::string& reason) {
    const std::string line =
        FileReasonLine("No se pudo guardar", QFileInfo(path).fileName().toStdString(), reason);
    QMessageBox::warning(parent, QStringLiteral("Quentar"), QString::fromStdString(line));
}

bool SaveWholeFile(QWidget* parent, const QString& path, std::string_view bytes) {
    const std::string reason = WriteWholeFile(LocalPath(path), bytes);
    if (reason.empty())
        return true;
    ShowNotSaved(parent, path, reason);
    return false;
}
