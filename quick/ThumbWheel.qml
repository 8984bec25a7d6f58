// SPDX-FileCopyrightText: 2026 the cats eye demonstrator authors
// SPDX-License-Identifier: MIT
import QuorRotationBtn

// The wheel in the colours of the palette its place gives it. Under the Material and Universal
// styles, which draw their controls in colours of their own, Qt's file selector takes the file of
// the same name in +Material or +Universal.
ThumbWheelControl {}
