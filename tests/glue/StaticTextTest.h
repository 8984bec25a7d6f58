// SPDX-FileCopyrightText: 2026 the cats eye demonstrator authors
// SPDX-License-Identifier: MIT

#pragma once

#include <gtest/gtest.h>

#include <QImage>
#include <QLabel>
#include <QWidget>

#include "platform/glue/StdCtrls.h"

// The read-out beside a QLabel set up as it is: both must show the same pixels, whatever the text.
class StaticTextTest : public testing::Test {
  protected:
    void SetUp() override {
        for (QLabel* label : {static_cast<QLabel*>(&kept), &plain}) {
            label->setParent(&host);
            label->resize(57, 25);
            QFont font(QStringLiteral("Arial"), 12);
            font.setBold(true);
            label->setFont(font);
        }
        plain.setFrameStyle(QFrame::Panel | QFrame::Sunken);
        plain.setAlignment(Qt::AlignCenter);
        plain.move(0, 30);
        host.resize(60, 60);
    }

    // Sets the text on both and compares what each paints; the read-out is painted twice, so a
    // kept layout is drawn as well as a fresh one.
    void ExpectSamePixels(const QString& text) {
        kept.setText(text);
        plain.setText(text);
        kept.grab();
        const QImage fromKept = kept.grab().toImage();
        const QImage fromPlain = plain.grab().toImage();
        EXPECT_EQ(fromKept, fromPlain) << "text \"" << text.toStdString() << "\"";
    }

    QWidget host;
    ClassLib::TStaticText kept;
    QLabel plain;
};
