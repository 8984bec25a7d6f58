// SPDX-FileCopyrightText: 2026 the cats eye demonstrator authors
// SPDX-License-Identifier: MIT

#pragma once

#include "platform/core/WheelFace.h"
#include "platform/pixels/Bitmap.h"

// The wheel's face drawn the plain way, as rectangles on the bitmap's canvas over a copy of the frame:
// each line along the axis is tested for a rib on its own, from its arc, and filled across the wheel
// between the bevels. What TWheelFace::Compose must match pixel for pixel.
void DrawWheelFaceByCanvas(ClassLib::TBitmap& bitmap, const ClassLib::TWheelFace::Look& look);
