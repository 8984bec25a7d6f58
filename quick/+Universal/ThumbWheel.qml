// SPDX-FileCopyrightText: 2026 the cats eye demonstrator authors
// SPDX-License-Identifier: MIT
import QtQuick
import QtQuick.Controls.Universal
import QuorRotationBtn

// The wheel in Universal's colours, light or dark as its theme: a surface of the chrome's medium
// colour, the wheel's darker top and left bevel and its lighter bottom and right one darkened from
// the background, ribs in the foreground and the focus in the accent.
ThumbWheelControl {
    palette.button: Universal.chromeMediumColor
    palette.shadow: Qt.darker(Universal.background, 2)
    palette.dark: Qt.darker(Universal.background, 1.6)
    palette.buttonText: Universal.foreground
    palette.highlight: Universal.accent
    palette.disabled.button: Universal.chromeDisabledHighColor
    palette.disabled.buttonText: Universal.chromeDisabledLowColor
}
