#include "controls/quorRotationBtn.h"
#include "platform/pixels/Canvas.h"

void TQuorRotationBtn::PaintButton() {
    if (!FBitmap) {
        FBitmap = std::make_unique<TBitmap>();
        FBitmap->PixelFormat = pf32bit;
    }
    if (FBitmap->Width() != Width()) FBitmap->SetWidth(Width());
    if (FBitmap->Height() != Height()) FBitmap->SetHeight(Height());

    TCanvas& canvas = FBitmap->Canvas();
    canvas.Brush.Color = FBGcolor;
    canvas.Brush.Style = bsSolid;
    canvas.FillRect(Rect(0, 0, FBitmap->Width(), FBitmap->Height()));
    canvas.Pen.Width = 1;
    PaintBevel(canvas);
    PaintRibs(canvas);

    emit onButtonPaint(this);
    Canvas().Draw(0, 0, *FBitmap);
}

// Light falls from the top left: the top and left edges of each ring take the first colour.
void TQuorRotationBtn::PaintBevel(TCanvas& canvas) const {
    const int w = FBitmap->Width();
    const int h = FBitmap->Height();
    for (int i = 0; i < Fborderwidth; ++i) {
        canvas.Pen.Color = Fbordercolor1;
        canvas.MoveTo(w - 1 - i, i);
        canvas.LineTo(i, i);
        canvas.LineTo(i, h - 1 - i);
        canvas.Pen.Color = Fbordercolor2;
        canvas.LineTo(w - 1 - i, h - 1 - i);
        canvas.LineTo(w - 1 - i, i);
    }
}

// Ribs are runs of notchwidth surface units, notchSpacing apart, measured along the curved
// surface, so they crowd together towards both ends of the wheel.
void TQuorRotationBtn::PaintRibs(TCanvas& canvas) {
    canvas.Pen.Color = FnotchColor;
    const std::int32_t period = Fnotchwidth + FnotchSpacing;
    if (period == 0) return;
    const std::int32_t bw = Fborderwidth;
    const std::int32_t right = FBitmap->Width() - bw;
    const std::int32_t bottom = FBitmap->Height() - bw;

    if (Forientation == orVertical) {
        const std::vector<std::int16_t>& arcs = FArcs.For(FBitmap->Height());
        for (std::int32_t j = bw; j < bottom; ++j) {
            if ((arcs[static_cast<std::size_t>(j)] + FPixelPos) % period < Fnotchwidth) {
                canvas.MoveTo(bw, j);
                canvas.LineTo(right, j);
            }
        }
    } else {
        // Counted from the far end, so the ribs follow a pointer dragged rightwards.
        const std::int32_t offset = FPixelMax - FPixelPos;
        const std::vector<std::int16_t>& arcs = FArcs.For(FBitmap->Width());
        for (std::int32_t i = bw; i < right; ++i) {
            if ((offset + arcs[static_cast<std::size_t>(i)]) % period < Fnotchwidth) {
                canvas.MoveTo(i, bw);
                canvas.LineTo(i, bottom);
            }
        }
    }
}
