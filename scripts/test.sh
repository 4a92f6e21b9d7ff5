#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The cable-selector authors
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds everything and runs every test (presets "release" and "asan" of CMakePresets.json).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
bash "$root/scripts/build.sh"
cd "$root" # the presets are read from the current folder
ctest --preset release -j"$(nproc)"

# The same tests once more, built with AddressSanitizer and UndefinedBehaviorSanitizer (any
# report fails the test), without the window: its toolkit is not built with the sanitizers.
cmake --preset asan
cmake --build --preset asan -j"$(nproc)"
ctest --preset asan -j"$(nproc)"

# The fuzz targets, 30 s each: one that does not build or finds a crash fails the tests.
bash "$root/fuzz/run.sh" 30
