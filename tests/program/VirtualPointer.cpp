// SPDX-FileCopyrightText: 2026 the cats eye demonstrator authors
// SPDX-License-Identifier: MIT

// One virtual pointer on the Wayland compositor that WAYLAND_DISPLAY names, kept for as long as this
// program runs, so that a press, the moves after it and the release all come from the same device
// and the client under the pointer sees a drag. It reads commands from standard input, one a line:
//
//   move X Y WIDTH HEIGHT   to X / WIDTH and Y / HEIGHT of the compositor's layout of outputs
//   press                   the left button down
//   release                 the left button up
//   scroll N                N notches of a mouse wheel, down when positive and up when negative
//
// Each ends a frame of the device's events, and once the compositor has handled the frame this
// program writes "done" on standard output. It writes "ready" when the device exists, and ends at
// the end of its input. A line it cannot follow ends it with a message and status 1.

#include <linux/input-event-codes.h>
#include <wayland-client.h>

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <iostream>
#include <sstream>
#include <string>

#include "wlr-virtual-pointer-unstable-v1-client-protocol.h"

namespace {

struct Globals {
    wl_seat* seat = nullptr;
    zwlr_virtual_pointer_manager_v1* manager = nullptr;
};

void Announced(void* data, wl_registry* registry, std::uint32_t name, const char* interface, std::uint32_t) {
    auto* globals = static_cast<Globals*>(data);
    if (std::strcmp(interface, wl_seat_interface.name) == 0 && !globals->seat)
        globals->seat = static_cast<wl_seat*>(wl_registry_bind(registry, name, &wl_seat_interface, 1));
    else if (std::strcmp(interface, zwlr_virtual_pointer_manager_v1_interface.name) == 0)
        globals->manager = static_cast<zwlr_virtual_pointer_manager_v1*>(
            wl_registry_bind(registry, name, &zwlr_virtual_pointer_manager_v1_interface, 1));
}

void Removed(void*, wl_registry*, std::uint32_t) {}

const wl_registry_listener kRegistryListener = {Announced, Removed};

// The protocol's event times are milliseconds of an arbitrary clock that only runs forward.
std::uint32_t Now() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<std::uint32_t>(now.tv_sec * 1000 + now.tv_nsec / 1000000);
}

int Fail(const std::string& message) {
    std::cerr << "virtual_pointer: " << message << "\n";
    return 1;
}

// The compositor answers a roundtrip only after every request sent before it.
bool Handled(wl_display* display) {
    return wl_display_roundtrip(display) >= 0;
}

}  // namespace

int main() {
    wl_display* display = wl_display_connect(nullptr);
    if (!display) return Fail("cannot connect to the Wayland display");
    Globals globals;
    wl_registry* registry = wl_display_get_registry(display);
    wl_registry_add_listener(registry, &kRegistryListener, &globals);
    if (!Handled(display)) return Fail("the compositor went away");
    if (!globals.manager) return Fail("the compositor offers no zwlr_virtual_pointer_manager_v1");

    zwlr_virtual_pointer_v1* pointer =
        zwlr_virtual_pointer_manager_v1_create_virtual_pointer(globals.manager, globals.seat);
    if (!Handled(display)) return Fail("the compositor went away");
    std::cout << "ready" << std::endl;

    for (std::string line; std::getline(std::cin, line);) {
        std::istringstream words(line);
        std::string command;
        words >> command;
        if (command == "move") {
            std::uint32_t x = 0, y = 0, width = 0, height = 0;
            if (!(words >> x >> y >> width >> height) || width == 0 || height == 0 || x >= width ||
                y >= height)
                return Fail("move needs X Y WIDTH HEIGHT inside the extent: " + line);
            zwlr_virtual_pointer_v1_motion_absolute(pointer, Now(), x, y, width, height);
        } else if (command == "press" || command == "release") {
            zwlr_virtual_pointer_v1_button(
                pointer, Now(), BTN_LEFT,
                command == "press" ? WL_POINTER_BUTTON_STATE_PRESSED : WL_POINTER_BUTTON_STATE_RELEASED);
        } else if (command == "scroll") {
            int notches = 0;
            if (!(words >> notches) || notches == 0) return Fail("scroll needs a number of notches: " + line);
            // A notch of a mouse wheel moves 15 units, as libinput reports one.
            zwlr_virtual_pointer_v1_axis_source(pointer, WL_POINTER_AXIS_SOURCE_WHEEL);
            zwlr_virtual_pointer_v1_axis_discrete(pointer, Now(), WL_POINTER_AXIS_VERTICAL_SCROLL,
                                                  wl_fixed_from_int(15 * notches), notches);
        } else {
            return Fail("unknown command: " + line);
        }
        zwlr_virtual_pointer_v1_frame(pointer);
        if (!Handled(display)) return Fail("the compositor went away");
        std::cout << "done" << std::endl;
    }

    zwlr_virtual_pointer_v1_destroy(pointer);
    zwlr_virtual_pointer_manager_v1_destroy(globals.manager);
    if (globals.seat) wl_seat_destroy(globals.seat);
    wl_registry_destroy(registry);
    Handled(display);
    wl_display_disconnect(display);
    return 0;
}
