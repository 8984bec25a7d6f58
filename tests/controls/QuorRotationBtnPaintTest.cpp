// SPDX-FileCopyrightText: 2026 the cats eye demonstrator authors
// SPDX-License-Identifier: MIT

#include <QExposeEvent>
#include <QImage>
#include <QSignalSpy>
#include <functional>
#include <utility>
#include <vector>

#include "platform/core/WheelArcs.h"
#include "tests/controls/WheelHarness.h"
#include "tests/support/ScreenProbe.h"

using namespace ClassLib;
using namespace WheelColours;

namespace {

// The rows (vertical) or columns (horizontal) inside the bevel that carry a rib; fails on any
// line that is only partly a rib.
std::set<int> RibLines(const TBitmap& face, TQuorRotationBtn::Torientation orientation, int bw) {
    // The bevel of bw pixels is skipped on all four sides, so its colours cannot be taken for part
    // of a rib. Callers pass the border width the wheel has at that moment.
    std::set<int> ribs;
    const bool vertical = orientation == TQuorRotationBtn::orVertical;
    const int lines = vertical ? face.Height() : face.Width();
    const int span = vertical ? face.Width() : face.Height();
    for (int line = bw; line < lines - bw; ++line) {
        int notched = 0;
        for (int along = bw; along < span - bw; ++along)
            notched += (vertical ? face.Pixel(along, line) : face.Pixel(line, along)) == kNotch;
        // A rib must cover the whole inner span: with a width of 30 and a bevel of 2, a row counts
        // 0 or 26 notch pixels. A partly ribbed line is reported but still goes into the set.
        EXPECT_TRUE(notched == 0 || notched == span - 2 * bw) << "line " << line << " partly ribbed";
        if (notched != 0) ribs.insert(line);
    }
    return ribs;
}

class WheelFaceTest : public WheelTest {
  protected:
    void SetUp() override {
        ApplyWindowLayout(TQuorRotationBtn::orVertical);
        // Bevel, shade and ribs get known colours of their own, so that the tests can tell from a
        // pixel's colour which part of the wheel drew it.
        wheel->setBordercolor1(kLight);
        wheel->setBordercolor2(kShade);
        wheel->setNotchColor(kNotch);
    }
    // Refers to the wheel's current bitmap, not a copy. Call it again after a change that may
    // reallocate the face.
    const TBitmap& Face() const { return *Inspect::Bitmap(*wheel); }
};

TEST_F(WheelFaceTest, BevelRingsAreLitFromTheTopLeftAroundTheBackground) {
    // With no notch width there are no ribs, so the inside can be checked as one plain colour.
    wheel->setNotchwidth(0);
    const TBitmap& face = Face();
    const int w = face.Width();
    const int h = face.Height();
    // The top and bottom lines own the corners: the top right one is light and the bottom left one
    // shaded. The sides therefore start at i + 1 and end at h - 2 - i.
    for (int i = 0; i < 2; ++i) {
        for (int x = i; x <= w - 1 - i; ++x) {
            EXPECT_EQ(face.Pixel(x, i), kLight) << "top of ring " << i << " at x " << x;
            EXPECT_EQ(face.Pixel(x, h - 1 - i), kShade) << "bottom of ring " << i << " at x " << x;
        }
        for (int y = i + 1; y <= h - 2 - i; ++y) {
            EXPECT_EQ(face.Pixel(i, y), kLight) << "left of ring " << i << " at y " << y;
            EXPECT_EQ(face.Pixel(w - 1 - i, y), kShade) << "right of ring " << i << " at y " << y;
        }
    }
    for (int y = 2; y < h - 2; ++y)
        for (int x = 2; x < w - 2; ++x) ASSERT_EQ(face.Pixel(x, y), kFace) << x << "," << y;
}

TEST_F(WheelFaceTest, WithoutBorderRibsRunEdgeToEdge) {
    wheel->setBorderwidth(0);
    const std::set<int> ribs = RibLines(Face(), TQuorRotationBtn::orVertical, 0);
    // Row 0 has to be a rib for the edge check to mean anything; with the usual bevel it would be
    // covered.
    ASSERT_TRUE(ribs.count(0));
    for (int x = 0; x < 30; ++x) EXPECT_EQ(Face().Pixel(x, 0), kNotch);
}

struct RibCase {
    const char* name;
    TQuorRotationBtn::Torientation orientation;
    // Pixels of drag, counted from offset 0.
    int travel;
    const char* lines;
};

void PrintTo(const RibCase& tested, std::ostream* out) {
    *out << tested.name;
}

class WheelRibTest : public WheelFaceTest, public ::testing::WithParamInterface<RibCase> {};

TEST_P(WheelRibTest, RibsSitWhereTheSurfaceArcsPutThem) {
    wheel->setOrientation(GetParam().orientation);
    Press();
    Turn(GetParam().travel);
    EXPECT_EQ(Inspect::PixelPos(*wheel), GetParam().travel);
    // The 2 is the border width, which these cases leave as the layout set it.
    EXPECT_EQ(RibLines(Face(), GetParam().orientation, 2), Numbers(GetParam().lines));
}

// Ribs look up to 5 rows deep near the middle and shrink to 1 at the edges, as on a round surface
// seen from the front. The horizontal wheel at 403 shares this list because its offset is counted
// back from the far end.
constexpr const char* kVerticalAtZero =
    "2 4-5 9-11 15-18 23-26 32-36 42-45 51-55 61-65 71-74 80-82 87-89 93-94 97";

// One pixel of travel moves the ribs in opposite directions: the vertical one at 9-11 goes up to
// 8-10, while the horizontal one at 7-9 goes right to 8-10.
INSTANTIATE_TEST_SUITE_P(
    WindowWheel, WheelRibTest,
    ::testing::Values(RibCase{"vertical_at_0", TQuorRotationBtn::orVertical, 0, kVerticalAtZero},
                      RibCase{"vertical_at_1", TQuorRotationBtn::orVertical, 1,
                              "4-5 8-10 15-17 22-25 31-35 41-44 50-54 60-64 70-73 79-82 86-89 93-94 97"},
                      RibCase{"horizontal_at_0", TQuorRotationBtn::orHorizontal, 0,
                              "3-4 7-9 13-16 21-24 29-33 39-42 48-52 58-62 68-72 77-80 85-87 91-93 96-97"},
                      RibCase{"horizontal_at_1", TQuorRotationBtn::orHorizontal, 1,
                              "4 8-10 14-17 21-25 30-34 40-43 49-53 59-63 69-73 78-81 86-88 92-94 97"},
                      RibCase{"horizontal_at_403", TQuorRotationBtn::orHorizontal, 403, kVerticalAtZero}),
    [](const ::testing::TestParamInfo<RibCase>& tested) { return tested.param.name; });

TEST(WheelArcTest, CentreRowTakesAQuarterTurn) {
    // A quarter turn on radius 50 is 50 * pi / 2 = 78.54, rounded to 79. The radius is half the
    // wheel's length of 100.
    EXPECT_EQ(WheelArc(50, 50), 79);
    EXPECT_EQ(WheelArc(50, 0), 0);
}

// Offsets below zero (a position set beyond the maximum) and odd notches take the slow path of
// the rib test; every offset must agree with the arcs' definition.
TEST_F(WheelFaceTest, RibsFollowTheArcsAtEveryOffset) {
    wheel->setOrientation(TQuorRotationBtn::orHorizontal);
    wheel->setNotchwidth(3);
    wheel->setNotchSpacing(4);
    for (quint8 position : {0, 1, 37, 100, 150, 255}) {
        wheel->setPosition(position);
        // On a horizontal wheel the offset falls as the position rises, and it goes below zero
        // once the position lies past the maximum.
        const std::int32_t offset = Inspect::PixelMax(*wheel) - Inspect::PixelPos(*wheel);
        // Each period is 3 rib pixels and 4 of gap, hence % 7 < 3. In C++ the remainder of a
        // negative sum is zero or negative, so such a column counts as a rib, and the painted face
        // must do the same.
        std::set<int> expected;
        for (int i = 2; i < 98; ++i)
            if ((WheelArc(50, i) + offset) % 7 < 3) expected.insert(i);
        EXPECT_EQ(RibLines(Face(), TQuorRotationBtn::orHorizontal, 2), expected) << "offset " << offset;
    }
}

// The border rule looks at the width only, so a horizontal wheel may have a border deeper than
// half its height; its ribs then run back up from the border as the line rule paints them.
TEST_F(WheelFaceTest, DeepBorderOnAFlatWheelKeepsTheLineRule) {
    wheel->setOrientation(TQuorRotationBtn::orHorizontal);
    wheel->setBorderwidth(20);
    // If the wheel had limited the border by its height of 30, the rest would test a different
    // shape.
    ASSERT_EQ(wheel->borderwidth(), 20);
    // The columns of the horizontal wheel at 0, cut to the 60 that a border of 20 leaves: 77-80
    // ends at 79.
    const std::set<int> ribColumns = Numbers("21-24 29-33 39-42 48-52 58-62 68-72 77-79");
    for (int x = 20; x < 80; ++x)
        for (int y = 0; y < 30; ++y) {
            // The lower border begins at 30 - 20 = 10, above the upper one's inner edge at 20. A
            // line drawn from 20 towards 10 without its end point covers rows 11 to 20.
            const bool rib = ribColumns.count(x) && y >= 11 && y <= 20;
            ASSERT_EQ(Face().Pixel(x, y) == kNotch, rib) << x << "," << y;
        }
}

TEST_F(WheelFaceTest, PeriodZeroDrawsNoRibs) {
    wheel->setNotchwidth(0);
    // Width and spacing of 0 make the rib period 0, which must not be used as a divisor. The drag
    // then paints the same settings at another offset.
    wheel->setNotchSpacing(0);
    Press();
    Turn(5);
    EXPECT_TRUE(RibLines(Face(), TQuorRotationBtn::orVertical, 2).empty());
}

TEST_F(WheelFaceTest, OnButtonPaintSeesTheFinishedFaceBeforeItIsShown) {
    host.resize(100, 150);
    host.show();
    int raised = 0;
    QObject::connect(wheel, &TQuorRotationBtn::onButtonPaint, [&](QObject* sender) {
        ++raised;
        EXPECT_EQ(sender, wheel);
        EXPECT_EQ(Face().Pixel(10, 2), kNotch) << "ribs are drawn before the event";
        // The handler draws straight into the live face, so the red pixel reaches the screen only
        // if the copy is made after the event.
        const_cast<TBitmap&>(Face()).SetPixel(10, 50, clRed);
    });
    const QImage shown = wheel->grab().toImage();
    EXPECT_EQ(raised, 1);
    EXPECT_EQ(shown.pixelColor(10, 50), QColor(Qt::red)) << "what the handler drew is copied";
    // The handler leaves this pixel alone, so it shows the notch colour as red, green and blue
    // after the copy to the screen.
    EXPECT_EQ(shown.pixelColor(10, 2), QColor(0x56, 0x34, 0x12));
    wheel->setBGcolor(clSilver);
    // No event loop runs in between: on a shown wheel, setting the colour composes the face within
    // the call.
    EXPECT_EQ(raised, 2);
}

// The wheel on a shown window. The event loop runs before anything is counted, so every paint that a
// change brings about is seen.
class WheelOnScreenTest : public WheelFaceTest {
  protected:
    void SetUp() override {
        WheelFaceTest::SetUp();
        host.resize(120, 150);
        // A fatal failure in SetUp makes GoogleTest skip the test body, so no test runs on a
        // window that did not show.
        ASSERT_TRUE(ShowAndSettle(host));
    }
    using Steps = std::vector<std::pair<const char*, std::function<void()>>>;
};

TEST_F(WheelOnScreenTest, EachChangeComposesTheFaceOnceAndTheScreenShowsIt) {
    // The steps build on each other and their order matters: the press comes after the switch to
    // horizontal, and the last move continues the drag that press began.
    const Steps changes = {
        {"a colour", [&] { wheel->setBGcolor(0x00A0B0C0); }},
        {"the position", [&] { wheel->setPosition(7); }},
        {"the orientation, which resizes the wheel",
         [&] { wheel->setOrientation(TQuorRotationBtn::orHorizontal); }},
        {"a press and a drag move",
         [&] {
             Press();
             Turn(1);
         }},
        {"a drag move that turns no position", [&] { Turn(1); }},
    };
    QSignalSpy paints(wheel, &TQuorRotationBtn::onButtonPaint);
    for (const auto& [name, change] : changes) {
        // Emptied before each step so that its count includes nothing from earlier steps. The
        // events are then processed before counting, which would reveal a second, delayed paint.
        paints.clear();
        change();
        QApplication::processEvents();
        EXPECT_EQ(paints.count(), 1) << name;
        EXPECT_TRUE(ScreenShows(*wheel, Face())) << name;
    }
}

TEST_F(WheelOnScreenTest, WhenTheScreenAsksForTheWheelItIsPainted) {
    const Steps asks = {
        {"shown again",
         [&] {
             host.hide();
             ShowAndSettle(host);
         }},
        {"uncovered",
         [&] {
             // Sent straight to the native window, this stands in for another window moving away,
             // without relying on a window manager.
             QExposeEvent uncovered(QRegion(host.rect()));
             QCoreApplication::sendEvent(host.windowHandle(), &uncovered);
         }},
        {"a repaint asked from outside", [&] { wheel->update(); }},
        {"resized", [&] { wheel->SetBounds(0, 0, 40, 60); }},
    };
    QSignalSpy paints(wheel, &TQuorRotationBtn::onButtonPaint);
    for (const auto& [name, ask] : asks) {
        paints.clear();
        ask();
        QApplication::processEvents();
        // The window system may ask more than once, as X does when it maps a window.
        EXPECT_GE(paints.count(), 1) << name;
        EXPECT_TRUE(ScreenShows(*wheel, Face())) << name;
    }
    // The last step resized the wheel to 40 wide, so the face must have been made anew at that
    // size.
    EXPECT_EQ(Face().Width(), 40);
}

TEST_F(WheelFaceTest, PaintAfterResizeReallocatesTheFace) {
    wheel->SetBounds(0, 0, 40, 60);
    // The wheel is not shown yet, so the face keeps its old size until something asks for a paint,
    // here grab().
    EXPECT_EQ(Face().Width(), 30) << "resizing alone paints nothing";
    host.show();
    wheel->grab();
    EXPECT_EQ(Face().Width(), 40);
    EXPECT_EQ(Face().Height(), 60);
    // The bottom right corners of both rings at the new size, 39,59 and 38,58, are shaded. The
    // inner ring's top right corner at 38,1 is light because the top line owns it.
    EXPECT_EQ(Face().Pixel(39, 59), kShade);
    EXPECT_EQ(Face().Pixel(38, 58), kShade);
    EXPECT_EQ(Face().Pixel(38, 1), kLight);
}

}  // namespace
