#pragma once

#include "layout/Rect.h"
#include "platform/DibSource.h"

#include <QFont>
#include <QImage>
#include <QRgb>
#include <QSize>
#include <QString>
#include <optional>
#include <span>
#include <string_view>

class QWidget;

// Drawing operations on a window's off-screen surface (a Format_RGB32 image). Pixel work is
// done here, not by QPainter, so that results are exact; only text goes through QPainter.
// Everything is clipped to the surface. When built for a widget, the touched area is handed
// to the widget's update() when the context goes away, so the screen follows.
class DeviceContext {
  public:
    explicit DeviceContext(QImage& surface, QWidget* widget = nullptr);
    ~DeviceContext();
    DeviceContext(const DeviceContext&) = delete;
    DeviceContext& operator=(const DeviceContext&) = delete;

    int Width() const { return surface_.width(); }
    int Height() const { return surface_.height(); }

    void SetPixel(int x, int y, QRgb colour);
    // Empty outside the surface.
    std::optional<QRgb> GetPixel(int x, int y) const;
    void FillRect(const Rect& rect, QRgb colour);
    void InvertRect(const Rect& rect);

    // Solid pen of width 1 for LineTo.
    void SelectPen(QRgb colour) { pen_ = colour; }
    void MoveTo(int x, int y);
    // Draws from the current position to (x, y), leaving out the end pixel, and moves there.
    void LineTo(int x, int y);
    int CurrentX() const { return currentX_; }
    int CurrentY() const { return currentY_; }

    // Copies `src` (top-left origin) of the bitmap into `dest`; scales with nearest pixels
    // when the sizes differ. Source pixels outside the picture are not drawn. Returns false
    // when nothing could be drawn (empty rectangles or no picture).
    bool CopyDib(const Rect& dest, const DibSource& dib, const Rect& src);

    // Text with a transparent background; (x, y) is the top-left corner of the text cell.
    void SelectFont(const QFont& font) { font_ = font; }
    void SetTextColour(QRgb colour) { textColour_ = colour; }
    QSize GetTextExtent(std::string_view utf8) const;
    QSize GetTextExtent(const char* utf8) const { return GetTextExtent(std::string_view(utf8)); }
    QSize GetTextExtent(const QString& text) const;
    void TextOut(int x, int y, std::string_view utf8);
    void TextOut(int x, int y, const char* utf8) { TextOut(x, y, std::string_view(utf8)); }
    void TextOut(int x, int y, const QString& text);
    // Many short texts with one painter, each with its width as measured in the selected font:
    // a plot's numbers on every frame of a pan.
    struct PlacedText {
        int x = 0;
        int y = 0;
        int width = 0;
        std::string_view utf8;
    };
    void TextOut(std::span<const PlacedText> texts);

  private:
    void Touch(const Rect& rect);
    bool ClipToSurface(Rect& rect) const;

    QImage& surface_;
    QWidget* widget_;
    Rect dirty_;
    QRgb pen_ = qRgb(0, 0, 0);
    QRgb textColour_ = qRgb(0, 0, 0);
    QFont font_;
    int currentX_ = 0;
    int currentY_ = 0;
};
