/*
 * Builds resource paths by putting a number into fixed patterns; the 128-pixel icon is the one
 * whose name carries no number.
 */
#include "res/ResourcePaths.h"

QString CursorResourcePath(int id) {
    return QStringLiteral(":/cursors/%1.png").arg(id);
}

QString IconResourcePath() {
    return QStringLiteral(":/icon/quentar.png");
}

QString IconResourcePath(int size) {
    return size == 128 ? IconResourcePath() : QStringLiteral(":/icon/quentar-%1.png").arg(size);
}

QString AboutPictureResourcePath(int id) {
    return QStringLiteral(":/about/%1.png").arg(id);
}
