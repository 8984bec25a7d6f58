// SPDX-FileCopyrightText: 2026 the cats eye demonstrator authors
// SPDX-License-Identifier: MIT

// Presses, drags, releases and frames at any clocks, drags, masses and offsets keep the flywheel
// and the spring inside 64 bits.
#include "platform/core/WheelMotion.h"
#include "tests/fuzz/FuzzInput.h"

using namespace ClassLib;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzInput in(data, size);
    TWheelMotion motion;
    for (int op = 0; op < 64 && !in.Empty(); ++op) {
        const std::uint8_t kind = in.Take<std::uint8_t>();
        const std::int64_t now = in.Take<std::int64_t>();
        switch (kind % 7) {
            case 0:
                motion.Press(now);
                break;
            case 1:
                motion.Drag(now, in.Take<std::int64_t>());
                break;
            case 2: {
                const std::int64_t mass = in.Take<std::int64_t>();
                const std::int64_t offset = in.Take<std::int64_t>();
                const std::int64_t restOffset = in.Take<std::int64_t>();
                motion.Release(now, mass, kind & 8, offset, restOffset, kind & 16);
                break;
            }
            case 3:
                (void)motion.Spin(now);
                break;
            case 4:
                (void)motion.Return(now);
                break;
            case 5:
                motion.Blocked(now);
                break;
            default:
                motion.Stop();
        }
        (void)motion.AtRest(now);
    }
    return 0;
}
