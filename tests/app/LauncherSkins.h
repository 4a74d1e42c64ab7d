#pragma once
// Launcher skin files made for the tests, with one flat colour per picture, so that a pixel
// of the window tells which picture of which button is on screen. The folder holding them is
// the working directory while the object lives.

#include <QRgb>
#include <QString>
#include <QTemporaryDir>

enum class Look { Hover = 0, Normal = 1, Pressed = 2 };

// Colour of a button's picture (button 0, 1 or 2) in the test sprite sheet.
QRgb ButtonColour(int button, Look look);
QRgb BackgroundColour();
QRgb TitleColour(bool active);

class LauncherSkinFolder {
  public:
    LauncherSkinFolder();
    ~LauncherSkinFolder();
    LauncherSkinFolder(const LauncherSkinFolder&) = delete;
    LauncherSkinFolder& operator=(const LauncherSkinFolder&) = delete;

    QString Path() const { return dir_.path(); }

  private:
    QTemporaryDir dir_;
    QString previous_;
};
