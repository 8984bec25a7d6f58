// SPDX-FileCopyrightText: 2026 the cats eye demonstrator authors
// SPDX-License-Identifier: MIT

// QuorThumbWheel's face is the class-library wheel's: for the same size, bevel, ribs, colours and
// offset the screen shows the same pixels, at whatever QT_SCALE_FACTOR CTest runs this program. Only
// the focus ring differs: the new wheel's is in its palette's Highlight colour.
#include <qpa/qplatformbackingstore.h>
#include <QBackingStore>
#include <QPalette>
#include <QStyleFactory>

#include "platform/pixels/DeviceLength.h"
#include "tests/controls/WheelHarness.h"
#include "tests/support/ScreenProbe.h"
#include "tests/widget/SliderLog.h"
#include "widget/quorthumbwheel.h"

using namespace ClassLib;
using namespace WheelColours;

namespace {

QColor QColorOf(TColor color) {
    return QColor(GetRValue(color), GetGValue(color), GetBValue(color));
}

// The window's pixels at device resolution, as the platform shows them now. Qt 6.8 and later can
// hand out the very pixels that later paints draw on, and a window is read before the other's focus
// takes its own away, so the test keeps a copy.
QImage Shown(QWidget& window) {
    return window.backingStore()->handle()->toImage().copy();
}

int Count(const QImage& image, const QColor& color) {
    int found = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) found += image.pixelColor(x, y).rgb() == color.rgb();
    return found;
}

struct FaceCase {
    const char* name;
    bool vertical;
    int borderwidth;
    int notchwidth;
    int notchSpacing;
    int maximum;
    int pixels;  // per step
    int value;
    int drag;  // forward travel by the pointer, in logical pixels, held at the end
    bool focused;
};

const FaceCase kFaceCases[] = {
    {"vertical at rest", true, 2, 5, 5, 10, 10, 0, 0, false},
    {"vertical on a value", true, 2, 5, 5, 10, 10, 3, 0, false},
    {"vertical mid-drag", true, 3, 2, 6, 50, 4, 7, 6, false},
    {"horizontal on a value", false, 2, 5, 5, 20, 4, 7, 0, false},
    {"horizontal mid-drag", false, 1, 4, 3, 20, 7, 2, 9, false},
    {"horizontal focused", false, 2, 5, 5, 20, 4, 5, 0, true},
    {"vertical focused at the end", true, 4, 3, 3, 9, 5, 9, 0, true},
};

struct Both {
    QWidget classHost;
    QWidget widgetHost;
    TQuorRotationBtn* classWheel = new TQuorRotationBtn(&classHost);
    QuorThumbWheel* wheel = new QuorThumbWheel(&widgetHost);

    explicit Both(const FaceCase& c) {
        const QSize size = c.vertical ? QSize(30, 120) : QSize(120, 30);
        classWheel->setOrientation(c.vertical ? TQuorRotationBtn::orVertical
                                              : TQuorRotationBtn::orHorizontal);
        classWheel->resize(size);
        classWheel->setBordercolor1(kLight);
        classWheel->setBordercolor2(kShade);
        classWheel->setBGcolor(kFace);
        classWheel->setNotchColor(kNotch);
        classWheel->setBorderwidth(static_cast<quint8>(c.borderwidth));
        classWheel->setNotchwidth(static_cast<quint8>(c.notchwidth));
        classWheel->setNotchSpacing(static_cast<quint8>(c.notchSpacing));
        classWheel->setMaximum(static_cast<quint8>(c.maximum));
        classWheel->setPixelratio(static_cast<quint8>(c.pixels));
        classWheel->setPosition(static_cast<quint8>(c.value));

        wheel->setOrientation(c.vertical ? Qt::Vertical : Qt::Horizontal);
        wheel->resize(size);
        wheel->setBevelTopLeftColor(QColorOf(kLight));
        wheel->setBevelBottomRightColor(QColorOf(kShade));
        wheel->setBackgroundColor(QColorOf(kFace));
        wheel->setNotchColor(QColorOf(kNotch));
        wheel->setBorderWidth(c.borderwidth);
        wheel->setNotchWidth(c.notchwidth);
        wheel->setNotchSpacing(c.notchSpacing);
        wheel->setRange(0, c.maximum);
        wheel->setPixelsPerStep(c.pixels);
        wheel->setValue(c.value);
        classHost.resize(size);
        widgetHost.resize(size);
    }

    // Holds each wheel mid-drag, the pointer still pressed.
    void Drag(int pixels) {
        const QPoint from(15, 15);
        const QPoint to = classWheel->orientation() == TQuorRotationBtn::orVertical
                              ? from - QPoint(0, pixels)
                              : from + QPoint(pixels, 0);
        for (QWidget* each : {static_cast<QWidget*>(classWheel), static_cast<QWidget*>(wheel)}) {
            SendMouse(*each, QEvent::MouseButtonPress, from, Qt::LeftButton, Qt::LeftButton);
            SendMouse(*each, QEvent::MouseMove, to, Qt::NoButton, Qt::LeftButton);
        }
    }
};

TEST(ThumbWheelFace, EqualsTheClassLibraryWheelsPixelForPixel) {
    for (const FaceCase& c : kFaceCases) {
        SCOPED_TRACE(c.name);
        Both both(c);
        ASSERT_TRUE(ShowAndSettle(both.classHost));
        ASSERT_TRUE(ShowAndSettle(both.widgetHost));
        if (c.drag != 0) both.Drag(c.drag);
        // A click gives the new wheel focus, as it gives a QSlider, but not the class-library wheel.
        both.classWheel->clearFocus();
        both.wheel->clearFocus();
        // Each window is read while it is the active one, so that only its wheel can have focus.
        auto shown = [&](QWidget& host, QWidget& wheel) {
            if (c.focused) {
                host.activateWindow();
                EXPECT_TRUE(QTest::qWaitForWindowActive(&host));
                EXPECT_TRUE(ChangeAndWaitForPaint(wheel, [&] { wheel.setFocus(Qt::TabFocusReason); }));
            }
            QApplication::processEvents();
            return Shown(host);
        };
        const QImage classFace = shown(both.classHost, *both.classWheel);
        const QImage face = shown(both.widgetHost, *both.wheel);
        EXPECT_EQ(both.wheel->hasFocus(), c.focused);
        ASSERT_EQ(face.size(), classFace.size());
        const double ratio = both.wheel->devicePixelRatioF();
        ASSERT_EQ(face.size(),
                  QSize(DeviceLength(both.wheel->width(), ratio), DeviceLength(both.wheel->height(), ratio)));
        // None of the wheels' own colours is white or black, so those pixels are the class-library
        // wheel's ring.
        const QRgb highlight = both.wheel->palette().color(QPalette::Highlight).rgb();
        auto expected = [&](int x, int y) {
            const QRgb pixel = classFace.pixel(x, y);
            return pixel == qRgb(255, 255, 255) || pixel == qRgb(0, 0, 0) ? highlight : pixel;
        };
        int mismatched = 0;
        for (int y = 0; y < face.height(); ++y)
            for (int x = 0; x < face.width(); ++x)
                if (face.pixel(x, y) != expected(x, y) && ++mismatched <= 5)
                    ADD_FAILURE() << "pixel " << x << "," << y;
        EXPECT_EQ(mismatched, 0);
        EXPECT_EQ(Count(face, QColor(highlight)) > 0, c.focused);
        // Two faces that showed no ribs would be equal for nothing.
        EXPECT_GT(Count(face, QColorOf(kNotch)), 0);
    }
}

// The colours follow the palette until the program sets one, and again once it is reset; the face
// is painted again at each change.
TEST(ThumbWheelFace, ColoursFollowThePaletteUntilSet) {
    QWidget host;
    auto* wheel = new QuorThumbWheel(&host);
    host.resize(wheel->sizeHint());
    wheel->resize(wheel->sizeHint());
    ASSERT_TRUE(ShowAndSettle(host));
    const QPalette standard = wheel->palette();
    EXPECT_EQ(wheel->backgroundColor(), standard.color(QPalette::Button));
    EXPECT_EQ(wheel->notchColor(), standard.color(QPalette::ButtonText));
    EXPECT_EQ(wheel->bevelTopLeftColor(), standard.color(QPalette::Shadow));
    EXPECT_EQ(wheel->bevelBottomRightColor(), standard.color(QPalette::Dark));

    const QColor first(10, 200, 30);
    const QColor second(220, 20, 40);
    const QColor own(30, 40, 250);
    const QColor ribs(250, 250, 0);
    QPalette palette = standard;
    palette.setColor(QPalette::Button, first);
    palette.setColor(QPalette::ButtonText, ribs);
    wheel->setPalette(palette);
    QApplication::processEvents();
    EXPECT_GT(Count(Shown(host), first), 0);
    EXPECT_GT(Count(Shown(host), ribs), 0);

    wheel->setBackgroundColor(own);
    QApplication::processEvents();
    EXPECT_EQ(Count(Shown(host), first), 0);
    EXPECT_GT(Count(Shown(host), own), 0);

    palette.setColor(QPalette::Button, second);
    host.setPalette(palette);
    wheel->setPalette(palette);
    QApplication::processEvents();
    EXPECT_EQ(wheel->backgroundColor(), own);
    EXPECT_EQ(Count(Shown(host), second), 0);

    wheel->resetBackgroundColor();
    QApplication::processEvents();
    EXPECT_EQ(wheel->backgroundColor(), second);
    EXPECT_GT(Count(Shown(host), second), 0);
    EXPECT_EQ(Count(Shown(host), own), 0);
}

}  // namespace
