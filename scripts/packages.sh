# SPDX-FileCopyrightText: 2026 The cable-selector authors
# SPDX-License-Identifier: GPL-3.0-or-later
# The Debian packages of the build, sourced by the start and test scripts.
# Qt's own translations: the window's dialogs and buttons in Russian (ui/Startup.cpp).
BUILD_PACKAGES=(cmake make g++ pkg-config libgtest-dev libcli11-dev libcsv-dev qt6-base-dev
                qt6-translations-l10n fonts-liberation2)
SCREENSHOT_PACKAGES=(xvfb xauth x11-apps imagemagick)
# Benchmarks and the start-up script (bench/), fuzzing (fuzz/).
BENCH_PACKAGES=(libbenchmark-dev xvfb xauth xdotool time procps valgrind)
FUZZ_PACKAGES=(clang libclang-rt-14-dev)
# The Debian package (scripts/package.sh): the man pages, dependencies, the validators and lintian.
PACKAGE_PACKAGES=(help2man dpkg-dev file desktop-file-utils appstream lintian)
# The Windows check (scripts/windows-check.sh): MinGW-w64 with std::thread, Wine, GoogleTest's
# sources, the CLI11 headers, dpkg-dev for `apt-get source libcsv`; the Linux build to compare.
WINDOWS_PACKAGES=(cmake make g++ python3 libcli11-dev libcsv-dev g++-mingw-w64-x86-64-posix wine64
                  googletest dpkg-dev)
