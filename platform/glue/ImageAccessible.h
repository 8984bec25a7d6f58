#pragma once

// Lets assistive technology know every image as a graphic, named and described by its window.
void InstallImageAccessibility();
