#pragma once

#include <QPointer>
#include <QWidget>
#include <QWindow>
#include <memory>

#include "platform/glue/ComponentState.h"
#include "platform/glue/MouseTypes.h"
#include "platform/pixels/Bitmap.h"

class TCanvas;
class TControlCanvas;

// A control without a native window of its own, drawn on its parent or shown as a window by itself.
// What it shows is its surface, a bitmap of its size that it draws through Canvas(); Qt only copies
// that surface to the screen. Mouse input arrives in control coordinates, and while a button is
// held the moves and the release keep coming here even when the pointer has left the control.
class TGraphicControl : public QWidget {
    Q_OBJECT

  public:
    explicit TGraphicControl(QWidget* AOwner = nullptr);
    ~TGraphicControl() override;

    int Left() const { return x(); }
    int Top() const { return y(); }
    int Width() const { return width(); }
    int Height() const { return height(); }
    void SetWidth(int AWidth);
    void SetHeight(int AHeight);
    void SetBounds(int ALeft, int ATop, int AWidth, int AHeight);

    TCanvas& Canvas();

    TComponentState ComponentState() const { return componentState_; }
    void SetComponentState(TComponentState state) { componentState_ = state; }

  protected:
    // Redraws the whole control through Canvas(); called when the screen needs the control drawn
    // afresh (first show, a new size or place, a palette change, a repaint asked from outside), not
    // when it only has to show what was just drawn.
    virtual void Paint() {}
    virtual void MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y);
    virtual void MouseMove(TShiftState Shift, int X, int Y);
    virtual void MouseUp(TMouseButton Button, TShiftState Shift, int X, int Y);
    virtual void CMMouseEnter() {}
    virtual void CMMouseLeave() {}

    // The pixels the screen shows, at the control's size. Drawing on it straight, not through
    // Canvas(), shows nothing until ShowSurface() or the next paint.
    TBitmap& Surface();
    const TBitmap& Surface() const { return surface_; }
    void ShowSurface();

    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;

  private:
    friend class TControlCanvas;

    void FitSurface();
    void WatchWindow();

    TBitmap surface_;
    std::unique_ptr<TControlCanvas> canvas_;
    TComponentState componentState_;
    bool painting_ = false;
    // The surface holds a drawing the screen has yet to show, and the next paint need only copy it.
    bool surfaceAhead_ = false;
    // The window the control is shown in, whose exposes it hears.
    QPointer<QWindow> watchedWindow_;
};
