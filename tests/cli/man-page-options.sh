#!/bin/sh
# SPDX-FileCopyrightText: 2026 The cable-selector authors
# SPDX-License-Identifier: GPL-3.0-or-later
# Every subcommand cable-calc's --help lists has a paragraph in the man page's SUBCOMMANDS
# (packaging/cable-calc.h2m), and every option its own --help lists is named there: in its
# paragraph, or in the section's opening, which names the request options all of them take.
# Usage: man-page-options.sh CABLE_CALC H2M_FILE
set -eu
calc=$1
h2m=$2
# The include file as text: roff's escaped dashes and font changes taken out.
plain=$(sed 's/\\-/-/g; s/\\f[BIRP]//g' "$h2m")
subcommands=$("$calc" --help | awk '/^Subcommands:/ { on = 1; next } on && /^  [a-z]/ { print $1 }')
[ -n "$subcommands" ] || { echo "no subcommands in $calc --help" >&2; exit 1; }
status=0
for sub in $subcommands; do
    described=$(printf '%s\n' "$plain" | awk -v name="$sub" '
        /^\[/ { inside = ($0 == "[SUBCOMMANDS]"); next }
        !inside { next }
        /^\.SS / { own = ($2 == "\"" name "\""); found = found || own; heading = 1; next }
        !heading || own { print }
        END { if (!found) print "MISSING-PARAGRAPH" }')
    if printf '%s\n' "$described" | grep -q MISSING-PARAGRAPH; then
        echo "$h2m: no paragraph .SS \"$sub\" under [SUBCOMMANDS]" >&2
        status=1
        continue
    fi
    for option in $("$calc" "$sub" --help | grep -oE -- '--[a-z][a-z-]*' | sort -u); do
        [ "$option" = --help ] && continue
        if ! printf '%s\n' "$described" | grep -qE -- "$option([^a-z-]|\$)"; then
            echo "$h2m: $sub $option is not described" >&2
            status=1
        fi
    done
done
exit $status
