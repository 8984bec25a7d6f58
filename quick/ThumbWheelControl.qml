// SPDX-FileCopyrightText: 2026 the cats eye demonstrator authors
// SPDX-License-Identifier: MIT
import QtQuick
import QtQuick.Templates as T
import QuorRotationBtn

// The thumbwheel as a Qt Quick control: the face turns the wheel and draws it in the palette the
// control takes from its place in the scene; the control adds what every control has (font,
// palette, padding, background, focus policy, hovering, mirroring) and forwards the wheel's API.
// ThumbWheel is this control in the palette's colours, or in those of a style that draws its
// controls in colours of its own.
T.Control {
    id: control

    property alias from: face.from
    property alias to: face.to
    property alias value: face.value
    property alias stepSize: face.stepSize
    readonly property alias minimumValue: face.minimumValue
    readonly property alias maximumValue: face.maximumValue
    property alias orientation: face.orientation
    readonly property alias pressed: face.pressed
    property alias live: face.live
    readonly property alias position: face.position
    readonly property alias visualPosition: face.visualPosition
    property alias pixelsPerStep: face.pixelsPerStep
    property alias wrap: face.wrap
    property alias mass: face.mass
    property alias springsBack: face.springsBack
    property alias restValue: face.restValue
    property alias borderWidth: face.borderWidth
    property alias notchWidth: face.notchWidth
    property alias notchSpacing: face.notchSpacing
    property alias backgroundColor: face.backgroundColor
    property alias bevelTopLeftColor: face.bevelTopLeftColor
    property alias bevelBottomRightColor: face.bevelBottomRightColor
    property alias notchColor: face.notchColor

    // The user turned the wheel, as Slider's moved().
    signal moved()

    // One step towards `to`, or towards `from`, as a program's change: moved() is not emitted.
    function increase() { face.increase() }
    function decrease() { face.decrease() }
    function valueAt(position: real): real { return face.valueAt(position) }

    implicitWidth: Math.max(implicitBackgroundWidth + leftInset + rightInset,
                            implicitContentWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(implicitBackgroundHeight + topInset + bottomInset,
                             implicitContentHeight + topPadding + bottomPadding)

    focusPolicy: Qt.StrongFocus
    // Qt 6.4's controls answer a screen reader with their own class's role, whatever the scene
    // says: the face stands for the wheel, with the name, description and role the scene gives.
    Accessible.ignored: true
    Keys.forwardTo: [face]

    // Made with the control rather than deferred as a style's content item is, for the aliases.
    contentItem: face
    ThumbWheelFace {
        id: face
        controlPalette: control.palette
        mirrored: control.mirrored
        wheelEnabled: control.wheelEnabled
        // The focus the keyboard gave shows as the widget's does, in the style's highlight.
        focusShown: control.visualFocus
        Accessible.role: control.Accessible.role
        Accessible.name: control.Accessible.name
        Accessible.description: control.Accessible.description
        Accessible.focusable: true
        Accessible.focused: control.activeFocus
        onMoved: control.moved()
        onPressedChanged: {
            if (pressed && (control.focusPolicy & Qt.ClickFocus) === Qt.ClickFocus)
                control.forceActiveFocus(Qt.MouseFocusReason)
        }
    }
}
