// SPDX-FileCopyrightText: 2026 the cats eye demonstrator authors
// SPDX-License-Identifier: MIT

#pragma once

#include "designer/WheelPlugin.h"

// The class library's TQuorRotationBtn. Made for Designer, it is in its designing state, passive to
// the pointer.
WheelDescription RotationBtnDescription();
// QuorThumbWheel. Its colours are QColor properties, so Designer edits them with its colour pickers.
// Designer's form window takes the pointer's events before any widget in it, so the wheel needs no
// designing state.
WheelDescription ThumbWheelDescription();
