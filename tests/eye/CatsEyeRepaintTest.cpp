// SPDX-FileCopyrightText: 2026 the cats eye demonstrator authors
// SPDX-License-Identifier: MIT

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "tests/eye/EyeProbe.h"

using namespace ClassLib;

namespace {

// A canvas that adds up the pixels its operations say they may have changed.
class TAreaCounter : public TCanvas {
  public:
    explicit TAreaCounter(TBitmap& target) : TCanvas(target) {}
    long long counted = 0;

  protected:
    // Areas are summed, not merged, so a pixel reported twice counts twice. The cast comes before
    // the multiplication, so the product is worked out in 64 bits.
    void Changed(const TRect& area) override {
        counted += static_cast<long long>(area.Width()) * area.Height();
    }
};

std::unique_ptr<TBitmap> CopyOf(const TBitmap& bitmap) {
    auto copy = std::make_unique<TBitmap>(bitmap.Width(), bitmap.Height());
    copy->Canvas().Draw(0, 0, bitmap);
    return copy;
}

// One step of a sequence: something done to the picture between eyes, then the eye drawn at the given
// size with the given pen.
struct TStep {
    std::uint8_t p;
    // Null leaves the picture alone; the caller tests for that, since calling an empty
    // std::function throws.
    std::function<void(TBitmap&)> touch = nullptr;
    int width = 145;
    int height = 145;
    int penWidth = 1;
};

void DrawStep(TCatsEyePainter& painter, TBitmap& picture, const TStep& step) {
    TCanvas& canvas = picture.Canvas();
    // Set on every step, so a width of 3 does not last into the next step, whose default is 1, and
    // a copy's canvas gets the same pen as the picture's.
    canvas.Pen.Width = step.penWidth;
    painter.Draw(canvas, step.width, step.height, step.p);
}

// Draws the steps one after another on one picture with one painter, as the window does, and then
// checks every result against the eye a new painter draws on a copy of what the picture held just
// before it.
void ExpectEveryStepAsAFullDrawing(const std::vector<TStep>& steps, int width = 145, int height = 145) {
    // The arguments size the picture alone; each eye takes its size from its step.
    TBitmap picture(width, height);
    TDrawnEye::Fill(picture);
    std::vector<std::unique_ptr<TBitmap>> before;
    std::vector<std::unique_ptr<TBitmap>> after;
    // One painter lives through the whole sequence, so whatever it carries from one eye to the
    // next is put to the test.
    TCatsEyePainter window;
    for (const TStep& step : steps) {
        if (step.touch) step.touch(picture);
        // Copied after the touch, so the reference drawing starts from the disturbed picture too.
        before.push_back(CopyOf(picture));
        DrawStep(window, picture, step);
        after.push_back(CopyOf(picture));
    }
    for (std::size_t i = 0; i < steps.size(); ++i) {
        TCatsEyePainter fresh;
        // Draws over the copy in place: from here on before[i] holds the expected picture.
        DrawStep(fresh, *before[i], steps[i]);
        EXPECT_EQ(FirstDifference(*after[i], *before[i]), "") << "step " << i << ", p " << int{steps[i].p};
    }
}

std::vector<TStep> Percentages(std::initializer_list<int> ps) {
    std::vector<TStep> steps;
    for (const int p : ps) steps.push_back(TStep{static_cast<std::uint8_t>(p)});
    return steps;
}

TEST(CatsEyeRepaint, EveryPercentageUpAndDownIsTheFullDrawing) {
    std::vector<TStep> steps;
    for (int p = 0; p <= 100; ++p) steps.push_back(TStep{static_cast<std::uint8_t>(p)});
    // Starts at 100 again, so the turn also draws the same percentage twice running.
    for (int p = 100; p >= 0; --p) steps.push_back(TStep{static_cast<std::uint8_t>(p)});
    ExpectEveryStepAsAFullDrawing(steps);
}

TEST(CatsEyeRepaint, JumpsAndPercentagesPastOneHundredAreTheFullDrawing) {
    ExpectEveryStepAsAFullDrawing(
        Percentages({43, 0, 100, 1, 99, 50, 49, 51, 47, 48, 3, 101, 150, 255, 200, 0, 43}));
}

TEST(CatsEyeRepaint, OddAndUnevenImagesAreTheFullDrawing) {
    ExpectEveryStepAsAFullDrawing(Percentages({0, 1, 2, 30, 29, 75, 100, 50, 0}), 111, 112);
    ExpectEveryStepAsAFullDrawing(Percentages({0, 1, 2, 30, 29, 75, 100, 50, 0}), 168, 167);
    ExpectEveryStepAsAFullDrawing(Percentages({0, 1, 60, 100, 2}), 3, 3);
}

TEST(CatsEyeRepaint, AnythingElseDrawnOnThePictureIsKeptOrOverdrawnAsByAFullDrawing) {
    auto fill = [](TColor colour) {
        // The colour is captured by value because the step runs after fill has returned.
        return [colour](TBitmap& picture) {
            picture.Canvas().Brush = TBrush{colour, bsSolid};
            picture.Canvas().FillRect(Rect(0, 0, picture.Width(), picture.Height()));
        };
    };
    auto line = [](TBitmap& picture) {
        // A second canvas on the same bitmap: the pen and position of the picture's own canvas
        // stay as they were.
        TCanvas other(picture);
        other.Pen.Color = TColor{0xFF0000};
        other.MoveTo(0, 100);
        other.LineTo(144, 100);
    };
    auto pixel = [](TBitmap& picture) { picture.SetPixel(72, 120, TColor{0x00FF00}); };
    auto scanline = [](TBitmap& picture) {
        // Written straight into the row's memory, past any canvas, so the colour must first be put
        // in its stored form.
        picture.ScanLine(130)[70] = TBitmap::StoredPixel(TColor{0xFF00FF});
    };
    // The size ends where it began, so comparing it between two eyes would show no change.
    auto resized = [](TBitmap& picture) {
        picture.SetSize(140, 145);
        picture.SetSize(145, 145);
    };
    // Plain steps in between check the eye after a disturbance as well. The eye shrinks for 95 and
    // 96 and is back at 145 for 97; the pen goes 3, 1, 2, 2, 1.
    ExpectEveryStepAsAFullDrawing({
        {43},
        {44, fill(clGray)},
        {45},
        {0, fill(clSilver)},
        {1},
        {60, line},
        {61},
        {90, pixel},
        {91, scanline},
        {92},
        {93, resized},
        {94},
        {95, nullptr, 111, 112},
        {96, nullptr, 111, 112},
        {97},
        {2},
        {30, nullptr, 145, 145, 3},
        {31},
        {32, nullptr, 145, 145, 2},
        {33, nullptr, 145, 145, 2},
        {34},
    });
}

TEST(CatsEyeRepaint, OnePercentMoreChangesOnlyAFewRowsOfThePicture) {
    TBitmap picture(145, 145);
    // The eye is drawn through this canvas, not picture.Canvas(), because the counting is in its
    // override.
    TAreaCounter canvas(picture);
    TCatsEyePainter painter;
    painter.Draw(canvas, 145, 145, 43);
    const long long full = canvas.counted;
    for (const std::uint8_t p : {44, 45, 44, 43}) {
        canvas.counted = 0;
        painter.Draw(canvas, 145, 145, p);
        // Multiplying avoids the rounding of a division: were full 145 × 145 = 21025, a count of
        // 2102 would pass and 2103 fail.
        EXPECT_LT(canvas.counted * 10, full) << "p " << int{p};
    }
}

}  // namespace
