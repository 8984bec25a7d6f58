// SPDX-FileCopyrightText: 2026 the cats eye demonstrator authors
// SPDX-License-Identifier: MIT

#include <qpa/qplatformbackingstore.h>

#include <QApplication>
#include <QBackingStore>
#include <QImage>
#include <QTest>

#include "tests/glue/StaticTextTest.h"

namespace {

// On a shown window a new text repaints only the inside of the box; the screen then shows what a
// QLabel would, for texts shown for the first time and for those shown again.
TEST_F(StaticTextTest, ANewTextOnScreenLooksAsQLabelShowsIt) {
    host.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&host));
    for (const char* text : {"7", "100", "7", "100", "42", "", "42"}) {
        kept.setText(QString::fromUtf8(text));
        plain.setText(QString::fromUtf8(text));
        QApplication::processEvents();
        const QImage screen = host.backingStore()->handle()->toImage();
        EXPECT_EQ(screen.copy(QRect(kept.pos(), kept.size())), screen.copy(QRect(plain.pos(), plain.size())))
            << "text \"" << text << "\"";
    }
}

}  // namespace
