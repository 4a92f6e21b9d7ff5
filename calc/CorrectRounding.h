// SPDX-FileCopyrightText: 2026 The cable-selector authors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The three transcendental steps of the sag equation, rounded correctly to long double: the
// exact value's nearest long double (ties to even). The C libraries' long double cbrt, pow, acos
// and cos are each within a unit in the last place, but not the same unit (glibc's and
// MinGW-w64's differ in about one result in ten), and after the rounding to double some results
// would differ between Linux and Windows. The exact value has one nearest long double on every
// system. An estimate from the C library is corrected by the sign of the exact residual at the
// midpoints next to it, in integer arithmetic; no floating-point fault flag is raised beyond
// those the estimate would.
namespace cable {

// The real cube root of x > 0 (finite).
long double CubeRoot(double x);
// CubeRoot in two steps, so that several can be under way at once: an estimate within a few
// units in the last place, then the nearest long double found from it (from any estimate: the
// same as CubeRoot). Neither raises a fault flag.
long double CubeRootEstimate(double x);
long double CubeRootFrom(double x, long double estimate);

// a^(3/2) for a > 0 (finite).
long double ThreeHalvesPower(long double a);

// cos(acos(r) / 3) for -1 <= r <= 1: the largest root of 4 g³ - 3 g = r, in [1/2, 1].
long double CosThirdOfArcCos(double r);

} // namespace cable
