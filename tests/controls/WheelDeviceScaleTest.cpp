// SPDX-FileCopyrightText: 2026 the cats eye demonstrator authors
// SPDX-License-Identifier: MIT

// The wheel under Qt's high-DPI scaling. CTest runs this program once for each QT_SCALE_FACTOR in
// the table below; each run checks the face the screen shows against the face drawn at the scaled
// lengths.
#include <private/qhighdpiscaling_p.h>
#include <qpa/qplatformbackingstore.h>
#include <qpa/qwindowsysteminterface.h>
#include <QBackingStore>
#include <QSignalSpy>
#include <QtGlobal>
#include <algorithm>
#include <cmath>
#include <ostream>

#include "platform/glue/Image.h"
#include "platform/pixels/Canvas.h"
#include "platform/pixels/DeviceLength.h"
#include "tests/controls/WheelHarness.h"
#include "tests/core/WheelFaceByCanvas.h"
#include "tests/support/ScreenProbe.h"

using namespace ClassLib;
using namespace WheelColours;

namespace {

// A vertical wheel of 30 × 120 with a bevel of 2, ribs 5 wide and 5 apart, and focus lines of 1,
// in device pixels.
struct ScaleCase {
    double factor;
    int width;
    int height;
    int borderwidth;
    int notchwidth;
    int notchSpacing;
    int focusLine;
};
constexpr ScaleCase kScales[] = {
    {1.0, 30, 120, 2, 5, 5, 1},
    {1.25, 38, 150, 3, 6, 6, 1},  // 37.5 and 2.5 round up, 6.25 and 1.25 down
    {1.5, 45, 180, 3, 8, 8, 2},   // 7.5 and 1.5 round up
    {2.0, 60, 240, 4, 10, 10, 2},
};

double ScaleFactor() {
    bool ok = false;
    const double factor = qEnvironmentVariable("QT_SCALE_FACTOR").toDouble(&ok);
    return ok ? factor : 1.0;
}

const ScaleCase* ScaleCaseFor(double factor) {
    const auto* found = std::find_if(std::begin(kScales), std::end(kScales),
                                     [factor](const ScaleCase& c) { return c.factor == factor; });
    return found == std::end(kScales) ? nullptr : found;
}

// The window's pixels at device resolution, as the platform shows them. The offscreen platform's
// grabWindow cuts a rectangle of the window's logical size from them, so they are read from the
// backing store itself.
QImage Shown(QWidget& window) {
    return window.backingStore()->handle()->toImage();
}

TColor ColorOf(QRgb pixel) {
    return static_cast<TColor>(qRed(pixel)) | static_cast<TColor>(qGreen(pixel)) << 8 |
           static_cast<TColor>(qBlue(pixel)) << 16;
}

// Fails on any pixel that is not one of the face's colours or differs from the expected face.
void ExpectShows(QWidget& window, const TBitmap& expected, bool focused) {
    const QImage shown = Shown(window);
    ASSERT_EQ(shown.size(), QSize(expected.Width(), expected.Height()));
    int mismatched = 0;
    for (int y = 0; y < shown.height(); ++y)
        for (int x = 0; x < shown.width(); ++x) {
            const TColor color = ColorOf(shown.pixel(x, y));
            ASSERT_TRUE(color == kLight || color == kShade || color == kFace || color == kNotch ||
                        (focused && (color == clWhite || color == clBlack)))
                << "pixel " << x << "," << y << " is " << std::hex << color;
            if (color != expected.Pixel(x, y) && ++mismatched <= 5)
                ADD_FAILURE() << "pixel " << x << "," << y << " is " << std::hex << color << ", expected "
                              << expected.Pixel(x, y);
        }
    EXPECT_EQ(mismatched, 0);
}

class WheelAtScale : public WheelTest {
  protected:
    void SetUp() override {
        scale = ScaleCaseFor(ScaleFactor());
        ASSERT_NE(scale, nullptr) << "no case for QT_SCALE_FACTOR " << ScaleFactor();
        wheel->SetBounds(0, 0, 30, 120);
        wheel->setBordercolor1(kLight);
        wheel->setBordercolor2(kShade);
        wheel->setBGcolor(kFace);
        wheel->setNotchColor(kNotch);
        wheel->setMaximum(100);
        wheel->setPixelratio(4);
        pointer = QPoint(15, 15);
    }
    // The ribs' offset in logical pixels, as the wheel counts it for its orientation.
    std::int32_t Offset() const {
        const std::int32_t pos = Inspect::PixelPos(*wheel);
        return wheel->orientation() == TQuorRotationBtn::orVertical ? pos : Inspect::PixelMax(*wheel) - pos;
    }
    const ScaleCase* scale = nullptr;
};

struct FaceCase {
    const char* name;
    TQuorRotationBtn::Torientation orientation;
    int travel;  // forward drag, in logical pixels
    bool focused;
};

void PrintTo(const FaceCase& tested, std::ostream* out) {
    *out << tested.name;
}

class WheelDeviceScaleTest : public WheelAtScale, public ::testing::WithParamInterface<FaceCase> {};

TEST_P(WheelDeviceScaleTest, ScreenShowsTheFaceComposedAtScaledLengths) {
    const FaceCase& tested = GetParam();
    wheel->setOrientation(tested.orientation);
    const bool vertical = tested.orientation == TQuorRotationBtn::orVertical;
    host.resize(wheel->size());
    ASSERT_TRUE(ShowAndSettle(host));
    ASSERT_EQ(wheel->devicePixelRatioF(), scale->factor);

    if (tested.focused)
        wheel->setFocus();
    else
        wheel->clearFocus();
    QApplication::processEvents();
    // Each pixel of travel is painted once, and what reaches the screen is the last painting.
    QSignalSpy paints(wheel, &TQuorRotationBtn::onButtonPaint);
    Press();
    Turn(tested.travel);
    Release();
    QApplication::processEvents();
    EXPECT_EQ(paints.count(), tested.travel);
    ASSERT_EQ(Inspect::PixelPos(*wheel), tested.travel);

    TBitmap expected;
    DrawWheelFaceByCanvas(
        expected, {vertical ? scale->width : scale->height, vertical ? scale->height : scale->width, vertical,
                   kFace, kLight, kShade, kNotch, scale->borderwidth, scale->notchwidth, scale->notchSpacing,
                   DeviceLength(Offset(), scale->factor), tested.focused ? scale->focusLine : 0});
    ExpectShows(host, expected, tested.focused);
}

// Sets a screen's scale factor as a platform would change it. From Qt 6.6 a window keeps its
// ratio until the platform reports that it changed.
void SetScreenFactor(QScreen* screen, QWindow* window, double factor) {
    QHighDpiScaling::setScreenFactor(screen, factor);
#if QT_VERSION >= QT_VERSION_CHECK(6, 6, 0)
    QWindowSystemInterface::handleWindowDevicePixelRatioChanged<QWindowSystemInterface::SynchronousDelivery>(
        window);
#else
    Q_UNUSED(window);
#endif
}

// A screen whose scale changes under a shown window: the wheel is composed again at the new ratio.
TEST_F(WheelAtScale, FollowsAChangeOfItsScreensScale) {
    // Without a scale factor at start the offscreen platform keeps a shown window's backing store at
    // its first size when a screen's factor is set, so there is no screen to read.
    if (scale->factor == 1.0) GTEST_SKIP() << "needs a QT_SCALE_FACTOR other than 1";
    host.resize(wheel->size());
    ASSERT_TRUE(ShowAndSettle(host));
    wheel->clearFocus();
    Press();
    Turn(9);
    Release();
    QScreen* screen = host.screen();
    QWindow* window = host.windowHandle();
    SetScreenFactor(screen, window, 2);
    struct Restore {
        QScreen* screen;
        QWindow* window;
        ~Restore() {
            SetScreenFactor(screen, window, 1);
            QApplication::processEvents();
        }
    } restore{screen, window};
    QApplication::processEvents();
    const double ratio = wheel->devicePixelRatioF();
    ASSERT_EQ(ratio, scale->factor * 2);

    auto device = [ratio](int length) { return DeviceLength(length, ratio); };
    TBitmap expected;
    DrawWheelFaceByCanvas(expected, {device(30), device(120), true, kFace, kLight, kShade, kNotch, device(2),
                                     device(5), device(5), device(Offset()), 0});
    ExpectShows(host, expected, false);
}

INSTANTIATE_TEST_SUITE_P(
    Faces, WheelDeviceScaleTest,
    ::testing::Values(FaceCase{"VerticalAtRest", TQuorRotationBtn::orVertical, 0, false},
                      FaceCase{"VerticalDragged", TQuorRotationBtn::orVertical, 13, false},
                      FaceCase{"HorizontalAtRest", TQuorRotationBtn::orHorizontal, 0, false},
                      FaceCase{"HorizontalDragged", TQuorRotationBtn::orHorizontal, 13, false},
                      FaceCase{"HorizontalDraggedWithFocus", TQuorRotationBtn::orHorizontal, 7, true}),
    [](const auto& face) { return std::string(face.param.name); });

// An image keeps its picture at its own pixels, which Qt scales with the window.
TEST(ImageDeviceScale, PictureStaysAtTheImagesPixelsAndFillsItsPlace) {
    const double factor = ScaleFactor();
    TImage image;
    image.SetBounds(0, 0, 30, 20);
    TCanvas& canvas = image.Canvas();
    canvas.Brush = TBrush{clRed, bsSolid};
    canvas.FillRect(Rect(0, 0, 30, 20));
    ASSERT_TRUE(ShowAndSettle(image));
    ASSERT_EQ(image.Picture()->Width(), 30);
    ASSERT_EQ(image.Picture()->Height(), 20);

    const QImage shown = Shown(image);
    ASSERT_EQ(shown.size(), QSize(DeviceLength(30, factor), DeviceLength(20, factor)));
    for (int y = 0; y < shown.height(); ++y)
        for (int x = 0; x < shown.width(); ++x) ASSERT_EQ(ColorOf(shown.pixel(x, y)), clRed) << x << "," << y;
}

}  // namespace
