// SPDX-FileCopyrightText: 2026 the cats eye demonstrator authors
// SPDX-License-Identifier: MIT

#pragma once

#include <algorithm>
#include <cmath>
#include <limits>

namespace ClassLib {

// A length in device pixels at the given device-pixel ratio: the length times the ratio, rounded to
// the nearest whole pixel with halves away from zero. Qt rounds a widget's size this way when it
// sizes the window's backing store and a grab, so a surface of this size covers the widget's device
// pixels exactly; every other length drawn at device pixels (bevel, rib, spacing, the ribs' offset)
// is rounded by the same rule, so that a face at an integer ratio is the face at that multiple.
inline int DeviceLength(int logical, double ratio) {
    // Most screens have one device pixel to a logical one, and every paint asks for a dozen lengths.
    if (ratio == 1.0) return logical;
    // A length past an int at this ratio is held at the longest one, which no surface reaches.
    const double scaled = std::round(static_cast<double>(logical) * ratio);
    if (std::isnan(scaled)) return 0;
    return static_cast<int>(std::clamp(scaled, static_cast<double>(std::numeric_limits<int>::min()),
                                       static_cast<double>(std::numeric_limits<int>::max())));
}

}  // namespace ClassLib
