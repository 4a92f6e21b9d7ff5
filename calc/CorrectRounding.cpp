// SPDX-FileCopyrightText: 2026 The cable-selector authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "calc/CorrectRounding.h"

#include "calc/WideInteger.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <stdexcept>

namespace cable {
namespace {

using namespace wide;
using LD = long double;

// 64 with the x87's extended precision; 53 where long double is double.
constexpr int kDigits = std::numeric_limits<LD>::digits;
static_assert(std::numeric_limits<LD>::radix == 2 && kDigits <= 64);
constexpr uint64_t kMinMantissa = uint64_t{1} << (kDigits - 1);
constexpr uint64_t kMaxMantissa = kDigits == 64 ? ~uint64_t{0} : (uint64_t{1} << kDigits) - 1;

// A positive finite long double, normal, as Mantissa × 2^Exponent, the mantissa of kDigits bits
// (all the values here are normal: doubles and their roots, in the wider exponent range).
struct TFloat {
    uint64_t Mantissa = 0;
    int Exponent = 0;
};

// The x87's extended format: 64 bits of mantissa with its leading bit, then 15 of exponent.
constexpr bool kX87Format = kDigits == 64 && std::numeric_limits<LD>::max_exponent == 16384;
constexpr int kX87Bias = 16383 + 63;

TFloat Decompose(LD v) {
    if constexpr (kX87Format) {
        uint64_t mantissa = 0;
        uint16_t exponent = 0;
        std::memcpy(&mantissa, &v, sizeof mantissa);
        std::memcpy(&exponent, reinterpret_cast<const unsigned char*>(&v) + 8, sizeof exponent);
        return {mantissa, (exponent & 0x7fff) - kX87Bias};
    } else {
        int exponent = 0;
        const LD fraction = std::frexp(v, &exponent); // [1/2, 1): exact
        return {static_cast<uint64_t>(std::ldexp(fraction, kDigits)), exponent - kDigits};
    }
}

TExact Exact(const TFloat& f) {
    return {TWide(f.Mantissa), f.Exponent};
}

LD Compose(const TFloat& f) {
    if constexpr (kX87Format) {
        LD v = 0;
        const uint16_t exponent = static_cast<uint16_t>(f.Exponent + kX87Bias);
        std::memcpy(&v, &f.Mantissa, sizeof f.Mantissa);
        std::memcpy(reinterpret_cast<unsigned char*>(&v) + 8, &exponent, sizeof exponent);
        return v;
    } else {
        return std::ldexp(static_cast<LD>(f.Mantissa), f.Exponent);
    }
}

// Halfway between f and the next long double: (2 m + 1) × 2^(e - 1).
TExact MidpointAbove(const TFloat& f) {
    return {TWide(f.Mantissa).ShiftedLeft(1) + TWide(1), f.Exponent - 1};
}

// Halfway between the long double before f and f; below a power of two the step is half as long.
TExact MidpointBelow(const TFloat& f) {
    if (f.Mantissa == kMinMantissa) {
        return {TWide(f.Mantissa - 1).ShiftedLeft(2) + TWide(3), f.Exponent - 2}; // 4 m - 1
    }
    return {TWide(f.Mantissa - 1).ShiftedLeft(1) + TWide(1), f.Exponent - 1}; // 2 m - 1
}

// f moved by steps long doubles up (direction > 0) or down, for steps < 2^62: across at most
// one power of two.
TFloat Advance(TFloat f, int direction, uint64_t steps) {
    if (direction > 0) {
        const uint64_t room = kMaxMantissa - f.Mantissa;
        return steps <= room ? TFloat{f.Mantissa + steps, f.Exponent}
                             : TFloat{kMinMantissa + (steps - room - 1), f.Exponent + 1};
    }
    const uint64_t room = f.Mantissa - kMinMantissa;
    return steps <= room ? TFloat{f.Mantissa - steps, f.Exponent}
                         : TFloat{kMaxMantissa - (steps - room - 1), f.Exponent - 1};
}

// The long double nearest the exact value, ties to even, from an estimate. move(c) is +1 when
// the exact value lies above the midpoint over c (or on it, c odd), -1 when below the midpoint
// under c (or on it, c odd), and 0 when c is the one; it goes from +1 to -1 along the long
// doubles. The estimate is usually the one or next to it; from one further off (a library's
// acos next to -1, or the x87 set to 53-bit precision) steps of 1, 2, 4... long doubles pass
// the one and halving steps find it.
template <class Move> LD RoundCorrectly(LD estimate, Move move) {
    const TFloat start = Decompose(estimate);
    const int direction = move(start);
    if (direction == 0) {
        return Compose(start);
    }
    uint64_t before = 0; // steps known to fall short
    uint64_t beyond = 1; // steps to try, then known to overshoot
    for (;; before = beyond, beyond *= 2) {
        if (beyond > uint64_t{1} << 61) {
            throw std::logic_error("correct rounding: no nearest long double found");
        }
        const TFloat probe = Advance(start, direction, beyond);
        const int probeMove = move(probe);
        if (probeMove == 0) {
            return Compose(probe);
        }
        if (probeMove != direction) {
            break;
        }
    }
    while (beyond - before > 1) {
        const uint64_t middle = before + (beyond - before) / 2;
        const TFloat probe = Advance(start, direction, middle);
        const int probeMove = move(probe);
        if (probeMove == 0) {
            return Compose(probe);
        }
        (probeMove == direction ? before : beyond) = middle;
    }
    throw std::logic_error("correct rounding: no nearest long double found");
}

// move for RoundCorrectly from side(point), the sign of point - exact value.
template <class Side> int MoveByMidpoints(const TFloat& c, Side side) {
    const bool odd = (c.Mantissa & 1) != 0;
    if (const int above = side(MidpointAbove(c)); above < 0 || (above == 0 && odd)) {
        return 1;
    }
    if (const int below = side(MidpointBelow(c)); below > 0 || (below == 0 && odd)) {
        return -1;
    }
    return 0;
}

// The cube root's move, the path every solution of the sag equation takes: one comparison of
// the exact x · 2^(-3E) - N³ for c = N · 2^E against the distances of the two midpoints' cubes,
// in four 64-bit limbs. With the x87's 64-bit mantissa N³ has 189 to 192 bits and x's mantissa
// X, shifted by 125 to 129 bits against it, as many.
using TLimbs = std::array<uint64_t, 4>; // least significant first

int Compare(const TLimbs& a, const TLimbs& b) {
    for (int i = 3; i >= 0; --i) {
        if (a[i] != b[i]) {
            return a[i] < b[i] ? -1 : 1;
        }
    }
    return 0;
}

// a - b for a >= b.
TLimbs Subtract(const TLimbs& a, const TLimbs& b) {
    TLimbs out{};
    uint64_t borrow = 0;
    for (int i = 0; i < 4; ++i) {
        const uint64_t d = a[i] - b[i];
        out[i] = d - borrow;
        borrow = (a[i] < b[i] || d < borrow) ? 1 : 0;
    }
    return out;
}

TLimbs Add(const TLimbs& a, const TLimbs& b) {
    TLimbs out{};
    uint64_t carry = 0;
    for (int i = 0; i < 4; ++i) {
        const uint64_t sum = a[i] + carry;
        carry = sum < carry ? 1 : 0;
        out[i] = sum + b[i];
        carry += out[i] < sum ? 1 : 0;
    }
    return out;
}

// a × k (the product below 2^256).
TLimbs Times(const TLimbs& a, uint64_t k) {
    TLimbs out{};
    uint64_t carry = 0;
    for (int i = 0; i < 4; ++i) {
        out[i] = MultiplyAdd(a[i], k, carry, 0, carry);
    }
    return out;
}

// v × 2^bits, 0 <= bits, for a v of fewer than 256 - bits bits.
TLimbs Shifted(const TLimbs& v, int bits) {
    TLimbs out{};
    const int whole = bits / 64;
    const int part = bits % 64;
    for (int i = 3 - whole; i >= 0; --i) {
        out[i + whole] |= v[i] << part;
        if (part != 0 && i + whole + 1 < 4) {
            out[i + whole + 1] |= v[i] >> (64 - part);
        }
    }
    return out;
}

int CubeRootMove(const TFloat& x, const TFloat& c) {
    static_assert(kDigits == 64 || kDigits == 53);
    const int shift = x.Exponent - 3 * c.Exponent;
    if (shift < 0 || shift > 255 - kDigits) {
        return shift < 0 ? -1 : 1; // far off: only an estimate wider of the mark than any here
    }
    const uint64_t n = c.Mantissa;
    uint64_t high = 0;
    const uint64_t low = MultiplyAdd(n, n, 0, 0, high);
    const TLimbs square{low, high, 0, 0};
    const TLimbs cube = Times(square, n);
    const TLimbs scaledX = Shifted(TLimbs{x.Mantissa, 0, 0, 0}, shift);
    const bool odd = (n & 1) != 0;
    const TLimbs one{1, 0, 0, 0};
    if (Compare(scaledX, cube) >= 0) {
        // Above c: past the midpoint over it when x·2^(-3E) - N³ > (N + 1/2)³ - N³, that is
        // 8 D > 12 N² + 6 N + 1.
        const TLimbs distance = Shifted(Subtract(scaledX, cube), 3);
        const TLimbs limit = Add(Add(Times(square, 12), Times(TLimbs{n, 0, 0, 0}, 6)), one);
        const int side = Compare(distance, limit);
        return side > 0 || (side == 0 && odd) ? 1 : 0;
    }
    // Below c: past the midpoint under it when N³ - x·2^(-3E) > N³ - (N - 1/2)³, that is
    // 8 D > 12 N² - 6 N + 1; under a power of two the long double before is half a step away:
    // 64 D > 48 N² - 12 N + 1.
    const bool powerOfTwo = n == kMinMantissa;
    const TLimbs distance = Shifted(Subtract(cube, scaledX), powerOfTwo ? 6 : 3);
    const TLimbs limit = Subtract(Add(Times(square, powerOfTwo ? 48 : 12), one),
                                  Times(TLimbs{n, 0, 0, 0}, powerOfTwo ? 12 : 6));
    const int side = Compare(distance, limit);
    return side > 0 || (side == 0 && odd) ? -1 : 0;
}

} // namespace

long double CubeRoot(double x) {
    return CubeRootFrom(x, CubeRootEstimate(x));
}

long double CubeRootEstimate(double x) {
    // Newton's step in long double from the double root: within a few units of the last place.
    const LD y = std::cbrt(x);
    return y - (y * y * y - x) / (3 * y * y);
}

long double CubeRootFrom(double x, long double estimate) {
    const TFloat exactX = Decompose(x);
    return RoundCorrectly(estimate, [&](const TFloat& c) { return CubeRootMove(exactX, c); });
}

long double ThreeHalvesPower(long double a) {
    const TExact exactA = Exact(Decompose(a));
    const TExact cube = exactA * exactA * exactA;
    // point - a^(3/2) has the sign of point² - a³.
    return RoundCorrectly(a * std::sqrt(a), [&](const TFloat& c) {
        return MoveByMidpoints(c, [&](const TExact& m) { return Compare(m * m, cube); });
    });
}

long double CosThirdOfArcCos(double r) {
    if (r <= -1) {
        return 0.5L; // the double root of 4 g³ - 3 g + 1
    }
    // 4 g³ - 3 g - r increases on [1/2, 1], where the root and the midpoints next to it lie, so
    // point - g has its sign: compared as 4 m³ + max(-r, 0) against 3 m + max(r, 0). At those
    // midpoints |4 m³ - 3 m| > 2^-134 (4 m² - 3 is an odd multiple of a power of two), so an
    // |r| under 2^-150 cannot change the sign and is left out of the integer arithmetic.
    TExact positive;
    TExact negative;
    if (std::fabs(r) >= 0x1p-150) {
        (r > 0 ? positive : negative) = Exact(Decompose(std::fabs(r)));
    }
    const TExact four{TWide(4), 0};
    const TExact three{TWide(3), 0};

    // The library's value, then Newton's steps on 4 g³ - 3 g - r written as
    // (g + 1)(2 g - 1)² - (1 + r), which keeps its accuracy next to g = 1/2, the double root at
    // r = -1 (there a library's acos can be thousands of units off). The cubic is convex above
    // 1/2: a step from below the root lands above it, and from above the steps decrease to it.
    const LD onePlusR = 1 + static_cast<LD>(r);
    const auto cubic = [&](LD g) {
        const LD d = 2 * g - 1;
        return (g + 1) * d * d - onePlusR;
    };
    LD estimate = std::cos(std::acos(static_cast<LD>(r)) / 3);
    if (!(estimate > 0.5L)) {
        estimate = 1;
    }
    estimate -= cubic(estimate) / (12 * estimate * estimate - 3);
    for (int step = 0; step < 200; ++step) {
        const LD next = estimate - cubic(estimate) / (12 * estimate * estimate - 3);
        if (!(next < estimate)) {
            break;
        }
        estimate = next;
    }
    return RoundCorrectly(estimate, [&](const TFloat& c) {
        return MoveByMidpoints(c, [&](const TExact& m) {
            return Compare(four * m * m * m + negative, three * m + positive);
        });
    });
}

} // namespace cable
