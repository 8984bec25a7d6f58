#include "controls/quorRotationBtn.h"
#include "platform/pixels/Canvas.h"

#include <utility>
#include <vector>

using namespace ClassLib;

void TQuorRotationBtn::PaintButton() {
    if (!FBitmap) {
        FBitmap = std::make_unique<TBitmap>();
        FBitmap->PixelFormat = pf32bit;
    }
    if (FBitmap->Width() != Width()) FBitmap->SetWidth(Width());
    if (FBitmap->Height() != Height()) FBitmap->SetHeight(Height());

    TCanvas& canvas = FBitmap->Canvas();
    canvas.Draw(0, 0,
                FFrame.For({FBitmap->Width(), FBitmap->Height(), FBGcolor, Fbordercolor1, Fbordercolor2,
                            Fborderwidth}));
    canvas.Brush.Style = bsSolid;
    canvas.Pen.Width = 1;
    PaintRibs(canvas);
    if (Focused()) PaintFocus(canvas);

    emit onButtonPaint(this);
    Canvas().Draw(0, 0, *FBitmap);
}

namespace {

// The pixels a one-pixel line from `from` towards `to` covers along its axis, as [first, last):
// the start is painted, the end is not, whichever way the line runs.
std::pair<std::int32_t, std::int32_t> LineSpan(std::int32_t from, std::int32_t to) {
    if (to >= from) return {from, to};
    return {to + 1, from + 1};
}

}  // namespace

// Ribs are runs of notchwidth surface units, notchSpacing apart, measured along the curved
// surface, so they crowd together towards both ends of the wheel. Neighbouring rib lines are
// filled as one rectangle, the very pixels their lines would cover.
void TQuorRotationBtn::PaintRibs(TCanvas& canvas) {
    canvas.Pen.Color = FnotchColor;
    canvas.Brush.Color = FnotchColor;
    const std::int32_t period = Fnotchwidth + FnotchSpacing;
    if (period == 0) return;
    const std::int32_t bw = Fborderwidth;
    const bool vertical = Forientation == orVertical;
    const std::int32_t length = vertical ? FBitmap->Height() : FBitmap->Width();
    // Named apart rather than bound as a pair, since the lambda below captures them.
    const std::pair<std::int32_t, std::int32_t> across =
        LineSpan(bw, (vertical ? FBitmap->Width() : FBitmap->Height()) - bw);
    const std::int32_t acrossFirst = across.first;
    const std::int32_t acrossLast = across.second;
    // Counted from the far end when horizontal, so the ribs follow a pointer dragged rightwards.
    const std::int32_t offset = vertical ? FPixelPos : FPixelMax - FPixelPos;
    FArcs.ForEachRib(length, bw, length - bw, offset, Fnotchwidth, period,
                     [&](std::int32_t first, std::int32_t last) {
                         canvas.FillRect(vertical ? Rect(acrossFirst, first, acrossLast, last)
                                                  : Rect(first, acrossFirst, last, acrossLast));
                     });
}

// A white line along the bevel and a black one inside it: one of the two stands out against any
// bevel and background, the wheel's own colours included.
void TQuorRotationBtn::PaintFocus(TCanvas& canvas) {
    const std::int32_t inset = Fborderwidth;
    const std::int32_t right = FBitmap->Width() - inset;
    const std::int32_t bottom = FBitmap->Height() - inset;
    for (const auto& [ring, color] : {std::pair{0, clWhite}, std::pair{1, clBlack}}) {
        const std::int32_t left = inset + ring;
        const std::int32_t top = inset + ring;
        canvas.Brush = TBrush{color, bsSolid};
        canvas.FillRect(Rect(left, top, right - ring, top + 1));
        canvas.FillRect(Rect(left, bottom - ring - 1, right - ring, bottom - ring));
        canvas.FillRect(Rect(left, top, left + 1, bottom - ring));
        canvas.FillRect(Rect(right - ring - 1, top, right - ring, bottom - ring));
    }
}
