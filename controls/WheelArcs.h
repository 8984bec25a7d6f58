#pragma once

#include <cstdint>
#include <vector>

// The distance along the wheel's surface, from its first edge, of each row (or column) of a wheel
// whose axis is `length` pixels long: c = length / 2 is the radius, and row j sits at angle θ with
// cos θ = (c − j) / c, so its arc is c × θ.
std::int16_t WheelArc(std::int32_t c, std::int32_t j);

// The arcs of every row of one wheel length. They depend on nothing else, so dragging, which only
// moves the offset added to them, never recomputes them.
class TWheelArcs {
  public:
    // The arcs for rows 0 .. length − 1, recomputed only when the length differs from the last call.
    const std::vector<std::int16_t>& For(std::int32_t length);

  private:
    std::int32_t length_ = -1;
    std::vector<std::int16_t> arcs_;
};
