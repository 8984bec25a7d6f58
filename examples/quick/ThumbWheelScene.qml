// SPDX-FileCopyrightText: 2026 the cats eye demonstrator authors
// SPDX-License-Identifier: MIT
import QtQuick
import QuorRotationBtn

// A volume and a balance wheel. Started with --check, the scene turns each wheel by program, says
// what the wheels show and quits.
Window {
    id: window
    width: 240
    height: 160
    visible: true
    title: "ThumbWheel"

    ThumbWheel {
        id: volume
        x: 20; y: 20; width: 30; height: 120
        to: 100
        value: 40
        mass: 0.4
        // A control leaves scrolling to the view it sits in, unless it is told to take it.
        wheelEnabled: true
        Accessible.name: "volume"
    }
    ThumbWheel {
        id: balance
        x: 80; y: 65; width: 140; height: 30
        orientation: Qt.Horizontal
        from: -10; to: 10; stepSize: 0.5
        springsBack: true
        wrap: false
        Accessible.name: "balance"
    }
    Text {
        x: 80; y: 20
        text: "volume " + volume.value + ", balance " + balance.value
    }

    Timer {
        running: String(Qt.application.arguments).includes("--check")
        interval: 0
        onTriggered: {
            volume.increase()
            volume.increase()
            balance.decrease()
            console.log("ThumbWheel volume " + volume.value + " balance " + balance.value)
            Qt.quit()
        }
    }
}
