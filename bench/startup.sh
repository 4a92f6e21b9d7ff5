#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The cable-selector authors
# SPDX-License-Identifier: GPL-3.0-or-later
# Start-up time and peak memory of the window against a Qt main window that shows one label
# (empty-window --text: every window with text loads the fonts, so this is the floor a real
# window is compared with), and the bare empty main window beside them for reference.
# Starts the three alternately under Xvfb, RUNS times each; for every start measures the time from
# the launch to the first top-level window mapped on the screen and the peak resident memory
# (/usr/bin/time -v), then ends the program. The mapping is seen by one xev client watching the
# root window: no polling, which started an X client per poll and, on a busy machine, could keep
# the server from accepting the program's own connection (Qt then aborts). A start that ends
# before its window shows is reported and tried again, twice at most. Prints every run, the
# medians, the ratios and the differences.
# The goals: the window starts within 1.2 times the one-label window's time, and its peak memory is
# at most 5 MB above the one-label window's. What the window adds beyond its pages (the parameters
# dialog, the drawing's window, printing) is made on first use and stays out of both.
# Usage: bench/startup.sh [RUNS]   (default 7; the build directory is build-bench, or
#        CABLE_BUILD_DIR; the two programs are built there when missing)
set -euo pipefail
export LC_ALL=C
root=$(cd "$(dirname "$0")/.." && pwd)
runs=${1:-7}
build=${CABLE_BUILD_DIR:-$root/build-bench}

if [ "${CABLE_STARTUP_INSIDE:-}" != 1 ]; then
    source "$root/scripts/packages.sh"
    bash "$root/scripts/deps.sh" "${BUILD_PACKAGES[@]}" "${BENCH_PACKAGES[@]}"
    if [ ! -x "$build/ui/cable-selector" ] || [ ! -x "$build/bench/empty-window" ]; then
        cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Release -DCABLE_BUILD_BENCH=ON
        cmake --build "$build" -j"$(nproc)" --target cable-selector empty-window
    fi
    export CABLE_STARTUP_INSIDE=1 CABLE_BUILD_DIR=$build
    exec xvfb-run -a -s "-screen 0 1280x1024x24" bash "$0" "$runs"
fi

# On the virtual display from here on.
work=$(mktemp -d)
watcher=
cleanup() {
    if [ -n "$watcher" ]; then
        kill "$watcher" 2>/dev/null || true
    fi
    rm -rf "$work"
}
trap cleanup EXIT

# The watcher: a line "MapNotify event, ..." for every window mapped as a child of the root
# window, line-buffered into a pipe that fd 3 reads.
mkfifo "$work/maps"
stdbuf -oL xev -root -event substructure >"$work/maps" &
watcher=$!
exec 3<"$work/maps"

now_us() { echo "${EPOCHREALTIME/./}"; }

# Reads what the watcher reported before a start (the previous program's windows going away).
drain() {
    local line
    while read -r -t 0.05 -u 3 line; do :; done
}

# One start of "$@". Sets ms (launch to window) and kb (peak resident memory); returns 1 when the
# program ended, or showed nothing for 30 s, before a window was mapped (its output in
# $work/output, the reason in $work/time).
measure() {
    local start shown='' line timer app deadline
    drain
    start=$(now_us)
    /usr/bin/time -v -o "$work/time" "$@" >"$work/output" 2>&1 &
    timer=$!
    deadline=$((start + 30000000))
    while [ -z "$shown" ]; do
        if read -r -t 0.2 -u 3 line; then
            if [[ $line == MapNotify* ]]; then
                shown=$(now_us)
            fi
        elif ! kill -0 "$timer" 2>/dev/null || [ "$(now_us)" -gt "$deadline" ]; then
            kill "$timer" 2>/dev/null || true
            wait "$timer" 2>/dev/null || true
            return 1
        fi
    done
    sleep 0.5 # let the first paint finish before the memory is taken
    app=$(pgrep -P "$timer" || true)
    if [ -n "$app" ]; then
        kill "$app"
    fi
    wait "$timer" || true
    ms=$(awk -v s="$start" -v e="$shown" 'BEGIN {printf "%.1f", (e - s) / 1000}')
    kb=$(awk '/Maximum resident set size/ {print $NF}' "$work/time")
}

# measure, tried three times before the script gives up with what the program said.
measure_retrying() {
    local attempt
    for attempt in 1 2 3; do
        if measure "$@"; then
            return 0
        fi
        echo "$* ended before it showed a window (attempt $attempt):" \
            "$(grep -E 'exit|signal' "$work/time" | sed 's/^[[:space:]]*//' | head -n 1)" >&2
        sed 's/^/    /' "$work/output" | head -n 5 >&2
    done
    echo "giving up on $*" >&2
    exit 1
}

selector=("$build/ui/cable-selector")
label=("$build/bench/empty-window" --text)
empty=("$build/bench/empty-window")

# A first start of each, not counted: it loads the libraries and fonts into the page cache.
for program in selector label empty; do
    declare -n command=$program
    measure_retrying "${command[@]}"
done

printf '%-6s %22s %22s %22s\n' run "cable-selector ms, MB" "one label ms, MB" "empty ms, MB"
for ((i = 1; i <= runs; i++)); do
    measure_retrying "${selector[@]}"
    as=$ms am=$kb
    measure_retrying "${label[@]}"
    ts=$ms tm=$kb
    measure_retrying "${empty[@]}"
    es=$ms em=$kb
    echo "$as $am $ts $tm $es $em" >>"$work/runs"
    awk -v i="$i" -v as="$as" -v am="$am" -v ts="$ts" -v tm="$tm" -v es="$es" -v em="$em" \
        'BEGIN {printf "%-6d %14.1f %7.1f %14.1f %7.1f %14.1f %7.1f\n", i, as, am / 1024, ts,
                tm / 1024, es, em / 1024}'
done

# Medians, then the ratio of the start-up times and the difference of the peaks.
median() { sort -n | awk '{v[NR] = $1} END {print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2}'; }
as=$(cut -d' ' -f1 "$work/runs" | median)
am=$(cut -d' ' -f2 "$work/runs" | median)
ts=$(cut -d' ' -f3 "$work/runs" | median)
tm=$(cut -d' ' -f4 "$work/runs" | median)
es=$(cut -d' ' -f5 "$work/runs" | median)
em=$(cut -d' ' -f6 "$work/runs" | median)
awk -v as="$as" -v am="$am" -v ts="$ts" -v tm="$tm" -v es="$es" -v em="$em" 'BEGIN {
    printf "median %14.1f %7.1f %14.1f %7.1f %14.1f %7.1f\n", as, am / 1024, ts, tm / 1024, es,
        em / 1024
    printf "start-up: cable-selector / one-label window = %.2f (goal at most 1.2)\n", as / ts
    printf "peak memory: cable-selector - one-label window = %+.1f MB (goal at most +5)\n",
        (am - tm) / 1024
    printf "for reference, against the bare empty window: start-up %.2f, peak memory %+.1f MB\n",
        as / es, (am - em) / 1024
}'
