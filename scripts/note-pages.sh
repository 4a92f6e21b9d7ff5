#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The cable-selector authors
# SPDX-License-Identifier: GPL-3.0-or-later
# Prints a calculation note as headless Chromium prints it on A4 and makes a PNG of every page,
# to look at what a reader gets on paper: nothing cut at the page's edge, drawings whole.
# Usage: scripts/note-pages.sh NOTE.html [DIR] [DPI]   (default DIR /tmp/cable-note-pages, 80 dpi)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
note=$(realpath "$1")
out=${2:-/tmp/cable-note-pages}
dpi=${3:-80}
bash "$root/scripts/deps.sh" chromium poppler-utils
mkdir -p "$out"
rm -f "$out"/page-*.png "$out/note.pdf"
profile=$(mktemp -d)
trap 'rm -rf "$profile"' EXIT
# The flags keep Chromium off the network and out of the user's profile.
chromium --headless --no-sandbox --disable-gpu --disable-quic --no-first-run \
    --disable-background-networking --disable-component-update --disable-sync \
    --user-data-dir="$profile" --no-pdf-header-footer --print-to-pdf="$out/note.pdf" \
    "file://$note" 2>/dev/null
pdftoppm -r "$dpi" -png "$out/note.pdf" "$out/page"
echo "$(ls "$out"/page-*.png | wc -l) pages in $out"
