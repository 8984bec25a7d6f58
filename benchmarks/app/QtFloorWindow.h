// SPDX-FileCopyrightText: 2026 the cats eye demonstrator authors
// SPDX-License-Identifier: MIT

#pragma once

#include <QImage>
#include <QWidget>

class QLabel;

// A widget that shows a prepared image and does nothing else when it paints.
class TPreparedImageView : public QWidget {
  public:
    TPreparedImageView(QWidget* parent, QSize size, QColor colour);

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    QImage image_;
};

// The least Qt does for a drag step in the demonstrator's window: the pointer's move delivered, the
// eye's and the wheel's areas repainted from images made beforehand, and the read-out given a new
// text. It has the window's size, and its widgets the places, sizes and read-out font of the
// window's.
class TQtFloorWindow : public QWidget {
  public:
    TQtFloorWindow();

    // Asks for both images to be shown again and sets the read-out; the repaint happens when the
    // event loop next runs.
    void Step(int value);
    // The widget in the wheel's place, which the pointer's moves are delivered to.
    QWidget& Pointed();

  private:
    TPreparedImageView* eye_;
    TPreparedImageView* wheel_;
    QLabel* readOut_;
};
