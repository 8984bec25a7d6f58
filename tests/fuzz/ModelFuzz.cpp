// SPDX-FileCopyrightText: 2026 the cats eye demonstrator authors
// SPDX-License-Identifier: MIT

// Any sequence of ranges, steps, wraps, turns, values, presses, drags and releases keeps the wheel's value in
// its range and its arithmetic in 64 bits.
#include <cstdlib>

#include "platform/core/WheelModel.h"
#include "tests/fuzz/FuzzInput.h"

using namespace ClassLib;

// The input is read as a script for one model: a byte picks the operation by its remainder modulo
// 9, and the bytes after it are the arguments. The model is kept from one operation to the next,
// so a later call meets whatever state the earlier ones left.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzInput in(data, size);
    TWheelModel model;
    // Emptiness is tested only between operations, so one that starts on the last byte still runs,
    // with zeros for arguments: a lone byte 4 becomes TurnBy(0).
    for (int op = 0; op < 32 && !in.Empty(); ++op) {
        switch (in.Take<std::uint8_t>() % 9) {
            case 0: {
                // The arguments go through locals because C++ leaves the evaluation order of call
                // arguments open; taken inside the call, the same bytes could give other ranges
                // under another compiler.
                const std::int32_t from = in.Take<std::int32_t>();
                const std::int32_t to = in.Take<std::int32_t>();
                model.SetIntegerRange(from, to, in.Take<std::int32_t>());
                break;
            }
            case 1: {
                const double from = in.Take<double>();
                const double to = in.Take<double>();
                model.SetRealRange(from, to, in.Take<double>());
                break;
            }
            case 2:
                model.SetPixelsPerStep(in.Take<std::int32_t>());
                break;
            case 3:
                model.SetWrapping(in.Take<std::uint8_t>() & 1);
                break;
            case 4:
                model.TurnBy(in.Take<std::int64_t>());
                break;
            case 5:
                model.TurnToStep(in.Take<std::int64_t>());
                break;
            case 6:
                model.SetValue(in.Take<double>());
                break;
            case 7: {
                const std::uint8_t d = in.Take<std::uint8_t>();
                // Three separate bits reach all eight combinations of flags; d = 5 passes true,
                // false, true.
                model.SetDirection(d & 1, d & 2, d & 4);
                break;
            }
            case 8: {
                const std::uint8_t hand = in.Take<std::uint8_t>();
                const std::int64_t now = in.Take<std::int64_t>();
                switch (hand % 6) {
                    case 0:
                        model.Press(now);
                        break;
                    case 1:
                        model.Drag(now, in.Take<std::int64_t>());
                        break;
                    case 2: {
                        const double mass = in.Take<double>();
                        const double rest = in.Take<double>();
                        // Bit 8 of the byte that chose this case is the flag, and both values
                        // occur: 2 and 8 both leave 2 modulo 6, but only 8 has the bit set.
                        model.Release(now, mass, hand & 8, rest, in.Take<double>());
                        break;
                    }
                    case 3:
                        (void)model.Spin(now);
                        break;
                    case 4:
                        (void)model.Return(now);
                        break;
                    default:
                        model.Settle();
                }
                break;
            }
        }
        (void)model.FaceOffset();
        const double value = model.Value();
        // A value within the range must come back from the clamp unchanged. A NaN aborts here too,
        // since it compares unequal even to itself.
        if (model.ClampToRange(value) != value) std::abort();
    }
    return 0;
}
