// SPDX-FileCopyrightText: 2026 the cats eye demonstrator authors
// SPDX-License-Identifier: MIT

#pragma once

#include <QWidget>
#include <cstdint>
#include <memory>

#include "platform/glue/ComponentState.h"
#include "platform/glue/MouseTypes.h"
#include "platform/glue/ScrollDelta.h"
#include "quorrotationbtn_export.h"

/// The class library's names: its controls, colours and input types.
namespace ClassLib {

class TBitmap;
class TCanvas;
class TControlCanvas;
class TGraphicControlPrivate;
struct TRect;

/**
 * A control without a native window of its own, drawn on its parent or shown as a window by itself.
 *
 * What it shows is its surface, a bitmap of its size that it draws through Canvas(); Qt only copies
 * that surface to the screen. Mouse input arrives in control coordinates, and while a button is
 * held the moves and the release keep coming here even when the pointer has left the control. A
 * finger on the control is its mouse: touching, dragging and lifting are a left-button press, moves
 * and release. Keys come only while the control has keyboard focus, which it takes if its focus
 * policy lets it. A control that composes at the window's device pixels has a surface of its size
 * in device pixels, which Qt copies without scaling.
 *
 * A handler may delete the control; the control then touches nothing of itself on the way back.
 */
class QUORROTATIONBTN_EXPORT TGraphicControl : public QWidget {
    Q_OBJECT

  public:
    /// Makes a control, a child of @p AOwner when one is given.
    explicit TGraphicControl(QWidget* AOwner = nullptr);
    ~TGraphicControl() override;

    /// The distance of the control's left edge from its parent's, in pixels.
    int Left() const { return x(); }
    /// The distance of the control's top edge from its parent's, in pixels.
    int Top() const { return y(); }
    /// The control's width in pixels.
    int Width() const { return width(); }
    /// The control's height in pixels.
    int Height() const { return height(); }
    /// Sets the width, keeping the height.
    void SetWidth(int AWidth);
    /// Sets the height, keeping the width.
    void SetHeight(int AHeight);
    /// Places the control in its parent and sizes it.
    void SetBounds(int ALeft, int ATop, int AWidth, int AHeight);

    /// The canvas that draws on the control's surface; what it draws reaches the screen.
    TCanvas& Canvas();

    /// Device pixels per control pixel on the surface: the window's device-pixel ratio for a
    /// control that composes at device pixels, 1 for any other.
    double SurfaceRatio() const;

    /// Whether the control has keyboard focus.
    bool Focused() const { return hasFocus(); }

    /// What a host has said about the control.
    TComponentState ComponentState() const;
    /// Tells the control what its host is; a designer sets csDesigning.
    void SetComponentState(TComponentState state);

  protected:
    /// Redraws the whole control through Canvas(); called when the screen needs the control drawn
    /// afresh (first show, a new size or place, a palette change, a repaint asked from outside),
    /// not when it only has to show what was just drawn.
    virtual void Paint() {}
    /// Called by Canvas() before it hands the canvas out, for a control that readies its surface
    /// then.
    virtual void PrepareCanvas() {}
    /// A mouse button, or a finger as the left button, was pressed at (@p X, @p Y).
    virtual void MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y);
    /// The pointer moved to (@p X, @p Y); @p Shift tells the buttons held.
    virtual void MouseMove(TShiftState Shift, int X, int Y);
    /// A mouse button was released, or a finger lifted, at (@p X, @p Y).
    virtual void MouseUp(TMouseButton Button, TShiftState Shift, int X, int Y);
    /// The pointer entered the control.
    virtual void CMMouseEnter() {}
    /// The pointer left the control.
    virtual void CMMouseLeave() {}
    /// A key was pressed while the control has focus. A control that takes the key sets @p Key to
    /// 0; one it leaves goes on to the parent.
    virtual void KeyDown(std::uint16_t& Key, TShiftState Shift);
    /// A mouse wheel or touchpad scrolled over the control. Returns whether the control took the
    /// scroll; one it leaves goes on to the parent.
    virtual bool DoMouseWheel(TShiftState Shift, const TScrollDelta& Delta);
    /// Keyboard focus came or went; Focused() already tells the new state.
    virtual void FocusChanged() {}

    /// The pixels the screen shows, at the control's size (each side times SurfaceRatio(),
    /// rounded). Drawing on it straight, not through Canvas(), shows nothing until ShowSurface() or
    /// the next paint.
    TBitmap& Surface();
    /// The pixels the screen shows, to read.
    const TBitmap& Surface() const;
    /// Shows the whole surface.
    void ShowSurface();
    /// Shows only the part of the surface inside @p area, given in surface pixels.
    void ShowSurface(const TRect& area);
    /// Makes the surface, and so Canvas() and Paint, work at the window's device pixels; mouse
    /// input stays in control pixels.
    void ComposeAtDevicePixels();

    /// @cond INTERNAL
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
    /// @endcond

  private:
    friend class TControlCanvas;
    friend class TGraphicControlPrivate;

    // Returns whether the surface changed size, which leaves it with no drawing to show.
    bool FitSurface();
    void FollowDeviceRatio();
    void ShowControlArea(const QRect& area);
    void WatchWindow();

    std::unique_ptr<TGraphicControlPrivate> d;
};

}  // namespace ClassLib
