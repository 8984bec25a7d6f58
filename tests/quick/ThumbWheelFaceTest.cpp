// SPDX-FileCopyrightText: 2026 the cats eye demonstrator authors
// SPDX-License-Identifier: MIT

// The ThumbWheel's pixels in a rendered window equal the widget wheel's face for the same settings,
// focus ring included.
// CTest runs this program with the software scene graph and with OpenGL, each at QT_SCALE_FACTOR 1
// and 2; CATSEYE_GRAPHICS_API names the scene graph the run must have.
#include <gtest/gtest.h>

#include <QImage>
#include <QQuickWindow>
#include <QSGRendererInterface>
#include <QWidget>

#include "tests/quick/QuickScene.h"
#include "widget/quorthumbwheel.h"

namespace {

// One wheel described twice: `qml` sets up the ThumbWheel, and the fields from `orientation` on
// set up the widget in WidgetFace. Neither is derived from the other, so a setting changed in one
// has to be changed in the other. Where `qml` leaves a setting out, the field has to hold the
// value the control starts with: the first case names only its value, yet gives 10, 2, 5 and 5 to
// the widget.
struct Case {
    const char* name;
    QByteArray qml;
    QSize size;
    Qt::Orientation orientation;
    int value, pixelsPerStep, border, notch, spacing;
    // // True makes WidgetFace set its four fixed colours, which repeat those in the "own look"
    // case's `qml`; a case with other colours needs more than this flag.
    bool colours;
    // Given the keyboard's focus, each shows its ring in the palette's highlight.
    bool focused = false;
};

const Case kCases[] = {
    {"vertical, palette colours", "value: 37", {30, 120}, Qt::Vertical, 37, 10, 2, 5, 5, false},
    {"horizontal, own look",
     "orientation: Qt.Horizontal; value: 9; pixelsPerStep: 7; borderWidth: 3; notchWidth: 4; notchSpacing: 6;"
     "backgroundColor: '#336699'; bevelTopLeftColor: '#eeeeee'; bevelBottomRightColor: '#101010';"
     "notchColor: '#ffcc00'",
     {150, 24},
     Qt::Horizontal,
     9,
     7,
     3,
     4,
     6,
     true},
    {"vertical, thin ribs at an odd offset",
     "value: 13; pixelsPerStep: 3; notchWidth: 1; notchSpacing: 2",
     {41, 97},
     Qt::Vertical,
     13,
     3,
     2,
     1,
     2,
     false},
    {"vertical focused", "value: 50", {30, 120}, Qt::Vertical, 50, 10, 2, 5, 5, false, true},
    {"horizontal focused, wide bevel",
     "orientation: Qt.Horizontal; value: 71; borderWidth: 4",
     {120, 30},
     Qt::Horizontal,
     71,
     10,
     4,
     5,
     5,
     false,
     true},
};

QImage WidgetFace(const Case& c) {
    QWidget host;
    auto* wheel = new QuorThumbWheel(c.orientation, &host);
    // // No case's `qml` sets a range, so this one has to match the range the control starts with,
    // or the ribs would be compared at different places.
    wheel->setRange(0, 100);
    wheel->setValue(c.value);
    wheel->setPixelsPerStep(c.pixelsPerStep);
    wheel->setBorderWidth(c.border);
    wheel->setNotchWidth(c.notch);
    wheel->setNotchSpacing(c.spacing);
    if (c.colours) {
        wheel->setBackgroundColor(QColor("#336699"));
        wheel->setBevelTopLeftColor(QColor("#eeeeee"));
        wheel->setBevelBottomRightColor(QColor("#101010"));
        wheel->setNotchColor(QColor("#ffcc00"));
    }
    wheel->setGeometry(QRect(QPoint(), c.size));
    host.resize(c.size);
    // // An unfocused case never shows its host: grab() renders a hidden widget too.
    if (c.focused) {
        // Only the active window's widget has the focus.
        host.show();
        host.activateWindow();
        if (!QTest::qWaitForWindowActive(&host))
            ADD_FAILURE() << c.name << ": the widget's window is not active";
        wheel->setFocus(Qt::TabFocusReason);
        if (!wheel->hasFocus()) ADD_FAILURE() << c.name << ": the widget wheel has no focus";
    }
    // // RGB32 on both sides keeps a difference in alpha or storage format from counting as a
    // difference in pixels.
    return wheel->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

TEST(ThumbWheelFaceTest, TheRenderedItemShowsTheWidgetsFace) {
    for (const Case& c : kCases) {
        const QImage expected = WidgetFace(c);
        // // With no margin the window is just the control, so a pixel of the grabbed window and
        // the widget's pixel at the same x and y belong together.
        QuickScene scene(c.qml, c.size);
        scene.window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&scene.window));
        if (c.focused) {
            scene.window.requestActivate();
            ASSERT_TRUE(QTest::qWaitForWindowActive(&scene.window)) << c.name;
            // // The Tab reason matters: visualFocus, and with it the ring, needs focus that came
            // from the keyboard, which forceActiveFocus() without a reason does not give.
            scene.control->forceActiveFocus(Qt::TabFocusReason);
            ASSERT_TRUE(scene.control->property("visualFocus").toBool()) << c.name;
        }
        // // Unset or holding any other name, the variable leaves the scene graph unchecked and
        // the pixels are still compared.
        const QByteArray api = qgetenv("CATSEYE_GRAPHICS_API");
        const auto graphics = scene.window.rendererInterface()->graphicsApi();
        if (api == "software") {
            EXPECT_EQ(graphics, QSGRendererInterface::Software);
        } else if (api == "opengl") {
            EXPECT_EQ(graphics, QSGRendererInterface::OpenGL);
        }

        const QImage grabbed = scene.window.grabWindow().convertToFormat(QImage::Format_RGB32);
        const double ratio = scene.window.effectiveDevicePixelRatio();
        // // Both images are in device pixels: a 30 by 120 case at ratio 2 has to give 60 by 240.
        // The loop below reads both images at the same coordinates, so unequal sizes have to end
        // the test here.
        ASSERT_EQ(grabbed.size(), c.size * ratio) << c.name;
        ASSERT_EQ(expected.size(), grabbed.size()) << c.name;
        // // Counts every differing pixel but reports the first five, so a face that is wrong all
        // over does not flood the log.
        int differing = 0;
        for (int y = 0; y < grabbed.height(); ++y)
            for (int x = 0; x < grabbed.width(); ++x)
                if (grabbed.pixel(x, y) != expected.pixel(x, y) && differing++ < 5) {
                    ADD_FAILURE() << c.name << ": pixel " << x << "," << y << " is " << std::hex
                                  << grabbed.pixel(x, y) << ", the widget's " << expected.pixel(x, y);
                }
        EXPECT_EQ(differing, 0) << c.name << " at ratio " << ratio;
    }
}

}  // namespace
