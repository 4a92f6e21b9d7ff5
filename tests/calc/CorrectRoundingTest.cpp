// SPDX-FileCopyrightText: 2026 The cable-selector authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "calc/CorrectRounding.h"

#include <gtest/gtest.h>

#include <cfenv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <random>
#include <vector>

// The reference: the same functions in quadruple precision (libquadmath, 113 bits), rounded to
// long double. Their error of about 2^-112 decides the rounding to 64 bits wrongly only for an
// exact value that close to a midpoint, which none of these inputs comes near.
#include <quadmath.h>

namespace cable {
namespace {

using LD = long double;
using Quad = __float128;

LD Reference(Quad v) {
    return static_cast<LD>(v);
}

// Doubles across the whole range, subnormals included: random bits of mantissa and exponent.
double RandomPositiveDouble(std::mt19937_64& random) {
    const uint64_t bits = random() & 0x7fefffffffffffffULL; // below infinity
    double v;
    static_assert(sizeof v == sizeof bits);
    std::memcpy(&v, &bits, sizeof v);
    return v == 0 ? 1 : v;
}

// Long doubles with all 64 bits of mantissa in use, 2^-1000 to 2^1000.
LD RandomPositiveLongDouble(std::mt19937_64& random) {
    const uint64_t mantissa = random() | (uint64_t{1} << 63);
    const int exponent = static_cast<int>(random() % 2001) - 1000 - 64;
    return std::ldexp(static_cast<LD>(mantissa), exponent);
}

TEST(CorrectRounding, CubeRootIsTheNearestLongDouble) {
    std::mt19937_64 random(1);
    for (int i = 0; i < 20000; ++i) {
        const double x = RandomPositiveDouble(random);
        ASSERT_EQ(CubeRoot(x), Reference(cbrtq(x))) << std::hexfloat << x;
    }
    // Next to exact cubes, whose roots lie next to powers of two and whole numbers, where the long
    // doubles below are spaced half as far apart.
    for (const double cube : {1.0, 8.0, 0x1p-999, 27.0, 1000.0}) {
        double below = cube;
        double above = cube;
        for (int i = 0; i < 50; ++i) {
            below = std::nextafter(below, 0.0);
            above = std::nextafter(above, 1e300);
            ASSERT_EQ(CubeRoot(below), Reference(cbrtq(below))) << std::hexfloat << below;
            ASSERT_EQ(CubeRoot(above), Reference(cbrtq(above))) << std::hexfloat << above;
        }
    }
    // Roots of exact cubes are exact, at both ends of the range.
    EXPECT_EQ(CubeRoot(27), 3.0L);
    EXPECT_EQ(CubeRoot(0x1p-1074), 0x1p-358L);
    EXPECT_EQ(CubeRoot(0x1p1020), 0x1p340L);
    EXPECT_EQ(CubeRoot(std::numeric_limits<double>::max()),
              Reference(cbrtq(std::numeric_limits<double>::max())));
}

TEST(CorrectRounding, ThreeHalvesPowerIsTheNearestLongDouble) {
    std::mt19937_64 random(2);
    for (int i = 0; i < 20000; ++i) {
        const LD a = RandomPositiveLongDouble(random);
        ASSERT_EQ(ThreeHalvesPower(a), Reference(powq(a, Quad(1.5)))) << std::hexfloat << a;
    }
    EXPECT_EQ(ThreeHalvesPower(4), 8.0L);
    EXPECT_EQ(ThreeHalvesPower(0x1p-100L), 0x1p-150L);
}

TEST(CorrectRounding, ThreeHalvesPowerBreaksATieToEven) {
    // s³ has 65 significant bits: halfway between two long doubles, where the even one is taken.
    const uint64_t s = 2642247;
    const __float128 cube = static_cast<Quad>(s) * s * s; // exact, and odd as s is
    ASSERT_TRUE(s % 2 == 1 && cube >= Quad(0x1p64) && cube < Quad(0x1p65));
    EXPECT_EQ(ThreeHalvesPower(static_cast<LD>(s * s)), Reference(cube));
}

TEST(CorrectRounding, CosThirdOfArcCosIsTheNearestLongDouble) {
    std::mt19937_64 random(3);
    for (int i = 0; i < 20000; ++i) {
        // Uniform in [-1, 1], then every third value pushed towards -1, 1 or 0 at any scale.
        double r = std::ldexp(static_cast<double>(random() >> 11), -52) - 1;
        const double scale = std::ldexp(1.0, -static_cast<int>(random() % 60));
        if (i % 3 == 1) {
            r = (r < 0 ? -1 : 1) * (1 - scale * std::fabs(r));
        } else if (i % 3 == 2) {
            r *= scale * scale;
        }
        ASSERT_EQ(CosThirdOfArcCos(r), Reference(cosq(acosq(r) / 3))) << std::hexfloat << r;
    }
    EXPECT_EQ(CosThirdOfArcCos(1), 1.0L);
    EXPECT_EQ(CosThirdOfArcCos(-1), 0.5L);
    EXPECT_EQ(CosThirdOfArcCos(0), Reference(sqrtq(3) / 2));
    EXPECT_EQ(CosThirdOfArcCos(-1 + 0x1p-53), Reference(cosq(acosq(Quad(-1 + 0x1p-53)) / 3)));
    EXPECT_EQ(CosThirdOfArcCos(0x1p-1074), Reference(sqrtq(3) / 2));
}

#if defined(__x86_64__) || defined(__i386__)
// A thread that Windows starts has the x87 rounding to 53 bits: the estimates are then
// thousands of units off, and the results must still be the nearest long doubles.
TEST(CorrectRounding, TheSameWithTheX87RoundingTo53Bits) {
    std::mt19937_64 random(4);
    std::vector<double> rootInputs, cosineInputs;
    std::vector<LD> powerInputs; // with 64 bits, formed at full precision
    for (int i = 0; i < 300; ++i) {
        rootInputs.push_back(RandomPositiveDouble(random));
        powerInputs.push_back(RandomPositiveLongDouble(random));
        cosineInputs.push_back(std::ldexp(static_cast<double>(random() >> 11), -52) - 1);
    }
    std::vector<LD> roots, powers, cosines;
    uint16_t saved = 0;
    asm volatile("fnstcw %0" : "=m"(saved));
    const uint16_t rounding53 = static_cast<uint16_t>((saved & ~0x300) | 0x200);
    asm volatile("fldcw %0" : : "m"(rounding53));
    for (size_t i = 0; i < rootInputs.size(); ++i) {
        roots.push_back(CubeRoot(rootInputs[i]));
        powers.push_back(ThreeHalvesPower(powerInputs[i]));
        cosines.push_back(CosThirdOfArcCos(cosineInputs[i]));
    }
    asm volatile("fldcw %0" : : "m"(saved));
    for (size_t i = 0; i < rootInputs.size(); ++i) {
        ASSERT_EQ(roots[i], Reference(cbrtq(rootInputs[i]))) << std::hexfloat << rootInputs[i];
        ASSERT_EQ(powers[i], Reference(powq(powerInputs[i], Quad(1.5))))
            << std::hexfloat << powerInputs[i];
        ASSERT_EQ(cosines[i], Reference(cosq(acosq(cosineInputs[i]) / 3)))
            << std::hexfloat << cosineInputs[i];
    }
}
#endif

TEST(CorrectRounding, RaisesNoFaultFlag) {
    std::feclearexcept(FE_ALL_EXCEPT);
    CubeRoot(0x1p-1074);
    CubeRoot(std::numeric_limits<double>::max());
    ThreeHalvesPower(0x1p-1000L);
    ThreeHalvesPower(0x1p1000L);
    CosThirdOfArcCos(-1 + 0x1p-53);
    CosThirdOfArcCos(1);
    EXPECT_EQ(std::fetestexcept(FE_DIVBYZERO | FE_INVALID | FE_OVERFLOW), 0);
}

} // namespace
} // namespace cable
