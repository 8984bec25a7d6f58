// SPDX-FileCopyrightText: 2026 the cats eye demonstrator authors
// SPDX-License-Identifier: MIT
import QtQuick
import QuorRotationBtn

// A property set to the wrong type: qmllint must say so, at this line.
ThumbWheel {
    wrap: "yes"
}
