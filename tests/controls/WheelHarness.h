// SPDX-FileCopyrightText: 2026 the cats eye demonstrator authors
// SPDX-License-Identifier: MIT

#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QWidget>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "controls/quorRotationBtn.h"
#include "controls/quorRotationBtn_p.h"
#include "tests/support/SendMouse.h"

// Four colours no default look uses, so each pixel of a face tells which part drew it.
namespace WheelColours {
constexpr ClassLib::TColor kLight = 0x0000C0;
constexpr ClassLib::TColor kShade = 0x00C000;
constexpr ClassLib::TColor kFace = 0xC0C0C0;
constexpr ClassLib::TColor kNotch = 0x123456;
}  // namespace WheelColours

// The positions an `onChange` spy heard, in order.
inline std::vector<int> Positions(const QSignalSpy& spy) {
    std::vector<int> found;
    for (const QList<QVariant>& raised : spy) found.push_back(raised.at(1).value<quint8>());
    return found;
}

// Read access to the wheel's private state, for tests only.
struct Inspect {
    static const ClassLib::TBitmap* Bitmap(const TQuorRotationBtn& wheel) {
        return TQuorRotationBtnPrivate::Of(wheel).FBitmap;
    }
    static std::int32_t PixelPos(const TQuorRotationBtn& wheel) {
        return TQuorRotationBtnPrivate::Of(wheel).FPixelPos();
    }
    static std::int32_t PixelMax(const TQuorRotationBtn& wheel) {
        return TQuorRotationBtnPrivate::Of(wheel).FPixelMax();
    }
    static bool Dragging(const TQuorRotationBtn& wheel) {
        return TQuorRotationBtnPrivate::Of(wheel).FDragging;
    }
};

// A wheel in a parent widget, as a window holds it, driven by mouse events in its own coordinates.
class WheelTest : public ::testing::Test {
  protected:
    QWidget host;
    TQuorRotationBtn* wheel = new TQuorRotationBtn(&host);
    QPoint pointer{15, 50};

    void Press(Qt::MouseButton button = Qt::LeftButton) {
        SendMouse(*wheel, QEvent::MouseButtonPress, pointer, button, button);
    }
    void MoveBy(int dx, int dy, Qt::MouseButtons held = Qt::LeftButton) {
        pointer += QPoint(dx, dy);
        SendMouse(*wheel, QEvent::MouseMove, pointer, Qt::NoButton, held);
    }
    void Release(Qt::MouseButton button = Qt::LeftButton) {
        SendMouse(*wheel, QEvent::MouseButtonRelease, pointer, button, Qt::NoButton);
    }
    // Forward travel: up for a vertical wheel, right for a horizontal one; one move per pixel.
    void Turn(int pixels) {
        const int step = pixels < 0 ? -1 : 1;
        for (int moved = 0; moved != pixels; moved += step)
            wheel->orientation() == TQuorRotationBtn::orVertical ? MoveBy(0, -step) : MoveBy(step, 0);
    }
    // The window's wheel, set up through its setters in the order a layout applies them.
    void ApplyWindowLayout(TQuorRotationBtn::Torientation orientation) {
        wheel->SetBounds(0, 0, 30, 100);
        wheel->setOrientation(orientation);
        wheel->setBordercolor1(ClassLib::clDarkGrey);
        wheel->setBordercolor2(ClassLib::clGray);
        wheel->setBGcolor(ClassLib::clSilver);
        wheel->setBorderwidth(2);
        wheel->setNotchwidth(5);
        wheel->setNotchSpacing(5);
        wheel->setNotchColor(ClassLib::clBlack);
        wheel->setPosition(0);
        wheel->setMaximum(100);
        wheel->setPixelratio(4);
    }
};

// "2 4-6 9" as {2, 4, 5, 6, 9}.
inline std::set<int> Numbers(const std::string& text) {
    std::set<int> found;
    std::istringstream words(text);
    std::string word;
    while (words >> word) {
        const auto dash = word.find('-');
        const int from = std::stoi(word.substr(0, dash));
        const int to = dash == std::string::npos ? from : std::stoi(word.substr(dash + 1));
        for (int n = from; n <= to; ++n) found.insert(n);
    }
    return found;
}
