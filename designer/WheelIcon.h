#pragma once

#include <QIcon>

// The widget box's picture of the wheel: a small upright wheel drawn by the wheel itself.
QIcon WheelIcon();
