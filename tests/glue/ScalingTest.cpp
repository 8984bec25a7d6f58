#include <gtest/gtest.h>

#include "platform/glue/Scaling.h"

namespace {

TEST(Scaling, OnlyAScreenWhoseDigitHeightDiffersScales) {
    struct Case {
        int dpi;
        int digitHeight;
        bool scales;
    };
    for (const Case c : {Case{96, 13, false}, Case{99, 13, false}, Case{100, 14, true}, Case{120, 16, true},
                         Case{144, 20, true}, Case{72, 10, true}}) {
        EXPECT_EQ(DigitHeightAt(c.dpi), c.digitHeight) << c.dpi;
        EXPECT_EQ(!LayoutScaleFor(c.dpi).IsIdentity(), c.scales) << c.dpi;
    }
}

TEST(Scaling, EdgesScaleSoTheImageKeepsItsPlace) {
    struct Case {
        int dpi;
        QRect expected;
    };
    // The window's image, 145 × 145 at (192, 8): its edges, not its size, are scaled and rounded.
    for (const Case c : {Case{96, QRect(192, 8, 145, 145)}, Case{144, QRect(288, 12, 218, 218)},
                         Case{120, QRect(240, 10, 181, 181)}, Case{192, QRect(384, 16, 290, 290)}})
        EXPECT_EQ(LayoutScaleFor(c.dpi).Apply(QRect(192, 8, 145, 145)), c.expected) << c.dpi;
}

}  // namespace
