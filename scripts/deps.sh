#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The cable-selector authors
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the Debian packages the build needs, when missing. Usage: scripts/deps.sh PACKAGE...
# As root it runs apt-get; otherwise it prints the apt-get line to run and fails.
set -euo pipefail
missing=()
for pkg in "$@"; do
    if ! dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q 'install ok installed'; then
        missing+=("$pkg")
    fi
done
[ ${#missing[@]} -eq 0 ] && exit 0
if [ "$(id -u)" -ne 0 ]; then
    echo "Missing packages. Run as root:" >&2
    echo "  apt-get update && apt-get install -y ${missing[*]}" >&2
    exit 1
fi
echo "Installing: ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
apt-get update -qq
apt-get install -y -qq --no-install-recommends "${missing[@]}"
