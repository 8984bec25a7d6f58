// SPDX-FileCopyrightText: 2026 the cats eye demonstrator authors
// SPDX-License-Identifier: MIT

#pragma once

#include <QMargins>
#include <QRect>
#include <QWidget>
#include <initializer_list>

#include "platform/glue/Scaling.h"
#include "platform/pixels/Color.h"

namespace ClassLib {

// A top-level window built from a stored layout. The layout gives the window's place and outer size;
// Loaded() applies the load-time scaling, and the first show puts the window's frame there, moved
// only as far as it must be to lie wholly on the screen's available area. The client area gets what
// the window manager's frame leaves of the outer size.
class TForm : public QWidget {
    Q_OBJECT
    Q_PROPERTY(int Left READ Left WRITE SetLeft)
    Q_PROPERTY(int Top READ Top WRITE SetTop)

  public:
    explicit TForm(QWidget* parent = nullptr);

    int Left() const { return left_; }
    void SetLeft(int left) { left_ = left; }
    int Top() const { return top_; }
    void SetTop(int top) { top_ = top; }

    TColor Color() const { return color_; }
    void SetColor(TColor color);

    // Puts the controls in this order in the window's focus chain, as the layout's tab order lists
    // them.
    void SetTabOrder(std::initializer_list<QWidget*> order);

    // To be called once the layout has been applied: scales it for the screen's logical DPI.
    void Loaded();
    void Loaded(int dpi);

    void setVisible(bool visible) override;

  protected:
    bool event(QEvent* event) override;

  private:
    void ShowColor();
    void PlaceOnScreen();
    void FollowFrame();

    int left_ = 0;
    int top_ = 0;
    QSize outerSize_;
    TColor color_ = clBtnFace;
    bool placed_ = false;
    // The frame as last seen, and the window manager's margins around the client area within it.
    QRect frame_;
    QMargins frameMargins_;
};

}  // namespace ClassLib
