#pragma once
// The file box of every save of the tool windows: the name asked for, its extension completed,
// and a name that is taken asked about in Spanish before anything is replaced. The box is Qt's
// own, told not to ask: its question would come before the extension is added, and in English.

#include "print/TableText.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <string>
#include <string_view>

class QWidget;

// The name the box gave, completed with the type chosen there ("notas" becomes "notas.csv").
using CompleteName = std::function<QString(const QString& path, const QString& chosenType)>;

// The file to save to, empty when the user cancels. The box opens where the last box left off
// (FileBoxFolder.h), with `suggested` as the name. When it exists already the user is asked
// first ("notas.csv ya existe. ¿Desea reemplazarlo?"); "No" opens the box again at that name.
// A place that may never be written (a device, a pipe, a link to one) is asked nothing: the save
// refuses it in its message. `chosenType`, when given, is the type the box starts on and, once
// it returns, the type the user chose.
QString AskSaveFileName(QWidget* parent, const QString& title, const QString& suggested,
                        const QStringList& types, const CompleteName& complete,
                        QString* chosenType = nullptr);

// The save box's type for CSV in a convention: "CSV (coma y punto decimal) (*.csv)" or
// "CSV (punto y coma y coma decimal) (*.csv)".
QString CsvSaveType(CsvConvention convention);
// Both CSV types, commas first.
QStringList CsvSaveTypes();
// The convention of a CSV type of the box; the user's locale's one for any other type.
CsvConvention ConventionOfSaveType(const QString& type);
// The convention whose decimal mark is the user's locale's: the one a spreadsheet in the
// user's language reads, and the CSV type a save box starts on.
CsvConvention LocaleCsvConvention();

// The path as the file system spells it.
std::string LocalPath(const QString& path);

// Writes the bytes whole (print/WholeFile.h); a failure is said in one line naming the file, in
// a message box. True when saved.
bool SaveWholeFile(QWidget* parent, const QString& path, std::string_view bytes);

// Says in a message box that the file was not saved, and why.
void ShowNotSaved(QWidget* parent, const QString& path, const std::string& reason);
