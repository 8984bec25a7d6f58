// SPDX-FileCopyrightText: 2026 the cats eye demonstrator authors
// SPDX-License-Identifier: MIT

#include "designer/WheelDescriptions.h"

#include "controls/quorRotationBtn.h"
#include "designer/WheelIcon.h"
#include "widget/quorthumbwheel.h"

namespace {

// An upright wheel at the size a new one is given in a form, followed by what else Designer must be
// told of its class.
QString UprightWheelXml(const QString& className, const QString& name, const QString& classInfo = {}) {
    // The three-argument arg() fills all the places in one pass, so a percent sign inside an
    // inserted text is not taken for another place. %3 stands directly before the closing ui tag:
    // without classInfo that tag follows the widget at once, and a classInfo that is given has to
    // end in its own line break.
    return QStringLiteral(R"(<ui language="c++">
 <widget class="%1" name="%2">
  <property name="geometry">
   <rect>
    <x>0</x>
    <y>0</y>
    <width>30</width>
    <height>120</height>
   </rect>
  </property>
 </widget>
%3</ui>
)")
        .arg(className, name, classInfo);
}

}  // namespace

// The values fill WheelDescription by position, so their order has to follow its fields; the first
// five are all QString, and two of them swapped would still compile. WheelIcon is handed over
// uncalled, so no wheel is drawn until a picture is asked for.
WheelDescription RotationBtnDescription() {
    return {
        QStringLiteral("TQuorRotationBtn"),
        QStringLiteral("Thumbwheel"),
        QStringLiteral("A ribbed wheel seen from the side, turned by dragging along its axis, by keys or by "
                       "scrolling. Every pixelratio pixels of travel make one whole position, from 0 to "
                       "maximum; onChange tells of each position the user turns it to."),
        QStringLiteral("quorRotationBtn.h"),
        UprightWheelXml(QStringLiteral("TQuorRotationBtn"), QStringLiteral("quorRotationBtn")),
        WheelIcon,
        [](QWidget* parent, bool designing) -> QWidget* {
            auto* wheel = new TQuorRotationBtn(parent);
            // The flag comes in with each call, and a wheel made without it keeps its constructed
            // state.
            if (designing) wheel->SetComponentState(ClassLib::csDesigning);
            return wheel;
        },
    };
}

// Same field order as above. The class name is spelled in the first field, in the widget element
// and in the customwidgets block, and the three must agree. The creator leaves its flag unnamed
// because the wheel is made alike either way.
WheelDescription ThumbWheelDescription() {
    return {
        QStringLiteral("QuorThumbWheel"),
        QStringLiteral("Thumbwheel slider"),
        QStringLiteral("A ribbed wheel seen from the side with the contract of QSlider: turned by dragging "
                       "along its axis, pixelsPerStep pixels of travel to a singleStep, by keys or by "
                       "scrolling. It can wrap around its range, coast on a flywheel's mass and spring back "
                       "to a rest value."),
        QStringLiteral("quorthumbwheel.h"),
        UprightWheelXml(QStringLiteral("QuorThumbWheel"), QStringLiteral("thumbWheel"),
                        QStringLiteral(R"( <customwidgets>
  <customwidget>
   <class>QuorThumbWheel</class>
   <extends>QAbstractSlider</extends>
   <header>quorthumbwheel.h</header>
  </customwidget>
 </customwidgets>
)")),
        ThumbWheelIcon,
        [](QWidget* parent, bool) -> QWidget* { return new QuorThumbWheel(parent); },
    };
}
