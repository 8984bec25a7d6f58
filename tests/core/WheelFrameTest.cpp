// SPDX-FileCopyrightText: 2026 the cats eye demonstrator authors
// SPDX-License-Identifier: MIT

#include <gtest/gtest.h>

#include <cstddef>
#include <optional>

#include "platform/core/WheelFrame.h"
#include "platform/pixels/Color.h"
#include "platform/pixels/SystemColors.h"

using namespace ClassLib;

namespace {

const TWheelFrame::Look kLook{30, 120, clSilver, clGray, clBlack, 2};

// Wheels of one look share one frame while any of them holds it, and a frame no wheel holds is freed.
TEST(WheelFrameTest, FramesOfEqualLooksShareOneBitmap) {
    const std::size_t before = TWheelFrame::SharedFrames();
    std::optional<TWheelFrame> first(std::in_place);
    std::optional<TWheelFrame> second(std::in_place);
    TWheelFrame other;
    const TBitmap& shared = first->Drawn(kLook);
    EXPECT_EQ(&second->Drawn(kLook), &shared);
    TWheelFrame::Look wider = kLook;
    wider.width = 31;
    EXPECT_NE(&other.Drawn(wider), &shared);
    EXPECT_EQ(TWheelFrame::SharedFrames(), before + 2);

    // A system colour is drawn as the colour it stands for, so it finds the same frame.
    TWheelFrame::Look bySystemColour = kLook;
    bySystemColour.background = clBtnFace;
    TWheelFrame::Look byPlainColour = kLook;
    byPlainColour.background = ColorToRGB(clBtnFace);
    TWheelFrame system;
    TWheelFrame plain;
    EXPECT_EQ(&system.Drawn(bySystemColour), &plain.Drawn(byPlainColour));
    EXPECT_EQ(TWheelFrame::SharedFrames(), before + 3);

    first.reset();
    EXPECT_EQ(TWheelFrame::SharedFrames(), before + 3);
    second.reset();
    EXPECT_EQ(TWheelFrame::SharedFrames(), before + 2);
    // A wheel whose look changes lets its old frame go.
    EXPECT_EQ(other.Drawn(kLook).Width(), 30);
    EXPECT_EQ(TWheelFrame::SharedFrames(), before + 2);
}

}  // namespace
