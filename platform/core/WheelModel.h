// SPDX-FileCopyrightText: 2026 the cats eye demonstrator authors
// SPDX-License-Identifier: MIT

#pragma once

#include <cstdint>

#include "platform/core/ScrollSteps.h"
#include "platform/core/WheelMotion.h"
#include "platform/core/WheelTravel.h"

namespace ClassLib {

// The keys a wheel takes, whatever keyboard names them.
enum class TWheelKey { StepUp, StepDown, PageUp, PageDown, Home, End };
// The arrow keys, as the keyboard names them.
enum class TArrowKey { Up, Down, Left, Right };

// Every rule a thumbwheel has, whatever contract its front end keeps: the grid of values it steps
// through, the travel that turns it (held at the ends or wrapping, with its laps), which way a
// pointer's motion turns it, the ribs' offset on its face, keys, scrolling, and the flywheel or
// spring that take it on when the hand lets go.
//
// Step k of the grid is the value from + k × step; the last step ends on `to` even when the span is
// no whole number of steps. The model holds the value the front end shows: it stays through a change
// of range, step, pixels per step or wrapping, and the ribs come to rest on the first pixel of its
// step.
class TWheelModel {
  public:
    // Whole values from `minimum` to `maximum` (not below it) in steps of `step`; a step below 1
    // counts as 1. Values and steps stay exact over any 32-bit range.
    void SetIntegerRange(std::int64_t minimum, std::int64_t maximum, std::int64_t step);
    // Real values from `from` to `to`, which may lie either side of it, in steps of `stepSize`; a step
    // not above zero, or not finite, counts as 1, and none is so small that the span has more than
    // 2³² of them.
    void SetRealRange(double from, double to, double stepSize);
    // A pixelsPerStep below 1 counts as 1.
    void SetPixelsPerStep(std::int32_t pixels);
    void SetWrapping(bool wrapping);
    // Up a vertical wheel and right a horizontal one turn it towards `to`; `reversed` turns it the
    // other way, for a travel inverted by the front end's contract. A `mirrored` (right-to-left)
    // layout turns a horizontal wheel the other way again, its drags and its Left and Right keys
    // alike; a vertical one it leaves as it is.
    void SetDirection(bool horizontal, bool reversed, bool mirrored = false);

    // The value clamped to the range; a value that is no number is the range's start.
    double ClampToRange(double value) const;
    // The step a value lies on, the last one for `to`.
    std::int64_t StepOf(double value) const;
    // The first value of a step, `to` for the last one.
    double ValueOfStep(std::int64_t step) const;
    std::int64_t Steps() const { return steps_; }

    // The front end's value: held to the range, the ribs moved to its step unless they are on it
    // already (a drag's pixels within the step stay). Answers the value held.
    double SetValue(double value);
    // The front end's value, kept while the ribs stay where they are, as during a drag.
    void StoreValue(double value) { value_ = ClampToRange(value); }
    double Value() const { return value_; }
    // The ribs come to rest on the first pixel of the value's step.
    void Settle();

    // Pixels of travel towards `to` for a pointer's motion.
    std::int64_t TravelOf(std::int64_t dx, std::int64_t dy) const;
    // Turns by pixels of travel, held at the ends or wrapping; answers the value of the step reached.
    double TurnBy(std::int64_t pixels);
    // Turns to the first pixel of a step, held to the grid or wrapping past its ends (counting the
    // laps); answers that step's value.
    double TurnToStep(std::int64_t step);
    // The ribs' offset as the face shows it, in pixels of travel: counted across every wrap, and from
    // the far end when a horizontal wheel is not reversed, so that the ribs roll under the pointer.
    std::int64_t FaceOffset() const;
    const TWheelTravel& Travel() const { return travel_; }
    // Puts the ribs anywhere, past the range too, as a program that sets a value past it asks.
    void Place(std::int64_t offset) { travel_.Place(offset); }

    // Up and Right step towards `to`, Down and Left towards `from`, whatever the orientation; a
    // mirrored horizontal wheel swaps Left and Right.
    TWheelKey StepKeyOf(TArrowKey arrow) const;
    // The step a key asks for from `step`, not yet held or wrapped: one step, a page of `page`
    // steps, or an end of the grid 0 .. `last`.
    static std::int64_t KeyTarget(TWheelKey key, std::int64_t step, std::int64_t last, std::int64_t page);
    // A page of keys when the contract sets none: a tenth of the steps rounded up (at least one), so
    // that ten pages always cross the whole range.
    static std::int64_t TenthOf(std::int64_t steps);

    // A scroll of `angle` (a notch is 120) turning `linesPerNotch` steps a notch; answers the whole
    // steps completed, keeping the rest for the next scroll.
    int ScrollSteps(int angle, int linesPerNotch) { return scroll_.Add(angle, linesPerNotch); }
    // What is left over pointing past an end that holds is dropped, so turning back moves the
    // wheel at once.
    void DropScrollAtEnd();
    void DropScroll() { scroll_.Drop(); }
    bool ScrollPending() const { return scroll_.Pending() != 0; }

    // The hand takes the wheel: whatever turned it by itself stops, and its drag is measured from here.
    void Press(std::int64_t now);
    // The hand has turned the wheel by pixels.
    void Drag(std::int64_t now, std::int64_t pixels);
    // The hand lets go with the front end's value at `value`. With `springsBack` the wheel returns to
    // `restValue`'s step (unless it is there already); otherwise it spins on a flywheel of `mass`
    // seconds (held to 0 .. 100) if the drag was fast. Answers what takes it on.
    TWheelMotion::Kind Release(std::int64_t now, double mass, bool springsBack, double restValue,
                               double value);
    // Whatever turns the wheel by itself stops where it is.
    void Stop() { motion_.Stop(); }
    TWheelMotion::Kind Moving() const { return motion_.Moving(); }
    bool AtRest(std::int64_t now) const { return motion_.AtRest(now); }
    // The flywheel turns the wheel by its pixels since the last frame; an end that holds stops it.
    // Answers whether the ribs moved.
    bool Spin(std::int64_t now);
    // The spring puts the ribs where it has them at `now`; answers the value they show: the rest value
    // on its own step, else the first value of the step.
    double Return(std::int64_t now);
    // A mass in seconds as the flywheel takes it: 0 .. 100, anything not above 0 turning it off.
    static double ClampMass(double seconds);

  private:
    // Rebuilds the travel for the grid and rests the ribs on the value's step, the laps forgotten.
    // The value itself is the front end's to hold to the new range, and to announce.
    void FitTravelToGrid();

    bool integral_ = true;
    double from_ = 0.0;
    double to_ = 0.0;
    double step_ = 1.0;
    std::int64_t steps_ = 0;
    std::int32_t pixelsPerStep_ = 1;
    bool wrapping_ = false;
    bool horizontal_ = false;
    bool reversed_ = false;
    bool mirrored_ = false;
    double value_ = 0.0;
    double restValue_ = 0.0;
    TWheelTravel travel_;
    TScrollSteps scroll_;
    TWheelMotion motion_;
};

}  // namespace ClassLib
