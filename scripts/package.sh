#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The cable-selector authors
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the Debian package of both programs into dist/ with CPack (build in build-package/),
# then checks the desktop entry and the AppStream metainfo inside it with their validators.
# Install it with: apt-get install ./dist/cable-selector_*.deb
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
source "$root/scripts/packages.sh"
bash "$root/scripts/deps.sh" "${BUILD_PACKAGES[@]}" "${PACKAGE_PACKAGES[@]}"
build=$root/build-package

# The dates in the package (the release in the metainfo, the man page) are the last commit's.
if [ -z "${SOURCE_DATE_EPOCH:-}" ]; then
    SOURCE_DATE_EPOCH=$(git -C "$root" log -1 --format=%ct 2>/dev/null || date +%s)
    export SOURCE_DATE_EPOCH
fi
cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Release -DCABLE_BUILD_TESTS=OFF
cmake --build "$build" -j"$(nproc)"
rm -rf "$build/cpack"
cpack --config "$build/CPackConfig.cmake" -B "$build/cpack"
mkdir -p "$root/dist"
rm -f "$root"/dist/cable-selector_*.deb
cp "$build"/cpack/*.deb "$root/dist/"
deb=$(ls "$root"/dist/cable-selector_*.deb)

# The validators on the files as packaged. appstreamcli does not reach the network (--no-net):
# the metainfo names no addresses to check.
contents=$(mktemp -d)
trap 'rm -rf "$contents"' EXIT
dpkg-deb -x "$deb" "$contents"
desktop-file-validate "$contents"/usr/share/applications/*.desktop
appstreamcli validate --no-net "$contents"/usr/share/metainfo/*.metainfo.xml
dpkg-deb --info "$deb" | sed -n '/Package:/,$p'
dpkg-deb --contents "$deb" | awk '{print $NF}'
echo "Built $deb"
