// SPDX-FileCopyrightText: 2026 the cats eye demonstrator authors
// SPDX-License-Identifier: MIT

#include "platform/core/WheelMotion.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Saturating.h"

namespace ClassLib {

void TWheelMotion::Press(std::int64_t now) {
    kind_ = Kind::None;
    dragged_ = 0;
    flywheel_.Press(now, dragged_);
}

void TWheelMotion::Drag(std::int64_t now, std::int64_t pixels) {
    dragged_ = SaturatingAdd(dragged_, pixels);
    flywheel_.Track(now, dragged_);
}

TWheelMotion::Kind TWheelMotion::Release(std::int64_t now, std::int64_t mass, bool springsBack,
                                         std::int64_t offset, std::int64_t restOffset, bool atRest) {
    flywheel_.SetMass(mass);
    const bool spins = flywheel_.Release(now, dragged_);
    kind_ = Kind::None;
    if (springsBack) {
        // Both must match: the rest value can lie inside a step, so ribs already at the rest
        // offset may still go with another value of that step, and the spring then takes over.
        if (offset == restOffset && atRest) return kind_;
        spring_.Release(now, offset, restOffset);
        kind_ = Kind::Spring;
    } else if (spins) {
        spun_ = 0;
        kind_ = Kind::Flywheel;
    }
    return kind_;
}

std::int64_t TWheelMotion::Spin(std::int64_t now) {
    // TravelAt gives the whole travel since the release, so what was already shown is taken off:
    // totals of 5, 9 and 12 turn the wheel by 5, 4 and 3.
    const std::int64_t pixels = flywheel_.TravelAt(now) - spun_;
    spun_ += pixels;
    return pixels;
}

bool TWheelMotion::AtRest(std::int64_t now) const {
    switch (kind_) {
        case Kind::Flywheel:
            return flywheel_.AtRest(now);
        case Kind::Spring:
            return spring_.AtRest(now);
        case Kind::None:
            break;
    }
    return true;
}

int TWheelMotion::FrameInterval(double refreshRate) {
    constexpr double kCommonRate = 60.0;
    const double rate = refreshRate > 0.0 ? refreshRate : kCommonRate;
    // At 60 Hz 16.67 becomes 17 ms, and at 144 Hz 6.94 becomes 7; well above 2000 Hz rounding
    // gives 0, which is raised to 1.
    return std::max(1, static_cast<int>(std::lround(1000.0 / rate)));
}

}  // namespace ClassLib
