#pragma once

#include <memory>

#include "platform/glue/GraphicControl.h"

class TPictureCanvas;

// A control that shows a bitmap of its own. Until its canvas is first used it has no picture and
// shows the window's background; that first use gives it a white bitmap of the image's size, and
// every later drawing goes into that bitmap and is shown.
class TImage : public TGraphicControl {
    Q_OBJECT

  public:
    explicit TImage(QWidget* AOwner = nullptr);
    ~TImage() override;

    // The picture's canvas, not the control's.
    TCanvas& Canvas();
    const TBitmap* Picture() const { return picture_.get(); }

  protected:
    void Paint() override;

  private:
    friend class TPictureCanvas;

    std::unique_ptr<TBitmap> picture_;
    std::unique_ptr<TPictureCanvas> pictureCanvas_;
};
