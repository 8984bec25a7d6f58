// SPDX-FileCopyrightText: 2026 the cats eye demonstrator authors
// SPDX-License-Identifier: MIT

#pragma once

#include <QIcon>

// The widget box's pictures of the wheels: a small upright wheel drawn by the wheel itself.
QIcon WheelIcon();
QIcon ThumbWheelIcon();
