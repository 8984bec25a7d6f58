// SPDX-FileCopyrightText: 2026 the cats eye demonstrator authors
// SPDX-License-Identifier: MIT
import QtQuick
import QtQuick.Controls.Material
import QuorRotationBtn

// The wheel in Material's colours, light or dark as its theme: a surface raised a divider's shade
// from the background, the wheel's darker top and left bevel and its lighter bottom and right one
// darkened from the background, ribs in the text's colour and the focus in the accent. The style's
// colours carry an alpha; the face is opaque, so each is laid over the background.
ThumbWheelControl {
    palette.button: Qt.tint(Material.backgroundColor, Material.dividerColor)
    palette.shadow: Qt.darker(Material.backgroundColor, 2)
    palette.dark: Qt.darker(Material.backgroundColor, 1.6)
    palette.buttonText: Qt.tint(Material.backgroundColor, Material.foreground)
    palette.highlight: Material.accentColor
    palette.disabled.buttonText: Qt.tint(Material.backgroundColor, Material.hintTextColor)
}
