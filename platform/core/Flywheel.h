// SPDX-FileCopyrightText: 2026 the cats eye demonstrator authors
// SPDX-License-Identifier: MIT

#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/core/Saturating.h"

namespace ClassLib {

// A wheel that keeps turning after the hand lets go: it leaves at the speed the drag had just before
// the release and slows as v(t) = v0·e^(−t/mass), so `mass` is the time in which the speed falls to
// 1/e. It stops where the speed falls below kRestSpeed. Times are the caller's clock in nanoseconds;
// positions and travel are whole pixels along the wheel's axis. All arithmetic is on integers, so
// every processor answers the same pixels for the same samples.
class TFlywheel {
  public:
    static constexpr std::int64_t kMaxMass = 100'000'000'000;  // 100 s
    // The drag's speed is measured over this much time before the release, so a pause longer than
    // this before letting go leaves the wheel still.
    static constexpr std::int64_t kSpeedWindow = 80'000'000;  // 80 ms
    // About a pixel a frame on a common display: slower than this, the wheel is at rest.
    static constexpr std::int64_t kRestSpeed = 60;  // pixels per second
    // A flick measured faster than this (a jump of the pointer, not a hand) leaves at this speed.
    static constexpr std::int64_t kMaxSpeed = 100'000;  // pixels per second

    // The time constant in nanoseconds, held to 0 .. kMaxMass; 0 turns the flywheel off.
    void SetMass(std::int64_t mass);
    std::int64_t Mass() const { return mass_; }

    // A press stops the wheel at once and starts a new drag at this position.
    void Press(std::int64_t now, std::int64_t position);
    // Where the drag is now.
    void Track(std::int64_t now, std::int64_t position);
    // Lets go at this position; returns whether the wheel goes on turning.
    bool Release(std::int64_t now, std::int64_t position);
    // Stops the wheel where it is, as a bound does: its travel stays what it was at `now`.
    void Stop(std::int64_t now);

    // The whole pixels travelled since the release, signed like the drag.
    std::int64_t TravelAt(std::int64_t now) const;
    // Whether the wheel has no more travel to make after `now`.
    bool AtRest(std::int64_t now) const { return SaturatingSubtract(now, release_) >= duration_; }

  private:
    struct Sample {
        std::int64_t time, position;
    };
    // Room for the samples of a pointer that reports every 0.65 ms through the whole speed window;
    // one that reports faster has its speed measured over its latest samples alone.
    static constexpr std::size_t kSamples = 128;

    // The kept samples, oldest first: index 0 is the oldest, count_ - 1 the newest.
    const Sample& SampleAt(std::size_t index) const { return samples_[(head_ + index) % kSamples]; }
    void DropOldest();
    // The drag's position at a time inside the kept samples, along the straight lines between them.
    std::int64_t PositionAt(std::int64_t time) const;
    // The travel still to come once the wheel has turned for `elapsed` (in 1/256 pixels, unsigned).
    std::int64_t RemainingAt(std::int64_t elapsed) const;

    std::int64_t mass_ = 0;
    // A ring, so that no sample moves as the old ones leave the window; held only from a press to
    // its release, so that a wheel at rest keeps none.
    std::vector<Sample> samples_;
    std::size_t head_ = 0;
    std::size_t count_ = 0;
    std::int64_t release_ = 0;
    // The mass the wheel was let go with: a new mass takes effect at the next release.
    std::int64_t spinMass_ = 0;
    // The whole way the wheel would go if it never stopped, v0·mass, in 1/256 pixels, unsigned.
    std::int64_t reach_ = 0;
    int direction_ = 0;
    // How long after the release the wheel stops.
    std::int64_t duration_ = 0;
};

}  // namespace ClassLib
