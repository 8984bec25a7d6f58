// SPDX-FileCopyrightText: 2026 the cats eye demonstrator authors
// SPDX-License-Identifier: MIT

#pragma once

namespace ClassLib {

// Lets assistive technology know every image as a graphic, named and described by its window.
void InstallImageAccessibility();

}  // namespace ClassLib
