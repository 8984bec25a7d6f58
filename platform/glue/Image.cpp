#include "platform/glue/Image.h"

#include <QPalette>

#include "platform/glue/PaletteColors.h"
#include "platform/pixels/Canvas.h"

// Drawing into the picture shows it: each finished operation asks the image to repaint.
class TPictureCanvas : public TCanvas {
  public:
    TPictureCanvas(TBitmap& picture, TImage& image) : TCanvas(picture), image_(&image) {}

  protected:
    void Changed() override { image_->update(); }

  private:
    TImage* image_;
};

TImage::TImage(QWidget* AOwner) : TGraphicControl(AOwner) {}

TImage::~TImage() = default;

TCanvas& TImage::Canvas() {
    if (!picture_) {
        picture_ = std::make_unique<TBitmap>(Width(), Height());
        pictureCanvas_ = std::make_unique<TPictureCanvas>(*picture_, *this);
        update();
    }
    return *pictureCanvas_;
}

void TImage::Paint() {
    TCanvas& screen = TGraphicControl::Canvas();
    if (picture_) {
        screen.Draw(0, 0, *picture_);
        return;
    }
    const QColor background = parentWidget() ? parentWidget()->palette().color(QPalette::Window)
                                             : palette().color(QPalette::Window);
    screen.Brush = TBrush{ToTColor(background), bsSolid};
    screen.FillRect(Rect(0, 0, Width(), Height()));
}
