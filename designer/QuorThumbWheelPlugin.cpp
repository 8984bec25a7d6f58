// SPDX-FileCopyrightText: 2026 the cats eye demonstrator authors
// SPDX-License-Identifier: MIT

#include "designer/QuorThumbWheelPlugin.h"

#include "designer/WheelIcon.h"
#include "widget/quorthumbwheel.h"

// Gives Qt's form tools fixed answers about QuorThumbWheel and builds plain wheels for them. The
// class name stands in name() and twice in domXml(), and the header in includeFile() and again in
// domXml(), so a rename has to reach every one of them. The initialized flag is kept for
// isInitialized() alone; createWidget() makes the same wheel whether or not it is set.
QuorThumbWheelPlugin::QuorThumbWheelPlugin(QObject* parent) : QObject(parent) {}

QString QuorThumbWheelPlugin::name() const {
    return QStringLiteral("QuorThumbWheel");
}

QString QuorThumbWheelPlugin::group() const {
    return QStringLiteral("Input Widgets");
}

QString QuorThumbWheelPlugin::toolTip() const {
    return QStringLiteral("Thumbwheel slider");
}

QString QuorThumbWheelPlugin::whatsThis() const {
    return QStringLiteral(
        "A ribbed wheel seen from the side with the contract of QSlider: turned by dragging along "
        "its axis, pixelsPerStep pixels of travel to a singleStep, by keys or by scrolling. It can "
        "wrap around its range, coast on a flywheel's mass and spring back to a rest value.");
}

QString QuorThumbWheelPlugin::includeFile() const {
    return QStringLiteral("quorthumbwheel.h");
}

QIcon QuorThumbWheelPlugin::icon() const {
    return ThumbWheelIcon();
}

bool QuorThumbWheelPlugin::isContainer() const {
    return false;
}

// An upright wheel at its size hint.
QString QuorThumbWheelPlugin::domXml() const {
    // The customwidgets part names the base class, so that Designer can treat the wheel as a
    // QAbstractSlider, and the header that code generated from the form includes.
    return QStringLiteral(R"(<ui language="c++">
 <widget class="QuorThumbWheel" name="thumbWheel">
  <property name="geometry">
   <rect>
    <x>0</x>
    <y>0</y>
    <width>30</width>
    <height>120</height>
   </rect>
  </property>
 </widget>
 <customwidgets>
  <customwidget>
   <class>QuorThumbWheel</class>
   <extends>QAbstractSlider</extends>
   <header>quorthumbwheel.h</header>
  </customwidget>
 </customwidgets>
</ui>
)");
}

bool QuorThumbWheelPlugin::isInitialized() const {
    return initialized_;
}

void QuorThumbWheelPlugin::initialize(QDesignerFormEditorInterface*) {
    // The core is not kept, so even a null one counts as initialized.
    initialized_ = true;
}

QWidget* QuorThumbWheelPlugin::createWidget(QWidget* parent) {
    return new QuorThumbWheel(parent);
}
