// SPDX-FileCopyrightText: 2026 the cats eye demonstrator authors
// SPDX-License-Identifier: MIT

#include <QApplication>
#include <QImage>
#include <QPaintEvent>
#include <QRegion>
#include <QTest>
#include <memory>
#include <string>
#include <vector>

#include "tests/app/WindowHarness.h"
#include "tests/support/ScreenProbe.h"

using namespace ClassLib;

namespace {

// Keeps the region of every paint a widget receives.
class TPaintRegions : public QObject {
  public:
    explicit TPaintRegions(QWidget& widget) { widget.installEventFilter(this); }
    std::vector<QRegion> painted;

  protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint) painted.push_back(static_cast<QPaintEvent*>(event)->region());
        return false;
    }
};

// A drag step repaints only the part of the image the eye changed, and the screen keeps the rest from
// earlier steps. After every step of drags up and down, by one position and by many, past the ends and
// after a reset, the image on screen is the eye drawn afresh on a blank picture, and the whole window
// on screen is what a full repaint of every control shows.
TEST_F(WindowTest, TheScreenAfterEveryDragStepIsAFullRedraw) {
    // Drawn before the window draws any, so that drawing them leaves the window's drawings alone.
    std::vector<std::unique_ptr<TBitmap>> onWhite;
    std::vector<std::unique_ptr<TBitmap>> onFace;
    for (int p = 0; p <= 100; ++p) {
        onWhite.push_back(ExpectedEye(145, static_cast<std::uint8_t>(p)));
        onFace.push_back(ExpectedEye(145, static_cast<std::uint8_t>(p), ColorToRGB(clBtnFace)));
    }
    ASSERT_TRUE(ShowAndSettle(*window));
    const int pixelsPerPosition = Wheel().pixelratio();
    TPaintRegions image(*window->Image1);
    const std::vector<std::unique_ptr<TBitmap>>* expected = &onWhite;
    int partialSteps = 0;
    auto expectFullRedraw = [&](const std::string& after) {
        image.painted.clear();
        QApplication::processEvents();
        const int p = Wheel().position();
        EXPECT_TRUE(ScreenShows(*window->Image1, *(*expected)[static_cast<std::size_t>(p)]))
            << after << ", at " << p;
        const bool partial =
            image.painted.size() == 1 && !(QRegion(window->Image1->rect()) - image.painted.front()).isEmpty();
        if (partial) ++partialSteps;
        const QImage stepped = OnScreen(*window);
        window->repaint();
        EXPECT_EQ(OnScreen(*window), stepped) << after << ", at " << p;
    };
    auto drag = [&](int positions) {
        pointer.ry() -= positions * pixelsPerPosition;
        SendMouse(Wheel(), QEvent::MouseMove, pointer, Qt::NoButton, Qt::LeftButton);
        expectFullRedraw("a drag by " + std::to_string(positions));
    };

    Press();
    for (int i = 0; i < 12; ++i) drag(1);
    drag(31);
    drag(-43);
    drag(60);
    for (int i = 0; i < 5; ++i) drag(-1);
    drag(47);
    drag(10);  // held at 100
    for (int i = 0; i < 3; ++i) drag(-1);
    Release();

    QTest::mouseClick(window->Button1, Qt::LeftButton);
    expected = &onFace;
    expectFullRedraw("the reset");
    Press();
    for (int i = 0; i < 6; ++i) drag(1);
    drag(48);
    drag(-2);
    Release();
    // Every step of one position but the very first, which gives the image its picture, repaints part of it.
    EXPECT_GE(partialSteps, 11 + 5 + 3 + 6);
}

}  // namespace
