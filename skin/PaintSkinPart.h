#pragma once

#include "layout/Rect.h"
#include "platform/DeviceContext.h"
#include "skin/SkinDib.h"

// Copies `src` of the picture (top-left origin, whatever the row order) into `dest`; scales
// only when the sizes differ. Parts of `src` outside the picture are not drawn. False when
// the picture is empty or nothing was drawn; nobody needs to look.
bool PaintSkinPart(DeviceContext& dc, const Rect& dest, const SkinDib& dib, const Rect& src);

// The erase pattern's first step: the whole picture at its own size at (0, 0).
void PaintSkinBackground(DeviceContext& dc, const SkinDib& background);
