#include "tests/program/WheelModel.h"

#include "tests/support/SendMouse.h"

WheelModel::WheelModel() : wheel_(new TQuorRotationBtn(&host_)) {
    // Place and size first, then the wheel's own properties in the order the layout lists them.
    wheel_->SetBounds(152, 24, 30, 100);
    wheel_->setOrientation(orVertical);
    wheel_->setBordercolor1(4210752);
    wheel_->setBordercolor2(8421504);
    wheel_->setBGcolor(12632256);
    wheel_->setBorderwidth(2);
    wheel_->setNotchwidth(5);
    wheel_->setNotchSpacing(5);
    wheel_->setNotchColor(0);
    wheel_->setPosition(0);
    wheel_->setMaximum(100);
    wheel_->setPixelratio(4);
}

void WheelModel::Press(QPoint at) {
    held_ = Qt::LeftButton;
    SendMouse(*wheel_, QEvent::MouseButtonPress, at, Qt::LeftButton, held_);
}

void WheelModel::Move(QPoint at) {
    SendMouse(*wheel_, QEvent::MouseMove, at, Qt::NoButton, held_);
}

void WheelModel::Release(QPoint at) {
    held_ = Qt::NoButton;
    SendMouse(*wheel_, QEvent::MouseButtonRelease, at, Qt::LeftButton, held_);
}

Picture WheelModel::Face() {
    return Picture::Of(wheel_->grab().toImage());
}
