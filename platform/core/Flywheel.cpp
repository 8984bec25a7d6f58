// SPDX-FileCopyrightText: 2026 the cats eye demonstrator authors
// SPDX-License-Identifier: MIT

#include "platform/core/Flywheel.h"

#include <algorithm>
#include <array>
#include <cstddef>

namespace ClassLib {

namespace {

constexpr int kOneBits = 30;
constexpr std::int64_t kOne = std::int64_t{1} << kOneBits;
constexpr std::int64_t kSecond = 1'000'000'000;
constexpr int kSubpixelBits = 8;
// The decay's samples per time constant; between them it runs straight.
constexpr std::int64_t kSegments = 1024;

// e^(−k/kSegments) for k = 0 .. kSegments, as fractions of kOne, by the alternating series.
constexpr std::array<std::int64_t, kSegments + 1> Fractions() {
    std::array<std::int64_t, kSegments + 1> table{};
    for (std::int64_t k = 0; k <= kSegments; ++k) {
        const std::int64_t x = k * kOne / kSegments;
        std::int64_t sum = kOne, term = kOne;
        for (std::int64_t n = 1; n < 24 && term != 0; ++n) {
            term = (term * x + n * kOne / 2) / (n * kOne);
            sum += n % 2 ? -term : term;
        }
        table[static_cast<std::size_t>(k)] = sum;
    }
    return table;
}
constexpr auto kFractions = Fractions();

// e^(−q) for whole q, each the one before times the fraction table's last entry, so the decay meets
// itself exactly where one time constant ends and the next begins. Past the table it is 0.
constexpr std::size_t kWholes = 24;
constexpr std::array<std::int64_t, kWholes> Wholes() {
    std::array<std::int64_t, kWholes> table{};
    table[0] = kOne;
    for (std::size_t q = 1; q < kWholes; ++q) table[q] = (table[q - 1] * kFractions[kSegments]) >> kOneBits;
    return table;
}
constexpr auto kWholesTable = Wholes();
static_assert(kWholesTable[kWholes - 1] == 0, "the decay reaches 0 inside the table");

// e^(−elapsed/mass) as a fraction of kOne; never rises as elapsed grows. Every product stays inside
// 63 bits for masses up to kMaxMass.
std::int64_t Decay(std::int64_t elapsed, std::int64_t mass) {
    const std::int64_t whole = elapsed / mass;
    if (whole >= static_cast<std::int64_t>(kWholes)) return 0;
    const std::int64_t within = elapsed % mass * kSegments;
    const auto segment = static_cast<std::size_t>(within / mass);
    const std::int64_t high = kFractions[segment], low = kFractions[segment + 1];
    const std::int64_t fraction = high - (high - low) * (within % mass) / mass;
    return (kWholesTable[static_cast<std::size_t>(whole)] * fraction) >> kOneBits;
}

}  // namespace

void TFlywheel::SetMass(std::int64_t mass) {
    mass_ = std::clamp<std::int64_t>(mass, 0, kMaxMass);
}

void TFlywheel::Press(std::int64_t now, std::int64_t position) {
    release_ = now;
    reach_ = duration_ = 0;
    direction_ = 0;
    head_ = count_ = 0;
    Track(now, position);
}

void TFlywheel::DropOldest() {
    head_ = (head_ + 1) % kSamples;
    --count_;
}

void TFlywheel::Track(std::int64_t now, std::int64_t position) {
    if (count_ != 0 && now < SampleAt(count_ - 1).time) now = SampleAt(count_ - 1).time;
    if (samples_.empty()) samples_.resize(kSamples);
    if (count_ == kSamples) DropOldest();
    samples_[(head_ + count_) % kSamples] = {now, position};
    ++count_;
    // One sample at or before the window's start is all the speed needs of the past.
    while (count_ > 2 && SampleAt(1).time <= SaturatingSubtract(now, kSpeedWindow)) DropOldest();
}

std::int64_t TFlywheel::PositionAt(std::int64_t time) const {
    std::size_t after = 0;
    while (after < count_ && SampleAt(after).time <= time) ++after;
    if (after == 0) return SampleAt(0).position;
    const Sample& before = SampleAt(after - 1);
    if (after == count_ || time == before.time) return before.position;
    const Sample& next = SampleAt(after);
    // A pointer that reports nothing for that long was still, and then jumped.
    const std::int64_t span = SaturatingSubtract(next.time, before.time);
    if (span > kSpeedWindow) return before.position;
    // Split on the span, so that a drag of any length is scaled without passing 64 bits.
    const std::int64_t distance = SaturatingSubtract(next.position, before.position);
    const std::int64_t elapsed = time - before.time;
    return SaturatingAdd(before.position, distance / span * elapsed + distance % span * elapsed / span);
}

bool TFlywheel::Release(std::int64_t now, std::int64_t position) {
    Track(now, position);
    const Sample& newest = SampleAt(count_ - 1);
    const std::int64_t end = newest.time;
    const std::int64_t start = std::max(SaturatingSubtract(end, kSpeedWindow), SampleAt(0).time);
    const std::int64_t span = end - start;
    std::int64_t distance = SaturatingSubtract(newest.position, PositionAt(start));
    head_ = count_ = 0;
    std::vector<Sample>().swap(samples_);
    release_ = end;
    reach_ = duration_ = 0;
    spinMass_ = mass_;
    direction_ = (distance > 0) - (distance < 0);
    if (spinMass_ == 0 || span <= 0 || distance == 0) return false;

    // v0·mass, capped at kMaxSpeed·mass; the cap also keeps the products below in range.
    distance = std::min<std::int64_t>(distance < 0 ? SaturatingSubtract(0, distance) : distance, kMaxSpeed);
    const std::int64_t fastest = (kMaxSpeed << kSubpixelBits) * spinMass_ / kSecond;
    reach_ = distance * kSecond > kMaxSpeed * span ? fastest : (distance << kSubpixelBits) * spinMass_ / span;

    // The speed is reach·e^(−t/mass)/mass, so it falls below kRestSpeed where the travel still to come
    // falls below kRestSpeed·mass: the first such time, by halving.
    const std::int64_t rest = (kRestSpeed << kSubpixelBits) * spinMass_ / kSecond;
    if (reach_ <= rest) {
        reach_ = 0;
        return false;
    }
    std::int64_t low = 0, high = static_cast<std::int64_t>(kWholes) * spinMass_;
    while (low < high) {
        const std::int64_t middle = low + (high - low) / 2;
        if (RemainingAt(middle) <= rest)
            high = middle;
        else
            low = middle + 1;
    }
    duration_ = low;
    return true;
}

void TFlywheel::Stop(std::int64_t now) {
    duration_ = std::clamp<std::int64_t>(SaturatingSubtract(now, release_), 0, duration_);
}

std::int64_t TFlywheel::RemainingAt(std::int64_t elapsed) const {
    return (reach_ * Decay(elapsed, spinMass_)) >> kOneBits;
}

std::int64_t TFlywheel::TravelAt(std::int64_t now) const {
    if (reach_ == 0) return 0;
    const std::int64_t elapsed = std::clamp<std::int64_t>(SaturatingSubtract(now, release_), 0, duration_);
    const std::int64_t travel = reach_ - RemainingAt(elapsed);
    return direction_ * ((travel + (std::int64_t{1} << (kSubpixelBits - 1))) >> kSubpixelBits);
}

}  // namespace ClassLib
