/*
 * Loads Qt's base catalogue for Spanish from the folder where this Qt keeps its translations and
 * installs it in the application object, which must exist by then.
 */
#include "app/QtSpanish.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>
#include <cstdio>

bool InstallQtSpanish(QTranslator& translator) {
    const QString folder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    // The program speaks Spanish whatever the desktop's language is.
    if (!translator.load(QLocale(QLocale::Spanish), QStringLiteral("qtbase"), QStringLiteral("_"),
                         folder)) {
        std::fprintf(stderr,
                     "quentar: no se encontró la traducción de Qt al español (qtbase_es.qm en "
                     "%s); los cuadros estándar saldrán en inglés\n",
                     qUtf8Printable(folder));
        return false;
    }
    // Qt keeps just the pointer here and does not take ownership of the translator.
    return QCoreApplication::installTranslator(&translator);
}
