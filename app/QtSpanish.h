#pragma once
// Qt's own words in Spanish: the buttons, labels and context menus of the standard boxes (file
// boxes, message boxes, the text fields' menus), which the program's own texts sit beside.

class QTranslator;

// Loads Qt's Spanish translations into `translator` and installs it in the application; the
// translator must outlive every window. A missing translation says so in one line on stderr
// and leaves Qt's English words. True when installed.
bool InstallQtSpanish(QTranslator& translator);
