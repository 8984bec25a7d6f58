// SPDX-FileCopyrightText: 2026 the cats eye demonstrator authors
// SPDX-License-Identifier: MIT

#include "platform/core/WheelModel.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/core/Saturating.h"

namespace ClassLib {

namespace {

// Far more steps than any pointer could travel, and as many as the travel counts.
constexpr std::int64_t kMostSteps = std::int64_t{1} << 32;
// A real value a rounding error short of a step's first is on that step.
constexpr double kRoundingError = 1e-9;
// Real ends are held close enough that their distance, and every value's distance from them, stay
// numbers.
constexpr double kFarthestEnd = std::numeric_limits<double>::max() / 4;

}  // namespace

void TWheelModel::SetIntegerRange(std::int64_t minimum, std::int64_t maximum, std::int64_t step) {
    integral_ = true;
    from_ = static_cast<double>(minimum);
    to_ = static_cast<double>(std::max(minimum, maximum));
    step_ = static_cast<double>(std::max<std::int64_t>(step, 1));
    const auto span = static_cast<std::int64_t>(to_ - from_);
    const auto whole = static_cast<std::int64_t>(step_);
    // Rounded up, so that a remainder gets a step of its own: 0 to 10 by 3 gives (10 + 2) / 3 = 4
    // steps, starting at 3, 6, 9 and 10.
    steps_ = std::min((span + whole - 1) / whole, kMostSteps);
    FitTravelToGrid();
}

void TWheelModel::SetRealRange(double from, double to, double stepSize) {
    integral_ = false;
    // An end of no number is read as 0.
    auto end = [](double value) {
        return std::isnan(value) ? 0.0 : std::clamp(value, -kFarthestEnd, kFarthestEnd);
    };
    from = end(from);
    to = end(to);
    from_ = from;
    to_ = to;
    const double span = std::abs(to - from);
    const double step = std::isfinite(stepSize) && stepSize > 0.0 ? stepSize : 1.0;
    // A step far below the span would make more steps than travel can count.
    step_ = std::max(step, span / static_cast<double>(kMostSteps));
    // The margin comes off before rounding up, so that a quotient such as 3.0000000000000004 makes
    // 3 steps and not a fourth one of no width.
    const double steps = std::ceil(span / step_ - kRoundingError);
    // A span of no number has no steps, and an infinite one the most.
    steps_ = steps > 0.0 ? static_cast<std::int64_t>(std::min(steps, static_cast<double>(kMostSteps))) : 0;
    FitTravelToGrid();
}

void TWheelModel::SetPixelsPerStep(std::int32_t pixels) {
    pixelsPerStep_ = std::max<std::int32_t>(pixels, 1);
    FitTravelToGrid();
}

void TWheelModel::SetWrapping(bool wrapping) {
    wrapping_ = wrapping;
    FitTravelToGrid();
}

void TWheelModel::SetDirection(bool horizontal, bool reversed, bool mirrored) {
    horizontal_ = horizontal;
    mirrored_ = horizontal && mirrored;
    // Two reversals cancel: an inverted travel in a mirrored horizontal layout turns as a plain
    // wheel does. TravelOf and FaceOffset read this combined flag, while StepKeyOf reads mirrored_
    // alone.
    reversed_ = reversed != mirrored_;
}

// The order matters. StepOf reads the new grid, so callers set the ends and steps_ first. SetRange
// may wrap the old offset and count laps for it, so the laps are cleared after it; SetStep then
// adds none, since StepOf stays within 0 to steps_.
void TWheelModel::FitTravelToGrid() {
    value_ = ClampToRange(value_);
    travel_.SetRange(steps_, pixelsPerStep_, wrapping_);
    travel_.ForgetLaps();
    travel_.SetStep(StepOf(value_));
}

double TWheelModel::ClampToRange(double value) const {
    // An infinity also falls back to the start rather than to the nearer end.
    if (!std::isfinite(value)) return from_;
    return std::clamp(value, std::min(from_, to_), std::max(from_, to_));
}

std::int64_t TWheelModel::StepOf(double value) const {
    value = ClampToRange(value);
    // Division alone would miss a short last step: from 0 to 10 by 3, 10 / 3 is 3, the step that
    // starts at 9, while `to` is step 4.
    if (value == to_) return steps_;
    if (integral_) {
        const auto from = static_cast<std::int64_t>(from_);
        return (static_cast<std::int64_t>(value) - from) / static_cast<std::int64_t>(step_);
    }
    const double steps = std::abs(value - from_) / step_;
    // With a step of 0.1 the value 0.3 divides to 2.9999999999999996, and without the added margin
    // it would fall back to step 2.
    return std::min(static_cast<std::int64_t>(std::floor(steps + kRoundingError)), steps_);
}

double TWheelModel::ValueOfStep(std::int64_t step) const {
    if (step >= steps_) return to_;
    if (step <= 0) return from_;
    if (integral_) {
        const std::int64_t value = static_cast<std::int64_t>(from_) + step * static_cast<std::int64_t>(step_);
        return static_cast<double>(std::min(value, static_cast<std::int64_t>(to_)));
    }
    // The sign walks a descending range: from 10 to 0 by 2, step 3 is 10 - 6 = 4.
    return ClampToRange(from_ + (to_ >= from_ ? 1.0 : -1.0) * static_cast<double>(step) * step_);
}

double TWheelModel::SetValue(double value) {
    value_ = ClampToRange(value);
    if (travel_.Step() != StepOf(value_)) travel_.SetStep(StepOf(value_));
    return value_;
}

void TWheelModel::Settle() {
    travel_.SetStep(StepOf(value_));
}

std::int64_t TWheelModel::TravelOf(std::int64_t dx, std::int64_t dy) const {
    // Moving up has a negative dy, so dy = -5 on a vertical wheel gives 5 pixels towards `to`,
    // unless reversed_ flips it.
    const std::int64_t along = horizontal_ ? dx : -dy;
    return reversed_ ? -along : along;
}

// Only the travel changes here; value_ keeps its old value until the front end hands one back
// through SetValue or StoreValue.
double TWheelModel::TurnBy(std::int64_t pixels) {
    travel_.Move(pixels);
    return ValueOfStep(travel_.Step());
}

double TWheelModel::TurnToStep(std::int64_t step) {
    travel_.SetStep(step);
    return ValueOfStep(travel_.Step());
}

std::int64_t TWheelModel::FaceOffset() const {
    // Unlike mirrored_, this is also true for a reversed vertical wheel. With 4 steps of 10 pixels
    // MaxOffset is 49, so 12 pixels turned show as 37.
    const bool mirrored = horizontal_ != reversed_;
    return mirrored ? SaturatingSubtract(travel_.MaxOffset(), travel_.Turned()) : travel_.Turned();
}

TWheelKey TWheelModel::StepKeyOf(TArrowKey arrow) const {
    switch (arrow) {
        case TArrowKey::Up:
            return TWheelKey::StepUp;
        case TArrowKey::Down:
            return TWheelKey::StepDown;
        case TArrowKey::Right:
            return mirrored_ ? TWheelKey::StepDown : TWheelKey::StepUp;
        case TArrowKey::Left:
            return mirrored_ ? TWheelKey::StepUp : TWheelKey::StepDown;
    }
    return TWheelKey::StepUp;
}

std::int64_t TWheelModel::KeyTarget(TWheelKey key, std::int64_t step, std::int64_t last, std::int64_t page) {
    switch (key) {
        case TWheelKey::StepUp:
            return step + 1;
        case TWheelKey::StepDown:
            // From step 0 this gives -1, which TurnToStep holds at 0 or, wrapping, takes to the
            // last step.
            return step - 1;
        case TWheelKey::PageUp:
            return step + page;
        case TWheelKey::PageDown:
            return step - page;
        case TWheelKey::Home:
            return 0;
        case TWheelKey::End:
            return last;
    }
    return step;
}

std::int64_t TWheelModel::TenthOf(std::int64_t steps) {
    // 25 steps give 34 / 10 = 3, and 0 steps still give 1.
    return std::max<std::int64_t>(1, (steps + 9) / 10);
}

void TWheelModel::DropScrollAtEnd() {
    if (wrapping_) return;
    const std::int64_t step = travel_.Step();
    if ((step >= steps_ && scroll_.Pending() > 0) || (step <= 0 && scroll_.Pending() < 0)) scroll_.Drop();
}

void TWheelModel::Press(std::int64_t now) {
    motion_.Press(now);
}

void TWheelModel::Drag(std::int64_t now, std::int64_t pixels) {
    motion_.Drag(now, pixels);
}

TWheelMotion::Kind TWheelModel::Release(std::int64_t now, double mass, bool springsBack, double restValue,
                                        double value) {
    constexpr double kNanoseconds = 1e9;
    // Kept for Return, which needs the exact value because restOffset tells only its step.
    restValue_ = ClampToRange(restValue);
    const std::int64_t restOffset = SaturatingMultiply(StepOf(restValue_), travel_.PixelsPerStep());
    return motion_.Release(now, std::llround(ClampMass(mass) * kNanoseconds), springsBack, travel_.Offset(),
                           restOffset, ClampToRange(value) == restValue_);
}

bool TWheelModel::Spin(std::int64_t now) {
    const std::int64_t pixels = motion_.Spin(now);
    if (pixels == 0) return false;
    // The offset before the move shows whether an end cut it short: from 45 with a last pixel of
    // 49, a move of 10 covers only 4, and the flywheel is stopped.
    const std::int64_t before = travel_.Offset();
    travel_.Move(pixels);
    // Held at an end the wheel stops; wrapping, it goes on from the other end.
    if (!wrapping_ && SaturatingSubtract(travel_.Offset(), before) != pixels) motion_.Blocked(now);
    return true;
}

double TWheelModel::Return(std::int64_t now) {
    travel_.SetOffset(motion_.Return(now));
    const std::int64_t step = travel_.Step();
    // The rest value may lie inside a step: on that step the wheel shows it, so no value on the way
    // lies beyond it.
    return step == StepOf(restValue_) ? restValue_ : ValueOfStep(step);
}

double TWheelModel::ClampMass(double seconds) {
    constexpr double kHeaviest = static_cast<double>(TFlywheel::kMaxMass) / 1e9;
    // The comparison is false for a value that is no number too, so that turns the flywheel off;
    // an infinite one becomes the heaviest.
    return seconds > 0.0 ? std::min(seconds, kHeaviest) : 0.0;
}

}  // namespace ClassLib
