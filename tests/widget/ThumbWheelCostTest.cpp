// SPDX-FileCopyrightText: 2026 the cats eye demonstrator authors
// SPDX-License-Identifier: MIT

#include <gtest/gtest.h>
#include <malloc.h>

#include <QApplication>
#include <QTest>
#include <QWidget>
#include <cstddef>
#include <memory>

#include "platform/core/WheelFrame.h"
#include "tests/support/AddressSanitizer.h"
#include "widget/quorthumbwheel.h"

namespace {

constexpr int kCount = 50;

// Counts the paint events of the widget it watches.
struct PaintCount : QObject {
    int paints = 0;
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint) ++paints;
        return false;
    }
};

// A window of kCount controls of 30 × 120 in a row, shown and painted; a different size for the
// last one when asked.
template <typename Control>
std::unique_ptr<QWidget> PaintedWindow(QSize last = {30, 120}) {
    auto window = std::make_unique<QWidget>();
    window->resize(kCount * 32, 120);
    PaintCount painted;
    for (int i = 0; i < kCount; ++i) {
        auto* control = new Control(window.get());
        control->setGeometry(QRect(QPoint(i * 32, 0), i == kCount - 1 ? last : QSize(30, 120)));
        control->installEventFilter(&painted);
    }
    window->show();
    EXPECT_TRUE(QTest::qWaitFor([&] { return painted.paints >= kCount; }));
    for (QWidget* child : window->findChildren<QWidget*>()) child->removeEventFilter(&painted);
    return window;
}

std::size_t HeapInUse() {
    const struct mallinfo2 heap = mallinfo2();
    return heap.uordblks + heap.hblkhd;
}

// What a painted control keeps on the heap, on average.
template <typename Control>
double HeapEach() {
    const std::size_t before = HeapInUse();
    const std::unique_ptr<QWidget> window = PaintedWindow<Control>();
    return (static_cast<double>(HeapInUse()) - static_cast<double>(before)) / kCount;
}

TEST(ThumbWheelCost, WheelsOfOneLookShareOneFrame) {
    const std::size_t before = ClassLib::TWheelFrame::SharedFrames();
    {
        const std::unique_ptr<QWidget> window = PaintedWindow<QuorThumbWheel>({30, 100});
        EXPECT_EQ(ClassLib::TWheelFrame::SharedFrames(), before + 2);
    }
    EXPECT_EQ(ClassLib::TWheelFrame::SharedFrames(), before);
}

// A wheel keeps no face of its own between paints: what it holds above a plain widget is a few
// KiB, where one bitmap of its face would be 14 KiB.
TEST(ThumbWheelCost, WheelKeepsLittleHeapAboveAPlainWidget) {
#if defined(CATSEYE_ADDRESS_SANITIZER)
    GTEST_SKIP() << "the sanitizer's allocator is not the one the C library counts";
#else
    // Once of each first, so that what Qt makes once for a kind of widget is not counted.
    HeapEach<QWidget>();
    HeapEach<QuorThumbWheel>();
    const double widget = HeapEach<QWidget>();
    const double wheel = HeapEach<QuorThumbWheel>();
    EXPECT_LE(wheel - widget, 4 * 1024.0);
    RecordProperty("wheel_bytes_over_widget", static_cast<int>(wheel - widget));
#endif
}

}  // namespace
