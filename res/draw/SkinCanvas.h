#pragma once

#include "layout/SkinLayout.h"

#include <QImage>
#include <QPainter>
#include <QRect>
#include <functional>

// One window's pair of pictures while it is drawn: the background and the sprite sheet. Button
// pictures are drawn over the background pixels under the button, so rounded and elliptic keys
// carry the right body colour in their corners wherever they are pasted.
class SkinCanvas {
  public:
    // Draws into a painter whose rectangle is the button's, at local coordinates.
    using Drawing = std::function<void(QPainter&, const QRect&)>;

    SkinCanvas(int width, int height, int sheetWidth, int sheetHeight);

    QImage& Background() { return background_; }
    QImage& Sheet() { return sheet_; }
    const QImage& Background() const { return background_; }
    const QImage& Sheet() const { return sheet_; }

    // The picture under `window` (exclusive, background coordinates) with `draw` over it, put
    // into the sheet at `picture` (exclusive, same size).
    void Picture(const Rect& window, const Rect& picture, const Drawing& draw);
    // The same drawing straight onto the background: the normal look every button shows there.
    void OnBackground(const Rect& window, const Drawing& draw);
    // Copies a rectangle of the background into the sheet unchanged.
    void CopyToSheet(const Rect& window, const Rect& picture);

  private:
    QImage background_;
    QImage sheet_;
};
