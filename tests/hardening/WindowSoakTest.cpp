// SPDX-FileCopyrightText: 2026 the cats eye demonstrator authors
// SPDX-License-Identifier: MIT

#include <fstream>
#include <iostream>
#include <string>

#include "tests/app/WindowHarness.h"
#include "tests/support/AddressSanitizer.h"

namespace {

constexpr int kMoves = 100000;
constexpr int kWarmUpMoves = 2000;
constexpr long kAllowedGrowthKiB = 8 * 1024;

// The process's resident size as the kernel reports it, in KiB.
long ResidentKiB() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmRSS:", 0) == 0) return std::stol(line.substr(6));
    return -1;
}

// Drags the window's wheel up and down across its whole range, one pixel per move, letting every
// move repaint; the drag is let go and taken up again now and then, as a user would.
class WindowSoakTest : public WindowTest {
  protected:
    int direction = -1;

    void Drag(int moves) {
        for (int i = 0; i < moves; ++i) {
            if (i % 500 == 0) {
                Release();
                Press();
            }
            if (Inspect::PixelPos(Wheel()) == Inspect::PixelMax(Wheel())) direction = 1;
            if (Inspect::PixelPos(Wheel()) == 0) direction = -1;
            pointer.ry() += direction;
            SendMouse(Wheel(), QEvent::MouseMove, pointer, Qt::NoButton, Qt::LeftButton);
            QApplication::processEvents();
        }
        Release();
    }
};

TEST_F(WindowSoakTest, HundredThousandDragMovesKeepMemoryFlat) {
    Drag(kWarmUpMoves);
    const long first = ResidentKiB();
    ASSERT_GT(first, 0);
    Drag(kMoves);
    const long last = ResidentKiB();
    std::cout << "resident size after warm-up: " << first << " KiB, after " << kMoves
              << " drag moves: " << last << " KiB" << std::endl;
    RecordProperty("rss_first_kib", static_cast<int>(first));
    RecordProperty("rss_last_kib", static_cast<int>(last));

    // The window still shows what the wheel says.
    const quint8 position = Wheel().position();
    EXPECT_EQ(window->percText->text(), QString::number(position));
    EXPECT_TRUE(SamePixels(*window->Image1->Picture(), *ExpectedEye(145, position)));
#if defined(CATSEYE_ADDRESS_SANITIZER)
    // The sanitizer holds freed blocks back on purpose, so resident size says nothing here; its own
    // leak check at exit does the job instead.
#else
    EXPECT_LE(last - first, kAllowedGrowthKiB);
#endif
}

}  // namespace
