// SPDX-FileCopyrightText: 2026 the cats eye demonstrator authors
// SPDX-License-Identifier: MIT

#include <gtest/gtest.h>

#include "platform/glue/Scaling.h"

using namespace ClassLib;

namespace {

TEST(Scaling, OnlyAScreenWhoseDigitHeightDiffersScales) {
    struct Case {
        int dpi;
        int digitHeight;
        bool scales;
    };
    for (const Case c : {Case{96, 13, false}, Case{99, 13, false}, Case{100, 14, true}, Case{110, 15, true},
                         Case{120, 16, true}, Case{144, 20, true}, Case{72, 10, true}}) {
        EXPECT_EQ(DigitHeightAt(c.dpi), c.digitHeight) << c.dpi;
        EXPECT_EQ(!LayoutScaleFor(c.dpi).IsIdentity(), c.scales) << c.dpi;
    }
}

// Places, sizes and fonts grow by the digit's height over 13, not by the DPI over 96: at 144 dpi the
// digit is 20 pixels high, and 20 / 13 is more than 1.5.
TEST(Scaling, EdgesAndFontsScaleByTheDigitHeight) {
    struct Case {
        int dpi;
        QRect image;
        int fontPixels;
    };
    QFont arial(QStringLiteral("Arial"));
    arial.setPointSize(12);  // 16 pixels where the layout was made
    // The window's image, 145 × 145 at (192, 8): its edges, not its size, are scaled and rounded.
    for (const Case c : {Case{96, QRect(192, 8, 145, 145), 16}, Case{110, QRect(222, 9, 167, 168), 18},
                         Case{72, QRect(148, 6, 111, 112), 12}, Case{144, QRect(295, 12, 223, 223), 25}}) {
        const TLayoutScale scale = LayoutScaleFor(c.dpi);
        EXPECT_EQ(scale.Scaled(QRect(192, 8, 145, 145)), c.image) << c.dpi;
        const QFont scaled = scale.Scaled(arial);
        EXPECT_EQ(scaled.pixelSize(), c.fontPixels) << c.dpi;
        EXPECT_EQ(scaled.family(), arial.family());
    }
}

}  // namespace
