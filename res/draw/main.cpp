// quentar-skins: draws the six skin files into a folder and, on request, the program's own
// pictures (pointer shapes, icon, About pictures) into the resource folder; with --icons, the
// icon at every size the desktop's icon theme installs.
#include "res/draw/BmpWriter.h"
#include "res/draw/PaletteQuantizer.h"
#include "res/draw/PictureDrawings.h"
#include "res/draw/SkinDrawings.h"
#include "res/draw/SkinLook.h"

#include <QDir>
#include <QGuiApplication>
#include <cstdio>
#include <string>

namespace {

// Both files of a window share one palette, as the window draws both with the background's.
bool WriteSkin(const QString& dir, const SkinCanvas& canvas, const char* background,
               const char* sheet) {
    const QuantizedSet set =
        QuantizeTogether({canvas.Background(), canvas.Sheet()}, SkinLook::ReservedColours());
    return WriteBmp8(QDir(dir).filePath(background).toStdString(), set.pictures[0], set.palette) &&
           WriteBmp8(QDir(dir).filePath(sheet).toStdString(), set.pictures[1], set.palette);
}

bool WritePictures(const QString& resDir) {
    QDir dir(resDir);
    bool ok = dir.mkpath("cursors") && dir.mkpath("icon") && dir.mkpath("about");
    for (int id = 141; id <= 145; ++id)
        ok = DrawCursor(id).save(dir.filePath(QString("cursors/%1.png").arg(id))) && ok;
    ok = DrawIcon(128).save(dir.filePath("icon/quentar.png")) && ok;
    for (int size : {16, 22, 24, 32, 48, 64})
        ok = DrawIcon(size).save(dir.filePath(QString("icon/quentar-%1.png").arg(size))) && ok;
    ok = DrawEmblem().save(dir.filePath("about/153.png")) && ok;
    ok = DrawSamplePlot().save(dir.filePath("about/154.png")) && ok;
    return ok;
}

// quentar-16.png ... quentar-256.png, for the hicolor icon theme.
bool WriteThemeIcons(const QString& iconDir) {
    QDir dir(iconDir);
    bool ok = dir.mkpath(".");
    for (int size : {16, 22, 24, 32, 48, 64, 128, 256})
        ok = DrawIcon(size).save(dir.filePath(QString("quentar-%1.png").arg(size))) && ok;
    return ok;
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 2 || argc > 3) {
        std::fprintf(stderr, "usage: quentar-skins SKIN_DIR [RESOURCE_DIR]\n"
                             "       quentar-skins --icons ICON_DIR\n");
        return 2;
    }
    // Drawing needs fonts but no display: the build runs this on machines without one.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc == 3 && std::string(argv[1]) == "--icons") {
        if (WriteThemeIcons(QString::fromLocal8Bit(argv[2])))
            return 0;
        std::fprintf(stderr, "quentar-skins: could not write the icons\n");
        return 1;
    }
    const QString skinDir = QString::fromLocal8Bit(argv[1]);
    if (!QDir().mkpath(skinDir)) {
        std::fprintf(stderr, "quentar-skins: cannot create %s\n", argv[1]);
        return 1;
    }
    bool ok = WriteSkin(skinDir, DrawMainSkin(), "MAINBACK.BMP", "MAINBARS.BMP");
    ok = WriteSkin(skinDir, DrawSolverSkin(), "BACK.BMP", "BARS.BMP") && ok;
    ok = WriteSkin(skinDir, DrawFitSkin(), "IMBACK.BMP", "IMBARS.BMP") && ok;
    if (argc == 3)
        ok = WritePictures(QString::fromLocal8Bit(argv[2])) && ok;
    if (!ok) {
        std::fprintf(stderr, "quentar-skins: could not write every file\n");
        return 1;
    }
    return 0;
}
