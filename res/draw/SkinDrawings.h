#pragma once

#include "res/draw/SkinCanvas.h"

// The three windows' skins, each a background and a sprite sheet.
SkinCanvas DrawMainSkin();
SkinCanvas DrawSolverSkin();
SkinCanvas DrawFitSkin();
