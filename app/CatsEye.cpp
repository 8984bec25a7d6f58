#include "app/CatsEye.h"

#include <algorithm>
#include <array>
#include <bitset>
#include <cmath>
#include <numbers>
#include <vector>

#include "platform/pixels/Canvas.h"
#include "platform/pixels/Rounding.h"

using namespace ClassLib;

namespace {

// Where the red sector's edges lie for percentage p. The angle and the slope are kept in single
// precision because the pixels where the edges land depend on that rounding.
struct TSector {
    float slope;         // how far an edge moves sideways per row
    long double cosine;  // of the half-angle, which sets the row where the edges meet the circle
};

TSector SectorFor(std::uint8_t p) {
    // The half-angle, from straight down.
    const float angle = static_cast<float>(p * 0.01L * std::numbers::pi_v<long double>);
    // At a quarter turn the tangent is unbounded, so a steep stand-in is used instead of taking it.
    const float slope = p == 50 ? 10000.0f : static_cast<float>(std::tan(static_cast<long double>(angle)));
    return TSector{slope, std::cos(static_cast<long double>(angle))};
}

// The extended-precision tangent and cosine are the dearest steps of a drawing's arithmetic, and a
// percentage always gives the same sector, so each is worked out on its first use and kept.
const TSector& KeptSectorFor(std::uint8_t p) {
    thread_local std::array<TSector, 256> kept;
    thread_local std::bitset<256> known;
    if (!known[p]) {
        kept[p] = SectorFor(p);
        known[p] = true;
    }
    return kept[p];
}

// Half the width of the disc's chord on the rows 0, 1, 2 … rows away from the centre row, up to the
// radius. They depend only on the radius, and the eye is drawn again and again at one size, so
// they are worked out once and kept until the radius changes.
const std::vector<std::int64_t>& ChordHalves(std::int64_t r) {
    thread_local std::int64_t keptRadius = -1;
    thread_local std::vector<std::int64_t> kept;
    if (r != keptRadius) {
        kept.clear();
        kept.reserve(static_cast<std::size_t>(r) + 1);
        for (std::int64_t d = 0; d <= r; ++d)
            kept.push_back(RoundHalfEven(std::sqrt(static_cast<long double>(r * r - d * d))));
        keptRadius = r;
    }
    return kept;
}

}  // namespace

void DrawCatsEyeOn(TCanvas& canvas, int imageWidth, int imageHeight, std::uint8_t p) {
    // Wide working values: an image of any size fits, so no row ever aborts the drawing.
    const std::int64_t r = imageWidth >> 1;
    const TSector& sector = KeptSectorFor(p);
    const float slope = sector.slope;
    const std::int64_t split = RoundHalfEven((sector.cosine + 1) * r);

    const std::vector<std::int64_t>& halves = ChordHalves(r);
    for (int y = imageHeight - 1; y >= 0; --y) {
        const std::int64_t fromCentre = y - r;
        if (fromCentre > r || -fromCentre > r)
            continue;  // a row past the disc, which an image taller than wide has
        const std::int64_t half = halves[static_cast<std::size_t>(fromCentre < 0 ? -fromCentre : fromCentre)];

        auto drawSpan = [&](std::int64_t from, std::int64_t to, TColor colour) {
            canvas.Pen.Color = colour;
            canvas.MoveTo(static_cast<int>(r + from), y);
            canvas.LineTo(static_cast<int>(r + to), y);
        };

        const bool belowSplit = y > split;
        const bool belowCentre = y > r;
        const TColor outer = belowSplit ? clRed : clWhite;
        const TColor inner = belowSplit ? clWhite : clRed;
        if (belowSplit == belowCentre) {
            drawSpan(-half, half, outer);
            continue;
        }
        // Near the split row the edges meet the circle up to a few pixels past the rounded chord;
        // the wedge stops at the chord, since whatever lands outside the outline is never repainted.
        // Past a full turn (p over 100) the edges cross and the wedge is empty: a reversed run would
        // paint its first pixel one past the chord, and at the widest row past the image.
        const std::int64_t edge = RoundProductHalfEven(fromCentre, slope);
        const std::int64_t b = std::clamp(edge, std::int64_t{0}, half);
        drawSpan(-half, -b, outer);
        drawSpan(-b, b, inner);
        drawSpan(b, half, outer);
    }

    canvas.Brush.Style = bsClear;
    canvas.Pen.Color = clBlack;
    canvas.Ellipse(0, 0, imageWidth, imageHeight);
}
