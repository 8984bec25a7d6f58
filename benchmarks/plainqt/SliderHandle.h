// SPDX-FileCopyrightText: 2026 the cats eye demonstrator authors
// SPDX-License-Identifier: MIT

#pragma once

#include <QPoint>

class QSlider;

// Where a user's press picks up the slider's handle.
QPoint HandleCentre(const QSlider& slider);

// The pixels the handle travels from one end of the groove to the other: with this as the slider's
// range, each pixel of a drag is one value.
int HandleTravel(const QSlider& slider);
