#pragma once

#include <cstdint>
#include <vector>

// The distance along the wheel's surface, from its first edge, of each row (or column) of a wheel
// whose axis is `length` pixels long: c = length / 2 is the radius, and row j sits at angle θ with
// cos θ = (c − j) / c, so its arc is c × θ.
std::int16_t WheelArc(std::int32_t c, std::int32_t j);

// The arcs of every line of one wheel length, and where its ribs fall. Arcs depend on the length
// alone, so dragging, which only moves the offset added to them, never recomputes them.
class TWheelArcs {
  public:
    // Calls rib(first, last) for each run [first, last) of lines in [from, to) on which
    // (arc + offset) mod period < notchwidth, the remainder taking the dividend's sign.
    template <typename Rib>
    void ForEachRib(std::int32_t length, std::int32_t from, std::int32_t to, std::int32_t offset,
                    std::int32_t notchwidth, std::int32_t period, Rib rib) {
        Prepare(length, period);
        // With nothing negative the remainder of a sum is the wrapped sum of the stored remainders,
        // which spares a division per line.
        const bool byResidue = offset >= 0 && allNonNegative_;
        const std::int32_t offsetResidue = offset % period;
        auto ribbed = [&](std::int32_t line) {
            const auto at = static_cast<std::size_t>(line);
            if (!byResidue) return (arcs_[at] + offset) % period < notchwidth;
            std::int32_t r = residues_[at] + offsetResidue;
            if (r >= period) r -= period;
            return r < notchwidth;
        };
        for (std::int32_t line = from; line < to;) {
            if (!ribbed(line)) {
                ++line;
                continue;
            }
            const std::int32_t first = line;
            while (line < to && ribbed(line)) ++line;
            rib(first, line);
        }
    }

    const std::vector<std::int16_t>& For(std::int32_t length);

  private:
    void Prepare(std::int32_t length, std::int32_t period);

    std::int32_t length_ = -1;
    std::int32_t period_ = 0;
    bool allNonNegative_ = true;
    std::vector<std::int16_t> arcs_;
    std::vector<std::int32_t> residues_;
};
