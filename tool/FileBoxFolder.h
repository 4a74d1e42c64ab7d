#pragma once
// Where the file boxes open: the folder of the last file opened or saved through them, kept in
// the user's data folder beside the work so that it lasts across runs; before any, the user's
// documents folder, or the home folder when there is none. Never the program's own folder.

#include <QString>

// The folder a file box starts in.
QString FileBoxFolder();

// `name` (a bare file name such as "datos.csv") in the folder a file box starts in; a path that
// names a folder already is kept as it is.
QString InFileBoxFolder(const QString& name);

// Keeps the folder of `chosenFile` for the next box. A failure to keep it only loses the
// choice: the next box opens in the documents folder.
void RememberFileBoxFolder(const QString& chosenFile);
