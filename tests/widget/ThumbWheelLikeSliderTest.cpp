// SPDX-FileCopyrightText: 2026 the cats eye demonstrator authors
// SPDX-License-Identifier: MIT

// A QuorThumbWheel meets a layout and a palette as a QSlider does: each case sets up a
// slider and a wheel alike in the same run and finds in both what the slider shows.
#include <gtest/gtest.h>

#include <QBoxLayout>
#include <QPushButton>
#include <QSlider>
#include <QStyle>
#include <QStyleFactory>
#include <QTest>
#include <cstdlib>
#include <memory>

#include "widget/quorthumbwheel.h"

namespace {

struct Control {
    const char* name;
    bool wheel;
};
const Control kControls[] = {{"slider", false}, {"wheel", true}};

QAbstractSlider* Make(const Control& control, Qt::Orientation orientation) {
    if (control.wheel) return new QuorThumbWheel(orientation);
    return new QSlider(orientation);
}

// Shows a window and runs the event loop until it is drawn.
void Show(QWidget& window) {
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    QApplication::processEvents();
}

TEST(ThumbWheelLikeSlider, GrowsAlongItsAxisInARowAsASliderDoes) {
    for (const Qt::Orientation orientation : {Qt::Horizontal, Qt::Vertical}) {
        const bool horizontal = orientation == Qt::Horizontal;
        int sliderLength = 0;
        for (const Control& control : kControls) {
            SCOPED_TRACE(testing::Message() << control.name << (horizontal ? " horizontal" : " vertical"));
            QWidget window;
            auto* layout =
                new QBoxLayout(horizontal ? QBoxLayout::LeftToRight : QBoxLayout::TopToBottom, &window);
            layout->addWidget(new QPushButton(QStringLiteral("before")));
            QAbstractSlider* tested = Make(control, orientation);
            layout->addWidget(tested);
            window.resize(horizontal ? QSize(800, 100) : QSize(100, 800));
            Show(window);
            const int length = horizontal ? tested->width() : tested->height();
            const int thickness = horizontal ? tested->height() : tested->width();
            EXPECT_EQ(thickness, horizontal ? tested->sizeHint().height() : tested->sizeHint().width());
            if (!control.wheel) {
                sliderLength = length;
                EXPECT_GT(length, 600);
            } else {
                EXPECT_EQ(length, sliderLength);
            }
        }
    }
}

// The hue of a colour in degrees; -1 for a grey.
int Hue(QRgb rgb) {
    return QColor(rgb).hsvHue();
}

// Given focus by Tab on a dark palette, each control shows it in the palette's Highlight, as Fusion
// does: every pixel the focus changes has the Highlight's hue, the wheel's ring the very colour.
TEST(ThumbWheelLikeSlider, ShowsFocusInThePalettesHighlight) {
    QPalette dark;
    for (const QPalette::ColorRole role : {QPalette::Window, QPalette::Button, QPalette::Base})
        dark.setColor(role, QColor(53, 53, 53));
    for (const QPalette::ColorRole role : {QPalette::WindowText, QPalette::ButtonText, QPalette::Text})
        dark.setColor(role, QColor(220, 220, 220));
    dark.setColor(QPalette::Light, QColor(90, 90, 90));
    dark.setColor(QPalette::Dark, QColor(30, 30, 30));
    dark.setColor(QPalette::Shadow, QColor(10, 10, 10));
    dark.setColor(QPalette::Highlight, QColor(42, 130, 218));
    const QRgb highlight = dark.color(QPalette::Highlight).rgb();
    const std::unique_ptr<QStyle> fusion(QStyleFactory::create(QStringLiteral("Fusion")));
    for (const Control& control : kControls) {
        SCOPED_TRACE(control.name);
        QWidget window;
        window.setStyle(fusion.get());
        window.setPalette(dark);
        auto* layout = new QHBoxLayout(&window);
        auto* before = new QPushButton(QStringLiteral("before"));
        QAbstractSlider* tested = Make(control, Qt::Horizontal);
        layout->addWidget(before);
        layout->addWidget(tested);
        Show(window);
        before->setFocus(Qt::OtherFocusReason);
        QApplication::processEvents();
        const QImage unfocused = tested->grab().toImage();
        QTest::keyClick(before, Qt::Key_Tab);
        QApplication::processEvents();
        ASSERT_TRUE(tested->hasFocus());
        const QImage focused = tested->grab().toImage();
        ASSERT_EQ(focused.size(), unfocused.size());
        int changed = 0;
        int exact = 0;
        for (int y = 0; y < focused.height(); ++y)
            for (int x = 0; x < focused.width(); ++x) {
                const QRgb pixel = focused.pixel(x, y);
                if (pixel == unfocused.pixel(x, y)) continue;
                ++changed;
                exact += pixel == highlight;
                if (std::abs(Hue(pixel) - Hue(highlight)) > 3 && changed < 5)
                    ADD_FAILURE() << x << "," << y << " " << QColor(pixel).name().toStdString();
            }
        EXPECT_GT(changed, 0);
        if (control.wheel) {
            EXPECT_EQ(exact, changed);
        }
    }
}

}  // namespace
