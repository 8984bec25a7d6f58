// SPDX-FileCopyrightText: 2026 the cats eye demonstrator authors
// SPDX-License-Identifier: MIT

// A QuorThumbWheel meets a layout, a palette and a style sheet as a QSlider does: each case sets up a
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

// A style sheet's margin shows what lies behind, its border and its background (in the padding) are
// drawn, and the wheel's face fills what is left, as it fills a wheel of that size and palette (the
// style sheet's background is the face's colour too).
TEST(ThumbWheelLikeSlider, StyleSheetBoxHoldsTheFace) {
    constexpr int kMargin = 2;
    constexpr int kBorder = 3;
    constexpr int kPadding = 4;
    constexpr int kInset = kMargin + kBorder + kPadding;
    const QColor border(200, 0, 0);
    const QColor background(0, 0, 200);
    const QString sheet =
        QStringLiteral("border: %1px solid %2; margin: %3px; padding: %4px; background: %5;")
            .arg(kBorder)
            .arg(border.name())
            .arg(kMargin)
            .arg(kPadding)
            .arg(background.name());
    const QSize size(200, 40);
    for (const Control& control : kControls) {
        SCOPED_TRACE(control.name);
        QWidget host;
        host.resize(size);
        QAbstractSlider* tested = Make(control, Qt::Horizontal);
        tested->setParent(&host);
        tested->setGeometry(QRect(QPoint(), size));
        tested->setStyleSheet(sheet);
        Show(host);
        const QImage shown = host.grab().toImage();
        const QColor behind = host.palette().color(QPalette::Window);
        const int middle = size.width() / 2;
        EXPECT_EQ(shown.pixelColor(middle, kMargin - 1), behind);
        EXPECT_EQ(shown.pixelColor(middle, kMargin), border);
        EXPECT_EQ(shown.pixelColor(kMargin + kBorder - 1, kMargin + kBorder + 1), border);
        EXPECT_EQ(shown.pixelColor(middle, kMargin + kBorder), background);
        EXPECT_EQ(shown.pixelColor(size.width() - kMargin - kBorder - 1, kMargin + kBorder + 1), background);
        if (!control.wheel) continue;

        auto* wheel = static_cast<QuorThumbWheel*>(tested);
        EXPECT_EQ(wheel->sizeHint(), QSize(120, 30) + QSize(2 * kInset, 2 * kInset));
        QWidget plainHost;
        auto* plain = new QuorThumbWheel(Qt::Horizontal, &plainHost);
        plain->setPalette(wheel->palette());
        const QRect faceRect = QRect(QPoint(), size).adjusted(kInset, kInset, -kInset, -kInset);
        plain->setGeometry(QRect(QPoint(), faceRect.size()));
        plainHost.resize(faceRect.size());
        Show(plainHost);
        const QImage face = plain->grab().toImage();
        int mismatched = 0;
        for (int y = 0; y < face.height(); ++y)
            for (int x = 0; x < face.width(); ++x)
                if (shown.pixel(faceRect.topLeft() + QPoint(x, y)) != face.pixel(x, y) && ++mismatched <= 5)
                    ADD_FAILURE() << "pixel " << x << "," << y;
        EXPECT_EQ(mismatched, 0);
    }
}

}  // namespace
