// SPDX-FileCopyrightText: 2026 the cats eye demonstrator authors
// SPDX-License-Identifier: MIT

#pragma once

#include "platform/glue/GraphicControl.h"
#include "platform/pixels/Bitmap.h"

namespace ClassLib {

// A control that shows a picture of its own. Until its canvas is first used it has no picture and
// shows the window's background; that first use gives it a white picture of the image's size. The
// picture is the control's surface, so whatever is drawn on it is shown by copying it once.
class TImage : public TGraphicControl {
    Q_OBJECT

  public:
    explicit TImage(QWidget* AOwner = nullptr);
    ~TImage() override;

    const TBitmap* Picture() const { return hasPicture_ ? &Surface() : nullptr; }

  protected:
    void PrepareCanvas() override;
    void paintEvent(QPaintEvent* event) override;

  private:
    bool hasPicture_ = false;
};

}  // namespace ClassLib
