// SPDX-FileCopyrightText: 2026 the cats eye demonstrator authors
// SPDX-License-Identifier: MIT

#include <QApplication>

#include "platform/glue/PaletteColors.h"
#include "tests/app/WindowHarness.h"

using namespace ClassLib;

namespace {

// The desktop's palette changed for one test and put back after it, whatever the test's outcome.
class PaletteChange {
  public:
    explicit PaletteChange(const QColor& face) : before_(QApplication::palette()) {
        QPalette changed = before_;
        changed.setColor(QPalette::Window, face);
        QApplication::setPalette(changed);
        QApplication::processEvents();
    }
    ~PaletteChange() {
        QApplication::setPalette(before_);
        QApplication::processEvents();
    }
    PaletteChange(const PaletteChange&) = delete;
    PaletteChange& operator=(const PaletteChange&) = delete;

  private:
    QPalette before_;
};

// The window's face is the desktop's button-face colour, so it changes with the desktop's palette:
// the window, the image before it has a picture, and the image cleared for reset all show the new one.
TEST_F(WindowTest, TheFaceFollowsTheDesktopsPalette) {
    const QPoint bareFace(2, 2);
    const QPoint imageCorner = window->Image1->geometry().topLeft();
    for (const QColor face : {QColor(0x33, 0x66, 0x99), QColor(0xEE, 0xDD, 0xCC)}) {
        const PaletteChange change(face);
        const QImage shown = window->grab().toImage();
        EXPECT_EQ(shown.pixelColor(bareFace).name(), face.name()) << "window";
        EXPECT_EQ(shown.pixelColor(imageCorner).name(), face.name()) << "image without a picture";
    }

    const QColor face(0x12, 0x34, 0x56);
    const PaletteChange change(face);
    ClearImage();
    EXPECT_EQ(window->Image1->Picture()->Pixel(0, 0), ToTColor(face)) << "cleared image";
    const QImage shown = window->grab().toImage();
    EXPECT_EQ(shown.pixelColor(imageCorner).name(), face.name()) << "cleared image on screen";
    EXPECT_EQ(shown.pixelColor(bareFace).name(), face.name()) << "window";
}

}  // namespace
