#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The cable-selector authors
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the Debian package of both programs into dist/ with CPack (the preset "package" of
# CMakePresets.json: Release without the tests, in build-package/, with Debian's hardening flags),
# then checks it: the desktop entry and the AppStream metainfo inside it with their validators,
# the whole package with lintian. Fails on any lintian error or warning but the maintainer's
# address (the project has no e-mail address yet).
# Install it with: apt-get install ./dist/cable-selector_*.deb
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
source "$root/scripts/packages.sh"
bash "$root/scripts/deps.sh" "${BUILD_PACKAGES[@]}" "${PACKAGE_PACKAGES[@]}"
# The presets are read from the current folder; dpkg-buildflags maps the paths below it to "."
# in the debugging information (-ffile-prefix-map), which the package strips anyway.
cd "$root"

# The dates in the package (the release in the metainfo, the man pages') are those of the
# changelog's latest entry, as Debian's own tools take them.
if [ -z "${SOURCE_DATE_EPOCH:-}" ]; then
    SOURCE_DATE_EPOCH=$(dpkg-parsechangelog -l packaging/changelog -STimestamp)
    export SOURCE_DATE_EPOCH
fi

# Debian's build flags with every hardening feature: _FORTIFY_SOURCE, the stack protector,
# read-only relocations bound at start (relro, now); the compiler makes position-independent
# executables by default.
buildflags() { DEB_BUILD_MAINT_OPTIONS=hardening=+all dpkg-buildflags --get "$1"; }
cmake --preset package -DCMAKE_CXX_FLAGS="$(buildflags CPPFLAGS) $(buildflags CXXFLAGS)" \
    -DCMAKE_EXE_LINKER_FLAGS="$(buildflags LDFLAGS)" -DCMAKE_MODULE_LINKER_FLAGS="$(buildflags LDFLAGS)"
cmake --build --preset package -j"$(nproc)"
rm -rf build-package/cpack
cpack --preset package
mkdir -p dist
rm -f dist/cable-selector_*.deb
cp build-package/cpack/*.deb dist/
deb=$(ls "$root"/dist/cable-selector_*.deb)

# The validators on the files as packaged. appstreamcli does not reach the network (--no-net):
# the metainfo names no addresses to check.
contents=$(mktemp -d)
trap 'rm -rf "$contents"' EXIT
dpkg-deb -x "$deb" "$contents/root"
desktop-file-validate "$contents"/root/usr/share/applications/*.desktop
appstreamcli validate --no-net "$contents"/root/usr/share/metainfo/*.metainfo.xml
dpkg-deb --field "$deb"
dpkg-deb --contents "$deb" | awk '{print $NF}'

# lintian with every tag shown (informational and pedantic ones too). The maintainer's address
# is the one error or warning it may report: the project has none yet.
address_tags='malformed-contact|maintainer-address-malformed|debian-changelog-file-contains-invalid-email-address|bogus-mail-host-in-debian-changelog'
lintian -I --pedantic --tag-display-limit 0 "$deb" | tee "$contents/lintian" || true
if grep -E '^[EW]: ' "$contents/lintian" | grep -qvE "^[EW]: [^ ]+: ($address_tags)( |$)"; then
    echo "lintian reports more than the maintainer's address" >&2
    exit 1
fi
echo "Built $deb"
