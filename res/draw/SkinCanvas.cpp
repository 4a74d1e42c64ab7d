/*
 * Holds one window's background and sprite sheet and composes button pictures from them. Picture
 * and OnBackground draw on a copy of the background and paste the result, so the background must
 * be painted before either is called. For one button, Picture has to come first: after
 * OnBackground the copy would already contain a drawn button.
 */
#include "res/draw/SkinCanvas.h"

#include "res/draw/SkinLook.h"

SkinCanvas::SkinCanvas(int width, int height, int sheetWidth, int sheetHeight)
    : background_(width, height, QImage::Format_RGB32),
      sheet_(sheetWidth, sheetHeight, QImage::Format_RGB32) {
    background_.fill(Qt::black);
    sheet_.fill(Qt::black);
}

void SkinCanvas::Picture(const Rect& window, const Rect& picture, const Drawing& draw) {
    const QRect from = SkinLook::ToQRect(window);
    const QRect to = SkinLook::ToQRect(picture);
    Q_ASSERT(from.size() == to.size());
    QImage patch = background_.copy(from);
    {
        // The scope ends this painter, so the patch is finished before it is pasted.
        QPainter p(&patch);
        draw(p, QRect(QPoint(0, 0), from.size()));
    }
    QPainter sheet(&sheet_);
    sheet.drawImage(to.topLeft(), patch);
}

void SkinCanvas::OnBackground(const Rect& window, const Drawing& draw) {
    const QRect at = SkinLook::ToQRect(window);
    QImage patch = background_.copy(at);
    {
        QPainter p(&patch);
        draw(p, QRect(QPoint(0, 0), at.size()));
    }
    QPainter bg(&background_);
    bg.drawImage(at.topLeft(), patch);
}

void SkinCanvas::CopyToSheet(const Rect& window, const Rect& picture) {
    // Just the top-left corner of `picture` is used; the size copied is that of `window`.
    QPainter sheet(&sheet_);
    sheet.drawImage(SkinLook::ToQRect(picture).topLeft(),
                    background_.copy(SkinLook::ToQRect(window)));
}
