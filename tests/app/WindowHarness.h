// SPDX-FileCopyrightText: 2026 the cats eye demonstrator authors
// SPDX-License-Identifier: MIT

#pragma once

#include <gtest/gtest.h>

#include <QTest>
#include <memory>

#include "app/Unit1.h"
#include "platform/pixels/Canvas.h"
#include "tests/controls/WheelHarness.h"
#include "tests/eye/EyeProbe.h"

// The demonstrator's window, built from its layout as the program builds it, with the wheel driven
// by mouse events the way a user drags it.
class WindowTest : public ::testing::Test {
  protected:
    explicit WindowTest(int dpi = 96) : window(std::make_unique<TForm1>(nullptr, dpi)) { window->show(); }

    std::unique_ptr<TForm1> window;
    QPoint pointer{15, 50};

    TQuorRotationBtn& Wheel() { return *window->percBtn; }
    void Press() { SendMouse(Wheel(), QEvent::MouseButtonPress, pointer, Qt::LeftButton, Qt::LeftButton); }
    void Release() { SendMouse(Wheel(), QEvent::MouseButtonRelease, pointer, Qt::LeftButton, Qt::NoButton); }
    // Drags upward by `pixels`, one pixel per move, as the pointer reports it.
    void DragUp(int pixels) {
        Press();
        for (int i = 0; i < pixels; ++i) {
            pointer.ry() -= 1;
            SendMouse(Wheel(), QEvent::MouseMove, pointer, Qt::NoButton, Qt::LeftButton);
        }
        Release();
    }

    // The eye for p as its rules define it, on a bitmap that starts in `background`.
    static std::unique_ptr<ClassLib::TBitmap> ExpectedEye(QSize size, std::uint8_t p,
                                                          ClassLib::TColor background = ClassLib::clWhite) {
        auto bitmap = std::make_unique<ClassLib::TBitmap>(size.width(), size.height());
        bitmap->Canvas().Brush.Color = background;
        bitmap->Canvas().FillRect(ClassLib::Rect(0, 0, size.width(), size.height()));
        PaintExpectedEye(*bitmap, p);
        return bitmap;
    }
    static std::unique_ptr<ClassLib::TBitmap> ExpectedEye(int size, std::uint8_t p,
                                                          ClassLib::TColor background = ClassLib::clWhite) {
        return ExpectedEye(QSize(size, size), p, background);
    }
    static bool SamePixels(const ClassLib::TBitmap& a, const ClassLib::TBitmap& b) {
        if (a.Width() != b.Width() || a.Height() != b.Height()) return false;
        for (int y = 0; y < a.Height(); ++y)
            for (int x = 0; x < a.Width(); ++x)
                if (a.Pixel(x, y) != b.Pixel(x, y)) return false;
        return true;
    }
};
