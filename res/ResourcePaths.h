#pragma once

#include <QString>

// Where the program's own pictures live in the compiled-in resources (library quentar_res).

// Pointer shape 141 to 145: a 32 x 32 picture of black, white and transparent pixels.
QString CursorResourcePath(int id);
// The program icon: 128 pixels, and the smaller sizes drawn for the notification area.
QString IconResourcePath();
QString IconResourcePath(int size);
// About-box picture 153 (emblem) or 154 (sample plot).
QString AboutPictureResourcePath(int id);
