#pragma once
// The fonts the program draws with, asked for by the exact families of the packages the program
// depends on (fonts-urw-base35, fonts-dejavu-core), never by a generic name such as "Courier"
// that another package's font may take (TeX Live's Type 1 Courier), so that nothing else
// installed changes how the formulas and the controls look or measure.

#include <QString>

struct ProgramFontFamilies {
    QString formula; // the typewriter face of the formulas
    QString control; // the sans-serif of the controls and the report
    QString panel;   // the sans-serif of the fitting window's information panel
};

// Finds the families the first time it is asked, loading a font from its file where the system
// does not know its family, and saying so in one line on stderr where the file is missing too
// (the system then draws with what it finds in its place); later calls return the same names.
const ProgramFontFamilies& ProgramFonts();
