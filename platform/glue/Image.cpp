#include "platform/glue/Image.h"

#include <QPalette>

#include "platform/glue/ImageAccessible.h"
#include "platform/glue/PaletteColors.h"
#include "platform/pixels/Canvas.h"

namespace ClassLib {

namespace {

void Fill(TBitmap& bitmap, TColor color) {
    TCanvas& canvas = bitmap.Canvas();
    canvas.Brush = TBrush{color, bsSolid};
    canvas.FillRect(Rect(0, 0, bitmap.Width(), bitmap.Height()));
}

}  // namespace

TImage::TImage(QWidget* AOwner) : TGraphicControl(AOwner) {
    InstallImageAccessibility();
}

TImage::~TImage() = default;

TCanvas& TImage::Canvas() {
    if (!hasPicture_) {
        hasPicture_ = true;
        Fill(Surface(), clWhite);
        ShowSurface();
    }
    return TGraphicControl::Canvas();
}

// A picture is kept on the surface itself, so the screen needs nothing drawn afresh.
void TImage::Paint() {
    if (hasPicture_) return;
    const QColor background = parentWidget() ? parentWidget()->palette().color(QPalette::Window)
                                             : palette().color(QPalette::Window);
    Fill(Surface(), ToTColor(background));
}

}  // namespace ClassLib
