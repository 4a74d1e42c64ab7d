#include "platform/ProgramFonts.h"

#include <QFontDatabase>
#include <QStandardPaths>
#include <QStringList>
#include <cstdio>

namespace {

// The file's place under a system data folder (/usr/share, /usr/local/share, ...), and the
// family asked for by name when the file is not there.
struct FontFile {
    const char* path;
    const char* family;
};

constexpr FontFile kFormulaFile{"fonts/opentype/urw-base35/NimbusMonoPS-Regular.otf",
                                "Nimbus Mono PS"};
constexpr FontFile kControlFile{"fonts/truetype/dejavu/DejaVuSans.ttf", "DejaVu Sans"};
constexpr FontFile kPanelFile{"fonts/opentype/urw-base35/NimbusSans-Regular.otf", "Nimbus Sans"};

QString LoadFamily(const FontFile& file) {
    // Installed, the font is asked for by its own family, which no other package's font takes
    // (TeX Live's Type 1 fonts answer to "Courier" and "Helvetica", not to these): the system's
    // font settings then draw it as they draw every other. A font the program loads from its
    // file is drawn with Qt's settings instead, hinted differently, so the file is only the
    // way in when the system does not know the family.
    const QString family = QString::fromLatin1(file.family);
    if (QFontDatabase::families().contains(family))
        return family;
    const QString relative = QString::fromLatin1(file.path);
    const QString found = QStandardPaths::locate(QStandardPaths::GenericDataLocation, relative);
    if (!found.isEmpty()) {
        const int id = QFontDatabase::addApplicationFont(found);
        const QStringList families = QFontDatabase::applicationFontFamilies(id);
        if (!families.isEmpty())
            return families.front();
    }
    std::fprintf(
        stderr,
        "quentar: falta el tipo de letra %s (%s); se usa el que el sistema dé en su lugar\n",
        file.family, file.path);
    return family;
}

} // namespace

const ProgramFontFamilies& ProgramFonts() {
    static const ProgramFontFamilies families{LoadFamily(kFormulaFile), LoadFamily(kControlFile),
                                              LoadFamily(kPanelFile)};
    return families;
}
