// SPDX-FileCopyrightText: 2026 the cats eye demonstrator authors
// SPDX-License-Identifier: MIT
import QtQuick
import QuorRotationBtn

// Every property of ThumbWheel set as a program would, its signals handled and its functions
// called: qmllint must find nothing to say.
Item {
    width: 200
    height: 200

    ThumbWheel {
        id: wheel
        from: -10
        to: 10
        value: 2.5
        stepSize: 0.5
        orientation: Qt.Horizontal
        live: false
        pixelsPerStep: 7
        wrap: true
        mass: 0.5
        springsBack: true
        restValue: 0
        borderWidth: 3
        notchWidth: 4
        notchSpacing: 6
        backgroundColor: "#336699"
        bevelTopLeftColor: "#eeeeee"
        bevelBottomRightColor: "#101010"
        notchColor: "#ffcc00"
        wheelEnabled: true
        hoverEnabled: true
        padding: 2
        focusPolicy: Qt.TabFocus
        font.pixelSize: 14
        palette.button: "#445566"
        background: Rectangle { color: "#202020" }
        Accessible.name: "balance"
        onMoved: label.text = "moved to " + value + " at " + position + ", " + visualPosition
        onPressedChanged: label.text = pressed ? "held" : "let go"
    }
    Text {
        id: label
        y: 60
        text: wheel.minimumValue + " .. " + wheel.maximumValue + (wheel.hovered ? " hovered" : "")
              + (wheel.visualFocus ? " focused" : "") + (wheel.mirrored ? " mirrored" : "")
    }
    Component.onCompleted: {
        wheel.increase()
        wheel.decrease()
        label.text = "half way is " + wheel.valueAt(0.5)
    }
}
