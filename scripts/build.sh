#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The cable-selector authors
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the Debian packages the build needs, then configures and builds in build/ (the preset
# "release" of CMakePresets.json): everything, or with TARGET arguments only those.
# Usage: scripts/build.sh [TARGET...]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
source "$root/scripts/packages.sh"
bash "$root/scripts/deps.sh" "${BUILD_PACKAGES[@]}"
cd "$root" # the presets are read from the current folder
cmake --preset release
cmake --build --preset release -j"$(nproc)" ${1:+--target "$@"}
