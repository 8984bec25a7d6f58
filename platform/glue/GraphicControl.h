// SPDX-FileCopyrightText: 2026 the cats eye demonstrator authors
// SPDX-License-Identifier: MIT

#pragma once

#include <QPointer>
#include <QRect>
#include <QWidget>
#include <QWindow>
#include <memory>
#include <optional>

#include "platform/glue/ComponentState.h"
#include "platform/glue/KeyTypes.h"
#include "platform/glue/MouseTypes.h"
#include "platform/pixels/Bitmap.h"
#include "platform/pixels/Rect.h"

namespace ClassLib {

class TCanvas;
class TControlCanvas;

// A control without a native window of its own, drawn on its parent or shown as a window by itself.
// What it shows is its surface, a bitmap of its size that it draws through Canvas(); Qt only copies
// that surface to the screen. Mouse input arrives in control coordinates, and while a button is
// held the moves and the release keep coming here even when the pointer has left the control. A
// finger on the control is its mouse: touching, dragging and lifting are a left-button press, moves
// and release. Keys come only while the control has keyboard focus, which it takes if its focus
// policy lets it. A control that composes at the window's device pixels has a surface of its size
// in device pixels, which Qt copies without scaling.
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

    // Device pixels per control pixel on the surface: the window's device-pixel ratio for a control
    // that composes at device pixels, 1 for any other.
    double SurfaceRatio() const;

    bool Focused() const { return hasFocus(); }

    TComponentState ComponentState() const { return componentState_; }
    void SetComponentState(TComponentState state) { componentState_ = state; }

  protected:
    // Redraws the whole control through Canvas(); called when the screen needs the control drawn
    // afresh (first show, a new size or place, a palette change, a repaint asked from outside), not
    // when it only has to show what was just drawn.
    virtual void Paint() {}
    // Called by Canvas() before it hands the canvas out, for a control that readies its surface then.
    virtual void PrepareCanvas() {}
    virtual void MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y);
    virtual void MouseMove(TShiftState Shift, int X, int Y);
    virtual void MouseUp(TMouseButton Button, TShiftState Shift, int X, int Y);
    virtual void CMMouseEnter() {}
    virtual void CMMouseLeave() {}
    // A control that takes the key sets Key to 0; one it leaves goes on to the parent.
    virtual void KeyDown(std::uint16_t& Key, TShiftState Shift);
    // Returns whether the control took the scroll; one it leaves goes on to the parent.
    virtual bool DoMouseWheel(TShiftState Shift, const TScrollDelta& Delta);
    // Keyboard focus came or went; Focused() already tells the new state.
    virtual void FocusChanged() {}

    // The pixels the screen shows, at the control's size (each side times SurfaceRatio(), rounded as
    // DeviceLength rounds). Drawing on it straight, not through Canvas(), shows nothing until
    // ShowSurface() or the next paint.
    TBitmap& Surface();
    const TBitmap& Surface() const { return surface_; }
    void ShowSurface();
    // Shows only the part of the surface inside the area, given in surface pixels.
    void ShowSurface(const TRect& area);
    // Makes the surface, and so Canvas() and Paint, work at the window's device pixels; mouse input
    // stays in control pixels.
    void ComposeAtDevicePixels();

    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

  private:
    friend class TControlCanvas;

    // Returns whether the surface changed size, which leaves it with no drawing to show.
    bool FitSurface();
    void FollowDeviceRatio();
    void ShowControlArea(const QRect& area);
    void WatchWindow();
    // Turns the touch of one finger into the mouse's press, moves and release.
    void TouchEvent(QTouchEvent* event);

    TBitmap surface_;
    std::unique_ptr<TControlCanvas> canvas_;
    TComponentState componentState_;
    bool painting_ = false;
    bool devicePixels_ = false;
    double surfaceRatio_ = 1.0;
    // The surface holds a drawing the screen has yet to show, and the next paint need only copy it.
    bool surfaceAhead_ = false;
    // While the surface is ahead, the part of it the screen has been asked to show.
    QRect toShow_;
    // The window the control is shown in, whose exposes it hears.
    QPointer<QWindow> watchedWindow_;
    // The finger that stands for the mouse, while it touches.
    std::optional<int> touchPoint_;
};

}  // namespace ClassLib
