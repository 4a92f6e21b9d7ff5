#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The cable-selector authors
# SPDX-License-Identifier: GPL-3.0-or-later
# Proves the core on Windows: builds the core, the catalogue, cable-calc and their GoogleTest
# suites for 64-bit Windows with MinGW-w64 (cmake/mingw-w64.cmake), runs the suites under Wine,
# then runs the golden comparison (tests/golden/compare.py) between the Linux cable-calc and
# cable-calc.exe under Wine, and a few runs of the Windows pitfalls: a CSV file with a Cyrillic
# name, CRLF line ends and a 0x1A byte, by name and on standard input, and a report written to a
# Cyrillic file name. Everything must match byte for byte: output, error output, exit status.
# Usage: scripts/windows-check.sh [ROWS]   (default 320000 generated requests, the full golden set)
# Builds in build-windows/ (CABLE_WINDOWS_DIR picks another folder). As root it installs the
# Debian packages it needs, adds a deb-src entry for bookworm when apt has none, and fetches
# libcsv's source with `apt-get source`.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
rows=${1:-320000}
work=${CABLE_WINDOWS_DIR:-$root/build-windows}
jobs=$(( $(nproc) < 2 ? $(nproc) : 2 ))
started=$SECONDS
source "$root/scripts/packages.sh"
bash "$root/scripts/deps.sh" "${WINDOWS_PACKAGES[@]}"
mkdir -p "$work"
deps=$work/deps
toolchain=$root/cmake/mingw-w64.cmake
step() { echo "== $* ($((SECONDS - started)) s)"; }

# libcsv from Debian's source package, unpacked with its Debian patches.
if ! ls -d "$deps"/src/libcsv-*/ >/dev/null 2>&1; then
    step "libcsv source"
    if ! grep -rqsE '^(deb-src .*bookworm|Types:.*deb-src)' /etc/apt/sources.list \
        /etc/apt/sources.list.d/; then
        if [ "$(id -u)" -ne 0 ]; then
            echo "apt has no deb-src entry for bookworm: as root add one, or run this as root." >&2
            exit 1
        fi
        cat >/etc/apt/sources.list.d/bookworm-src.sources <<'SOURCES'
Types: deb-src
URIs: http://deb.debian.org/debian
Suites: bookworm bookworm-updates
Components: main
Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg
SOURCES
    fi
    apt-get update -qq
    mkdir -p "$deps/src"
    (cd "$deps/src" && apt-get source -qq libcsv 2>&1 | grep -v '^W: Download is performed unsandboxed' || true)
    ls -d "$deps"/src/libcsv-*/ >/dev/null
fi

# The libraries for Windows, each in its own prefix under $deps (never /usr/include: glibc's
# headers there would hide MinGW-w64's).
step "GoogleTest, libcsv and CLI11 for Windows"
cross() { # name source-folder cmake-options...
    local name=$1 source=$2
    shift 2
    cmake -S "$source" -B "$deps/build/$name" --toolchain "$toolchain" -DCMAKE_BUILD_TYPE=Release \
        -DCMAKE_INSTALL_PREFIX="$deps/$name" "$@" >/dev/null
    cmake --build "$deps/build/$name" -j"$jobs" >/dev/null
    cmake --install "$deps/build/$name" >/dev/null
}
cross googletest /usr/src/googletest -DBUILD_GMOCK=OFF
cross libcsv "$root/cmake/libcsv" -DLIBCSV_SOURCE_DIR="$(ls -d "$deps"/src/libcsv-*/ | head -n 1)"
rm -rf "$deps/cli11" && mkdir -p "$deps/cli11/include" "$deps/cli11/share/cmake"
cp -r /usr/include/CLI "$deps/cli11/include/"
cp -r /usr/share/cmake/CLI11 "$deps/cli11/share/cmake/"

# The project for Windows, without the window; and cable-calc for Linux from the same sources.
step "cross build"
cmake -S "$root" -B "$work/windows" --toolchain "$toolchain" -DCMAKE_BUILD_TYPE=Release \
    -DCABLE_BUILD_UI=OFF -DCABLE_BUILD_TESTS=ON \
    -DCABLE_MINGW_PREFIXES="$deps/googletest;$deps/libcsv;$deps/cli11" >/dev/null
cmake --build "$work/windows" -j"$jobs" >/dev/null
step "Linux build"
cmake -S "$root" -B "$work/linux" -DCMAKE_BUILD_TYPE=Release -DCABLE_BUILD_UI=OFF \
    -DCABLE_BUILD_TESTS=OFF >/dev/null
cmake --build "$work/linux" -j"$jobs" --target cable-calc >/dev/null

# Wine in its own prefix, without its Mono and Gecko installers; no debug output of its own.
export WINEPREFIX=$work/wine WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml=" LC_ALL=C.UTF-8
wine=$(command -v wine64 || echo /usr/lib/wine/wine64)
wineserver=$(command -v wineserver || echo /usr/lib/wine/wineserver)
if [ ! -f "$WINEPREFIX/system.reg" ]; then
    step "Wine prefix"
    "$wine" wineboot --init >/dev/null 2>&1
fi
# One persistent wineserver for all the runs below (else each run starts one and Wine's
# services, some 2 s), ended with the script. The one wineboot left is ended first: -p does not
# make a running server persistent.
"$wineserver" -k 2>/dev/null || true
"$wineserver" -p
trap '"$wineserver" -k 2>/dev/null || true' EXIT

step "GoogleTest suites under Wine"
suites=0
while IFS= read -r exe; do
    echo "${exe#"$work"/}"
    "$wine" "$exe" --gtest_brief=1
    suites=$((suites + 1))
done < <(find "$work/windows" -name '*-tests.exe' | sort)
[ "$suites" -gt 0 ]

step "golden comparison, $rows requests"
windows_calc=$work/cable-calc-wine
printf '#!/bin/sh\nexec "%s" "%s" "$@"\n' "$wine" "$work/windows/cli/cable-calc.exe" >"$windows_calc"
chmod +x "$windows_calc"
linux_calc=$work/linux/cli/cable-calc
compared=$(python3 "$root/tests/golden/compare.py" --old "$linux_calc" --new "$windows_calc" --line-design \
    --rows "$rows") || {
    echo "$compared"
    exit 1
}
echo "$compared"

# The pitfalls of Windows by name: byte streams and UTF-8 file names.
step "CRLF, 0x1A and Cyrillic file names"
pitfalls=$(mktemp -d "$work/pitfalls.XXXXXX")
trap '"$wineserver" -k 2>/dev/null || true; rm -rf "$pitfalls"' EXIT
printf 'span,sag,wind_region,ice_region,family,fibres,terrain,height\r\n%s\r\n%s\r\n%s\r\n' \
    '120,1,3,4,АКМб,40,с препятствиями выше опор,20' \
    $'"80\x1a",2,2,2,БКМа,16,открытая местность,15' \
    '150,1.5,5,5,АКСб,97,с препятствиями ниже опор,30' >"$pitfalls/пролеты.csv"
same() { # what, then the two runs' files
    cmp -s "$2" "$3" || {
        echo "$1: the Windows build differs" >&2
        diff <(od -c "$2") <(od -c "$3") | head -20 >&2
        exit 1
    }
}
for tool in linux windows; do
    calc=$linux_calc
    [ $tool = windows ] && calc=$windows_calc
    (cd "$pitfalls" && set +e
        "$calc" --csv пролеты.csv --trace >"$tool.file.out" 2>"$tool.file.err"
        echo $? >"$tool.file.status"
        "$calc" --csv --trace <пролеты.csv >"$tool.stdin.out" 2>"$tool.stdin.err"
        echo $? >"$tool.stdin.status"
        "$calc" report --family=БКМб --span=140 --terrain="с препятствиями выше опор" \
            --out "отчет-$tool.html" >"$tool.report.out" 2>&1
        echo $? >"$tool.report.status")
done
for part in file.out file.err file.status stdin.out stdin.err stdin.status report.out \
    report.status; do
    same "$part" "$pitfalls/linux.$part" "$pitfalls/windows.$part"
done
same "report" "$pitfalls/отчет-linux.html" "$pitfalls/отчет-windows.html"

counts=${compared#*: } # "N batch rows with their trace, N single requests, N subcommand runs"
counts=${counts%%$'\n'*}
echo "windows-check: cable-calc.exe under Wine identical to the Linux build: $counts, and 3 runs" \
    "with CRLF, 0x1A and Cyrillic file names; $suites test suites passed ($((SECONDS - started)) s)"
