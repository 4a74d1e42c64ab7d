/*
 * Builds the program's icon from a base image and six sized ones.
 */
#include "tool/ProgramIcon.h"

#include "res/ResourcePaths.h"

QIcon ProgramIcon() {
    QIcon icon(IconResourcePath());
    for (int size : {16, 22, 24, 32, 48, 64})
        icon.addFile(IconResourcePath(size), QSize(size, size));
    return icon;
}
