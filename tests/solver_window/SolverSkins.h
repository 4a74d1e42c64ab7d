#pragma once
// Solver skin files made for the tests: the background one flat colour (so the plot's own
// pixels stand out, the black frame included) and the sprite sheet another. The folder holding
// them is the working directory while the object lives.

#include <QRgb>
#include <QTemporaryDir>

QRgb SolverBackgroundColour();

class SolverSkinFolder {
  public:
    SolverSkinFolder();
    ~SolverSkinFolder();
    SolverSkinFolder(const SolverSkinFolder&) = delete;
    SolverSkinFolder& operator=(const SolverSkinFolder&) = delete;

  private:
    QTemporaryDir dir_;
    QString previous_;
};
