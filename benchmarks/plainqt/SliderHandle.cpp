// SPDX-FileCopyrightText: 2026 the cats eye demonstrator authors
// SPDX-License-Identifier: MIT

#include "benchmarks/plainqt/SliderHandle.h"

#include <QSlider>
#include <QStyle>
#include <QStyleOptionSlider>

namespace {

// Finds where the current style draws a slider's handle and how far it can move. The slider's
// state is copied into a style option, the style is asked for the rectangle of one part, and the
// two public functions derive a point or a length from it. Results hold only for the slider's
// present size, range, value and style.
QStyleOptionSlider OptionOf(const QSlider& slider) {
    QStyleOptionSlider option;
    option.initFrom(&slider);
    option.orientation = slider.orientation();
    option.minimum = slider.minimum();
    option.maximum = slider.maximum();
    option.sliderPosition = slider.sliderPosition();
    option.sliderValue = slider.value();
    option.singleStep = slider.singleStep();
    option.pageStep = slider.pageStep();
    option.tickPosition = slider.tickPosition();
    // An upright slider has its maximum at the top unless inverted, while styles measure from the
    // top, hence the negation for vertical only.
    option.upsideDown =
        slider.orientation() == Qt::Vertical ? !slider.invertedAppearance() : slider.invertedAppearance();
    return option;
}

QRect Part(const QSlider& slider, QStyle::SubControl part) {
    const QStyleOptionSlider option = OptionOf(slider);
    return slider.style()->subControlRect(QStyle::CC_Slider, &option, part, &slider);
}

}  // namespace

QPoint HandleCentre(const QSlider& slider) {
    return Part(slider, QStyle::SC_SliderHandle).center();
}

int HandleTravel(const QSlider& slider) {
    const QRect groove = Part(slider, QStyle::SC_SliderGroove);
    const QRect handle = Part(slider, QStyle::SC_SliderHandle);
    // The handle's own length is not travel: a groove of 120 with a handle of 20 leaves 100
    // pixels.
    return slider.orientation() == Qt::Vertical ? groove.height() - handle.height()
                                                : groove.width() - handle.width();
}
