// SPDX-FileCopyrightText: 2026 the cats eye demonstrator authors
// SPDX-License-Identifier: MIT

// positionChanged carries an int, so it connects to Qt's int-valued widgets in every way Qt offers:
// from a .ui file compiled by uic or read by QUiLoader, by name and by member function, all in a unit
// that forbids narrowing conversions in connections.
#include <QBuffer>
#include <QFile>
#include <QProgressBar>
#include <QSlider>
#include <QSpinBox>
#include <QUiLoader>
#include <functional>
#include <memory>

#include "tests/controls/WheelHarness.h"
#include "tests/controls/WheelUiLoader.h"
#include "ui_WheelConnections.h"

#ifndef QT_NO_NARROWING_CONVERSIONS_IN_CONNECT
#error "this unit checks connections with QT_NO_NARROWING_CONVERSIONS_IN_CONNECT defined"
#endif

namespace {

struct Shown {
    QSpinBox* spinBox;
    QSlider* slider;
    QProgressBar* progressBar;
};

// Turns the wheel by a setter and by a drag, and checks each widget followed.
void ExpectFollowed(TQuorRotationBtn& wheel, const Shown& shown) {
    wheel.setPosition(42);
    EXPECT_EQ(shown.spinBox->value(), 42);
    EXPECT_EQ(shown.slider->value(), 42);
    EXPECT_EQ(shown.progressBar->value(), 42);

    SendMouse(wheel, QEvent::MouseButtonPress, {15, 60}, Qt::LeftButton, Qt::LeftButton);
    SendMouse(wheel, QEvent::MouseMove, {15, 40}, Qt::NoButton, Qt::LeftButton);
    SendMouse(wheel, QEvent::MouseButtonRelease, {15, 40}, Qt::LeftButton, Qt::NoButton);
    EXPECT_EQ(wheel.position(), 44);
    EXPECT_EQ(shown.spinBox->value(), 44);
    EXPECT_EQ(shown.slider->value(), 44);
    EXPECT_EQ(shown.progressBar->value(), 44);
}

TEST(WheelConnections, FromAFormCompiledByUic) {
    QWidget form;
    Ui::WheelConnections ui;
    ui.setupUi(&form);
    ExpectFollowed(*ui.wheel, {ui.spinBox, ui.slider, ui.progressBar});
}

TEST(WheelConnections, FromAFormReadAtRunTime) {
    WheelUiLoader loader;
    QFile file(QStringLiteral(WHEEL_TEST_DATA "/WheelConnections.ui"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const std::unique_ptr<QWidget> form(loader.load(&file));
    ASSERT_NE(form, nullptr) << loader.errorString().toStdString();
    auto* wheel = form->findChild<TQuorRotationBtn*>("wheel");
    ASSERT_NE(wheel, nullptr);
    ExpectFollowed(*wheel, {form->findChild<QSpinBox*>("spinBox"), form->findChild<QSlider*>("slider"),
                            form->findChild<QProgressBar*>("progressBar")});
}

// Each receiver connected by name and by member function pointer.
TEST(WheelConnections, InCode) {
    using Connect = std::function<void(TQuorRotationBtn*, const Shown&)>;
    const Connect byName = [](TQuorRotationBtn* wheel, const Shown& shown) {
        EXPECT_TRUE(
            QObject::connect(wheel, SIGNAL(positionChanged(int)), shown.spinBox, SLOT(setValue(int))));
        EXPECT_TRUE(QObject::connect(wheel, SIGNAL(positionChanged(int)), shown.slider, SLOT(setValue(int))));
        EXPECT_TRUE(
            QObject::connect(wheel, SIGNAL(positionChanged(int)), shown.progressBar, SLOT(setValue(int))));
    };
    const Connect byMember = [](TQuorRotationBtn* wheel, const Shown& shown) {
        EXPECT_TRUE(
            QObject::connect(wheel, &TQuorRotationBtn::positionChanged, shown.spinBox, &QSpinBox::setValue));
        EXPECT_TRUE(
            QObject::connect(wheel, &TQuorRotationBtn::positionChanged, shown.slider, &QSlider::setValue));
        EXPECT_TRUE(QObject::connect(wheel, &TQuorRotationBtn::positionChanged, shown.progressBar,
                                     &QProgressBar::setValue));
    };
    for (const Connect& connect : {byName, byMember}) {
        QWidget form;
        auto* wheel = new TQuorRotationBtn(&form);
        wheel->setMaximum(200);
        Shown shown{new QSpinBox(&form), new QSlider(&form), new QProgressBar(&form)};
        shown.spinBox->setMaximum(255);
        shown.slider->setMaximum(255);
        shown.progressBar->setMaximum(255);
        connect(wheel, shown);
        ExpectFollowed(*wheel, shown);
    }
}

}  // namespace
