#include "platform/glue/Image.h"

#include <QPalette>

#include "platform/glue/PaletteColors.h"
#include "platform/pixels/Canvas.h"

// Drawing into the picture shows it: a finished operation asks the image to repaint, once until
// that repaint has happened, however many runs a drawing paints.
class TPictureCanvas : public TCanvas {
  public:
    TPictureCanvas(TBitmap& picture, TImage& image) : TCanvas(picture), image_(&image) {}

    void Shown() { repaintAsked_ = false; }

  protected:
    void Changed() override {
        if (repaintAsked_) return;
        repaintAsked_ = true;
        image_->update();
    }

  private:
    TImage* image_;
    bool repaintAsked_ = false;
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
        pictureCanvas_->Shown();
        screen.Draw(0, 0, *picture_);
        return;
    }
    const QColor background = parentWidget() ? parentWidget()->palette().color(QPalette::Window)
                                             : palette().color(QPalette::Window);
    screen.Brush = TBrush{ToTColor(background), bsSolid};
    screen.FillRect(Rect(0, 0, Width(), Height()));
}
