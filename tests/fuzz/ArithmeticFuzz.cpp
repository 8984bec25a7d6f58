// SPDX-FileCopyrightText: 2026 the cats eye demonstrator authors
// SPDX-License-Identifier: MIT

// The portable extended and 128-bit types against the hardware's long double and __int128, step by
// step on the same values: every rounded step, conversion and comparison bit for bit, and each
// transcendental function within the units in the last place its contract allows.
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "platform/pixels/NativeExtended.h"
#include "platform/pixels/PortableExtended.h"
#include "platform/pixels/PortableWideInt.h"
#include "tests/fuzz/FuzzInput.h"

// Reads the fuzz input as a short program for two sets of four registers, one of extended and one
// of 128-bit values, where a register holds the same value in the portable and the native type. A
// step's first byte picks the set by its low bit; an operation byte and a register byte follow,
// and the operation is carried out in both types. Results go back into the registers, so that
// later steps work on values built up by earlier ones. A mismatch aborts the process, which the
// fuzzer reports as a crash. An extended result beyond the x87 normal range is dropped and clears
// the extended registers, while the wide ones keep their values.
static_assert(LDBL_MANT_DIG == 64, "the portable extended type is checked against the x87 type");

using namespace ClassLib;
namespace mp = boost::multiprecision;
using Portable = PortableArithmetic::TExtended;
__extension__ typedef __int128 TNativeInt;
__extension__ typedef unsigned __int128 TNativeUInt;

namespace {

// Unlike assert, this still checks when NDEBUG is defined.
void Require(bool holds) {
    if (!holds) std::abort();
}

// The x87 type's normal range: there the portable type's wider exponent makes no difference.
constexpr int kLeastExponent = -16381;
// Both bounds count as frexp does, with a fraction in [0.5, 1): the least normal value 2⁻¹⁶³⁸² is
// 0.5 · 2⁻¹⁶³⁸¹, and the greatest lies just below 2¹⁶³⁸⁴.
constexpr int kGreatestExponent = 16384;

// Between steps both members stand for one value; a step that breaks this makes the next
// comparison meaningless.
struct TExtendedPair {
    Portable portable;
    long double native = 0;
};

// Zero, infinities and NaN count as in range, since both types have them and frexp gives no useful
// exponent for them.
bool InX87Range(const Portable& x) {
    if (!mp::isfinite(x) || x == 0) return true;
    int exponent = 0;
    (void)mp::frexp(x, &exponent);
    return exponent >= kLeastExponent && exponent <= kGreatestExponent;
}

// The same value, read without boost's conversions: sign, exponent and all 64 significand bits.
bool SameBits(const Portable& p, long double n) {
    // Any NaN matches any other: sign and payload are not compared.
    if (std::isnan(n)) return mp::isnan(p);
    if (std::isinf(n)) return mp::isinf(p) && (p < 0) == (n < 0);
    // Zeros must agree in sign as well, which == alone would not tell.
    if (n == 0) return p == 0 && mp::signbit(p) == std::signbit(n);
    if (!mp::isfinite(p) || p == 0 || mp::signbit(p) != std::signbit(n)) return false;
    int pExponent = 0;
    int nExponent = 0;
    const Portable pFraction = mp::frexp(mp::abs(p), &pExponent);
    const long double nFraction = std::frexp(std::fabs(n), &nExponent);
    // Both fractions lie in [0.5, 1), so scaling by 2⁶⁴ gives a whole number from 2⁶³ up to below
    // 2⁶⁴ that fits the unsigned type without loss. For 1.0 the exponent is 1 and the scaled
    // fraction 0.5 · 2⁶⁴ = 0x8000000000000000.
    return pExponent == nExponent && static_cast<std::uint64_t>(mp::ldexp(pFraction, 64)) ==
                                         static_cast<std::uint64_t>(std::ldexp(nFraction, 64));
}

// An infinite or NaN native result leaves no distance to measure, so the portable one must then
// match it exactly. A NaN on the portable side alone fails, because the last comparison is false
// for it.
bool WithinUlps(const Portable& p, long double n, int ulps) {
    if (!std::isfinite(n)) return SameBits(p, n);
    const long double asLong = static_cast<long double>(p);
    const long double magnitude = std::fabs(n);
    // The unit is the gap to the next greater magnitude. At 1.0 it is 2⁻⁶³, so a limit of two
    // units allows an error of 2⁻⁶².
    const long double ulp = std::nextafter(magnitude, HUGE_VALL) - magnitude;
    return std::fabs(asLong - n) <= ulps * ulp;
}

// Any long double of the x87 normal range or zero, from a significand and an exponent.
TExtendedPair TakeExtended(FuzzInput& in) {
    const std::uint64_t significand = in.Take<std::uint64_t>();
    // The remainder lies within ±16319, so a significand below 2⁶⁴ gives a value below 2¹⁶³⁸³ and
    // the scaling cannot overflow.
    const int exponent = in.Take<std::int16_t>() % (kGreatestExponent - 64);
    const bool negative = in.Take<std::uint8_t>() & 1;
    Portable p = mp::ldexp(Portable(significand), exponent);
    long double n = std::ldexp(static_cast<long double>(significand), exponent);
    if (!InX87Range(p)) return {};
    // The sign is applied last, so a zero significand can give negative zero too.
    return {negative ? -p : p, negative ? -n : n};
}

// The first check settles that both sides hold the same value; only then does a difference further
// down point to a conversion.
void CheckConversions(const TExtendedPair& x) {
    const Portable& p = x.portable;
    const long double n = x.native;
    Require(SameBits(p, n));
    Require(SameBits(Portable(static_cast<long double>(p)), n));
    const double d = static_cast<double>(p);
    const double nd = static_cast<double>(n);
    // Comparing bytes tells −0 from +0, which == would not. Rounding, overflow to infinity and
    // results in the narrower type's denormal range must agree as well.
    Require(std::isnan(nd) ? std::isnan(d) : std::memcmp(&d, &nd, sizeof d) == 0);
    const float f = static_cast<float>(p);
    const float nf = static_cast<float>(n);
    Require(std::isnan(nf) ? std::isnan(f) : std::memcmp(&f, &nf, sizeof f) == 0);
    // Converting a floating value that the integer type cannot hold is undefined in C++, so the
    // native side must be kept in range. The strict bound on the magnitude also leaves out −2⁶³,
    // though it would fit.
    if (std::isfinite(n) && std::fabs(n) < 0x1p63L) {
        Require(static_cast<long long>(p) == static_cast<long long>(n));
        if (std::fabs(n) < 0x1p31L) Require(static_cast<int>(p) == static_cast<int>(n));
    }
    // Values from 2⁶³ up to below 2⁶⁴, too large for the signed check above, are converted here.
    if (std::isfinite(n) && n >= 0 && n < 0x1p64L)
        Require(static_cast<std::uint64_t>(p) == static_cast<std::uint64_t>(n));
    // Out of range the x87 conversion gives the least long long.
    Require(PortableArithmetic::RoundHalfEven(p) == NativeArithmetic::RoundHalfEven(n));
}

// All six operators are tried because none can be inferred from another once a NaN is involved:
// then a < b and a >= b are both false, and only != holds.
void CheckComparisons(const TExtendedPair& a, const TExtendedPair& b) {
    Require((a.portable < b.portable) == (a.native < b.native));
    Require((a.portable <= b.portable) == (a.native <= b.native));
    Require((a.portable > b.portable) == (a.native > b.native));
    Require((a.portable >= b.portable) == (a.native >= b.native));
    Require((a.portable == b.portable) == (a.native == b.native));
    Require((a.portable != b.portable) == (a.native != b.native));
    // Mixed comparison with a built-in double; 0.5 is exact in either type.
    const double half = 0.5;
    Require((a.portable > half) == (a.native > half));
    Require((a.portable == half) == (a.native == half));
}

// One step on two registers into a third; false when the exact result lies outside the range
// where the types are meant to agree.
bool ExtendedStep(FuzzInput& in, TExtendedPair (&r)[4]) {
    const std::uint8_t op = in.Take<std::uint8_t>();
    // From the low end, two bits each name the destination, a and b. For 0x39, binary 111001, the
    // result goes to r[1], a is r[2] and b is r[3].
    const std::uint8_t regs = in.Take<std::uint8_t>();
    TExtendedPair& to = r[regs & 3];
    const TExtendedPair a = r[regs >> 2 & 3];
    const TExtendedPair b = r[regs >> 4 & 3];
    TExtendedPair result;
    // Stays true for results that must match bit for bit; the transcendental functions clear it
    // and are held to a tolerance instead.
    bool exact = true;
    // Tan and Cos hold their contract below 2⁶³, where they reduce the argument exactly.
    const bool reducible = !std::isfinite(a.native) || std::fabs(a.native) < 0x1p63L;
    switch (op % 20) {
        case 0:
            result = TakeExtended(in);
            break;
        case 1: {
            const double v = in.Take<double>();
            // Widening is exact: even the least denormal double, 2⁻¹⁰⁷⁴, is a normal x87 value.
            result = {Portable(v), v};
            break;
        }
        case 2: {
            const float v = in.Take<float>();
            result = {Portable(v), v};
            break;
        }
        case 3: {
            const std::int64_t v = in.Take<std::int64_t>();
            // A 64-bit significand holds every 64-bit integer, so nothing is rounded here.
            result = {Portable(v), static_cast<long double>(v)};
            break;
        }
        case 4: {
            const std::int32_t v = in.Take<std::int32_t>();
            result = {Portable(v), static_cast<long double>(v)};
            break;
        }
        case 5:
            result = {a.portable + b.portable, a.native + b.native};
            break;
        case 6:
            result = {a.portable - b.portable, a.native - b.native};
            break;
        case 7:
            result = {a.portable * b.portable, a.native * b.native};
            break;
        case 8:
            // The divisor may be zero: the infinity or NaN that results passes the range test and
            // is compared like any other result.
            result = {a.portable / b.portable, a.native / b.native};
            break;
        case 9:
            result = {-a.portable, -a.native};
            break;
        case 10:
            result = {PortableArithmetic::Sqrt(a.portable), NativeArithmetic::Sqrt(a.native)};
            break;
        case 11:
            result = {PortableArithmetic::Atan(a.portable), NativeArithmetic::Atan(a.native)};
            exact = false;
            break;
        case 12:
            result = {PortableArithmetic::Tan(a.portable), NativeArithmetic::Tan(a.native)};
            exact = false;
            break;
        case 13:
            result = {PortableArithmetic::Cos(a.portable), NativeArithmetic::Cos(a.native)};
            exact = false;
            break;
        case 14:
            result = {PortableArithmetic::Pi(), NativeArithmetic::Pi()};
            break;
        case 15:
            result = {PortableArithmetic::Hundredth(), NativeArithmetic::Hundredth()};
            break;
        case 16: {
            const std::int64_t v = in.Take<std::int64_t>();
            result = {a.portable * v, a.native * static_cast<long double>(v)};
            break;
        }
        case 17: {
            const double v = in.Take<double>();
            result = {a.portable + v, a.native + v};
            break;
        }
        case 18: {
            // Each assignment operator does what its binary operator does.
            result = {a.portable, a.native};
            switch (in.Take<std::uint8_t>() % 4) {
                case 0:
                    result.portable += b.portable, result.native += b.native;
                    break;
                case 1:
                    result.portable -= b.portable, result.native -= b.native;
                    break;
                case 2:
                    result.portable *= b.portable, result.native *= b.native;
                    break;
                default:
                    result.portable /= b.portable, result.native /= b.native;
                    break;
            }
            break;
        }
        default:
            CheckComparisons(a, b);
            return true;
    }
    // The portable result is the one to ask, since it still holds what the native type has lost.
    // Doubling 2¹⁶³⁸³ gives it the exponent 16385, one above the limit, where the native result is
    // already infinite. The destination is not yet written at this point.
    if (!InX87Range(result.portable)) return false;
    to = result;
    // Atan may be off by one unit and is checked for any argument; Tan and Cos may be off by two,
    // and go unchecked for finite arguments of 2⁶³ and beyond.
    if (exact)
        CheckConversions(to);
    else if (reducible || op % 20 == 11)
        Require(WithinUlps(to.portable, to.native, op % 20 == 11 ? 1 : 2));
    // Later steps start from one value again.
    if (!exact) to.native = static_cast<long double>(to.portable);
    return true;
}

// The value is kept as 128 raw bits; signed operations view the same bits as two's complement.
struct TWidePair {
    TPortableWideUInt portable;
    TNativeUInt native = 0;
};

// Joins the two halves by hand, so the check does not lean on the portable type's own conversions:
// high 1 and low 2 give 2⁶⁴ + 2.
TNativeUInt AsNative(const TPortableWideUInt& x) {
    return static_cast<TNativeUInt>(x.High()) << 64 | x.Low();
}
TNativeInt AsNativeSigned(const TPortableWideUInt& x) {
    return static_cast<TNativeInt>(AsNative(x));
}

// Narrowing must keep just the low bits, while the test for bool must look at all 128: 2⁶⁴ narrows
// to 0 yet is true.
void CheckWide(const TWidePair& x) {
    Require(AsNative(x.portable) == x.native);
    const TPortableWideInt s{x.portable};
    const TNativeInt ns = static_cast<TNativeInt>(x.native);
    Require(s.Negative() == (ns < 0));
    Require(static_cast<std::int64_t>(s) == static_cast<std::int64_t>(ns));
    Require(static_cast<std::int32_t>(s) == static_cast<std::int32_t>(ns));
    Require(static_cast<std::uint8_t>(x.portable) == static_cast<std::uint8_t>(x.native));
    Require(static_cast<bool>(x.portable) == static_cast<bool>(x.native));
}

// The same bits order differently by signedness: all ones is the greatest unsigned value, but −1
// when signed.
void WideComparisons(const TWidePair& a, const TWidePair& b) {
    Require((a.portable < b.portable) == (a.native < b.native));
    Require((a.portable <= b.portable) == (a.native <= b.native));
    Require((a.portable == b.portable) == (a.native == b.native));
    const TPortableWideInt sa{a.portable};
    const TPortableWideInt sb{b.portable};
    const TNativeInt na = static_cast<TNativeInt>(a.native);
    const TNativeInt nb = static_cast<TNativeInt>(b.native);
    Require((sa < sb) == (na < nb));
    Require((sa >= sb) == (na >= nb));
    Require((sa != sb) == (na != nb));
    Require((sa < 0) == (na < 0));
    // The −1 has to be sign-extended over the upper half; filled with zeros it would stand for 2⁶⁴
    // − 1.
    Require((sa > std::int64_t{-1}) == (na > -1));
}

// The register byte is laid out as in ExtendedStep. Every 128-bit pattern is a valid value, so no
// result has to be dropped; steps that return early leave the registers as they were.
void WideStep(FuzzInput& in, TWidePair (&r)[4]) {
    const std::uint8_t op = in.Take<std::uint8_t>();
    const std::uint8_t regs = in.Take<std::uint8_t>();
    TWidePair& to = r[regs & 3];
    const TWidePair a = r[regs >> 2 & 3];
    const TWidePair b = r[regs >> 4 & 3];
    const TPortableWideInt sa{a.portable};
    const TPortableWideInt sb{b.portable};
    const TNativeInt na = static_cast<TNativeInt>(a.native);
    const TNativeInt nb = static_cast<TNativeInt>(b.native);
    constexpr TNativeInt kLeast = static_cast<TNativeInt>(static_cast<TNativeUInt>(1) << 127);
    TWidePair result;
    switch (op % 18) {
        case 0: {
            const std::uint64_t high = in.Take<std::uint64_t>();
            const std::uint64_t low = in.Take<std::uint64_t>();
            result = {{high, low}, static_cast<TNativeUInt>(high) << 64 | low};
            break;
        }
        case 1: {
            const std::int64_t v = in.Take<std::int64_t>();
            // A signed source fills the upper half with its sign, so −1 sets all 128 bits; the
            // unsigned source in the next case leaves that half zero.
            result = {v, static_cast<TNativeUInt>(v)};
            Require(AsNativeSigned(TPortableWideInt(v).Bits()) == v);
            break;
        }
        case 2: {
            const std::uint64_t v = in.Take<std::uint64_t>();
            result = {v, v};
            break;
        }
        case 3: {
            const std::int32_t v = in.Take<std::int32_t>();
            result = {v, static_cast<TNativeUInt>(v)};
            break;
        }
        case 4:
            result = {a.portable + b.portable, a.native + b.native};
            break;
        case 5:
            result = {a.portable - b.portable, a.native - b.native};
            break;
        case 6:
            result = {a.portable * b.portable, a.native * b.native};
            break;
        case 7:
            if (b.native == 0) return;
            result = {a.portable / b.portable, a.native / b.native};
            break;
        case 8:
            if (b.native == 0) return;
            result = {a.portable % b.portable, a.native % b.native};
            break;
        case 9:
            result = {-a.portable, -a.native};
            break;
        case 10:
            // Signed overflow is undefined for the native type, so sum, difference and product are
            // formed unsigned. They wrap modulo 2¹²⁸ to the same bits as two's complement: the
            // least value added to itself gives 0.
            result = {(sa + sb).Bits(), static_cast<TNativeUInt>(na) + static_cast<TNativeUInt>(nb)};
            break;
        case 11:
            result = {(sa - sb).Bits(), static_cast<TNativeUInt>(na) - static_cast<TNativeUInt>(nb)};
            break;
        case 12:
            result = {(sa * sb).Bits(), static_cast<TNativeUInt>(na) * static_cast<TNativeUInt>(nb)};
            break;
        case 13:
            // Besides zero divisors, −2¹²⁷ / −1 is left out: its quotient 2¹²⁷ does not fit, which
            // is undefined natively. The remainder below needs the same guard, although it would
            // be 0 in arithmetic.
            if (nb == 0 || (na == kLeast && nb == -1)) return;
            // Division does depend on the sign, so it runs on the signed types, truncating toward
            // zero: −7 / 2 gives −3 and leaves −1.
            result = {(sa / sb).Bits(), static_cast<TNativeUInt>(na / nb)};
            break;
        case 14:
            if (nb == 0 || (na == kLeast && nb == -1)) return;
            result = {(sa % sb).Bits(), static_cast<TNativeUInt>(na % nb)};
            break;
        case 15:
            // Negated as unsigned because −2¹²⁷ has no positive counterpart; it wraps to itself.
            result = {(-sa).Bits(), static_cast<TNativeUInt>(-static_cast<TNativeUInt>(na))};
            break;
        case 16: {
            // A built-in operand converts as it would to the built-in wide type.
            const std::int64_t v = in.Take<std::int64_t>();
            result = {(sa * v + v).Bits(), static_cast<TNativeUInt>(na) * static_cast<TNativeUInt>(v) +
                                               static_cast<TNativeUInt>(static_cast<TNativeInt>(v))};
            break;
        }
        default:
            WideComparisons(a, b);
            return;
    }
    to = result;
    CheckWide(to);
}

}  // namespace

// The registers are local, so an input always starts from fresh ones and a failure can be repeated
// from that input alone. The step limit bounds the time a long input can take.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzInput in(data, size);
    TExtendedPair extended[4];
    TWidePair wide[4];
    for (int step = 0; step < 64 && !in.Empty(); ++step) {
        if (in.Take<std::uint8_t>() & 1)
            WideStep(in, wide);
        else if (!ExtendedStep(in, extended))
            extended[0] = extended[1] = extended[2] = extended[3] = TExtendedPair{};
    }
    return 0;
}
