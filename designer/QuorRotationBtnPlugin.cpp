// SPDX-FileCopyrightText: 2026 the cats eye demonstrator authors
// SPDX-License-Identifier: MIT

#include "designer/QuorRotationBtnPlugin.h"

#include "controls/quorRotationBtn.h"
#include "designer/WheelIcon.h"

// Gives Qt's form tools fixed answers about TQuorRotationBtn and builds the wheels they ask for.
// The class name from name() has to match the class attribute in domXml(), because that is how a
// widget in a form finds its plugin. The core pointer is the one piece of state: initialize()
// stores it, isInitialized() tests it for null, and createWidget() goes by that test when it sets
// up a wheel.
QuorRotationBtnPlugin::QuorRotationBtnPlugin(QObject* parent) : QObject(parent) {}

QString QuorRotationBtnPlugin::name() const {
    return QStringLiteral("TQuorRotationBtn");
}

QString QuorRotationBtnPlugin::group() const {
    return QStringLiteral("Input Widgets");
}

QString QuorRotationBtnPlugin::toolTip() const {
    return QStringLiteral("Thumbwheel");
}

QString QuorRotationBtnPlugin::whatsThis() const {
    return QStringLiteral(
        "A ribbed wheel seen from the side, turned by dragging along its axis, by keys or by "
        "scrolling. Every pixelratio pixels of travel make one whole position, from 0 to "
        "maximum; onChange tells of each position the user turns it to.");
}

QString QuorRotationBtnPlugin::includeFile() const {
    return QStringLiteral("quorRotationBtn.h");
}

QIcon QuorRotationBtnPlugin::icon() const {
    return WheelIcon();
}

bool QuorRotationBtnPlugin::isContainer() const {
    return false;
}

// An upright wheel at the size a new one is given in a form.
QString QuorRotationBtnPlugin::domXml() const {
    return QStringLiteral(R"(<ui language="c++">
 <widget class="TQuorRotationBtn" name="quorRotationBtn">
  <property name="geometry">
   <rect>
    <x>0</x>
    <y>0</y>
    <width>30</width>
    <height>120</height>
   </rect>
  </property>
 </widget>
</ui>
)");
}

bool QuorRotationBtnPlugin::isInitialized() const {
    return core_ != nullptr;
}

void QuorRotationBtnPlugin::initialize(QDesignerFormEditorInterface* core) {
    core_ = core;
}

QWidget* QuorRotationBtnPlugin::createWidget(QWidget* parent) {
    auto* wheel = new TQuorRotationBtn(parent);
    // Tested at each call, so a wheel made before initialize() keeps the state it was constructed
    // with.
    if (isInitialized()) wheel->SetComponentState(ClassLib::csDesigning);
    return wheel;
}
