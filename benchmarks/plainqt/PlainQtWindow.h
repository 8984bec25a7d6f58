// SPDX-FileCopyrightText: 2026 the cats eye demonstrator authors
// SPDX-License-Identifier: MIT

#pragma once

#include <QWidget>

class QLabel;
class QPushButton;
class QSlider;

// The eye as a Qt developer would paint it: a red pie centred on straight down that spans p % of
// the circle, the rest of the disc white, a black outline.
class TPlainQtEye : public QWidget {
  public:
    explicit TPlainQtEye(QWidget* parent = nullptr) : QWidget(parent) {}

    void SetPercent(int percent);

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    int percent_ = 0;
};

// The demonstrator's window written with Qt's own widgets: a vertical slider in the wheel's place, the
// eye, the read-out with its "%" and the reset button, with the same title, place, size and fonts.
// Moving the slider redraws the eye and the read-out; reset puts all three back to 0.
class TPlainQtWindow : public QWidget {
  public:
    TPlainQtWindow();

    QSlider& Slider() const { return *slider_; }

  private:
    // Created in this order, which is also the order they are stacked in, as in the program.
    TPlainQtEye* eye_;
    QSlider* slider_;
    QLabel* percent_;
    QLabel* readOut_;
    QPushButton* reset_;
};
