#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The cable-selector authors
# SPDX-License-Identifier: GPL-3.0-or-later
# Starts the window on a virtual display and grabs PNG screenshots of it: the start, the three
# pages after a calculation, a long verdict, the error box, the file menu and its save dialog, the
# about dialog, the clearance warning on the status line (clearance-warning.png), the parameters
# dialog and the span's drawing with a clearance of 6 m (span-drawing.png), and with a clearance of
# 5 m the route's window on examples/route.csv and examples/ground.csv (route.png), its profile
# stretched over span 17–18 (route-profile.png) and its save dialog (save-dialog.png).
# Usage: scripts/screenshots.sh [OUTPUT_DIR]   (default /tmp/cable-shots)
# Builds in build/ when the program is missing (CABLE_BUILD_DIR picks another build directory).
# With xdotool installed it clicks and types to reach every page; without it, it grabs the
# start only.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
out=${1:-/tmp/cable-shots}
build=${CABLE_BUILD_DIR:-$root/build}

if [ "${CABLE_SHOTS_INSIDE:-}" != 1 ]; then
    source "$root/scripts/packages.sh"
    bash "$root/scripts/deps.sh" "${BUILD_PACKAGES[@]}" "${SCREENSHOT_PACKAGES[@]}"
    bash "$root/scripts/deps.sh" xdotool || echo "Going on without xdotool." >&2
    if [ ! -x "$build/ui/cable-selector" ]; then
        cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Release
        cmake --build "$build" -j"$(nproc)" --target cable-selector
    fi
    mkdir -p "$out"
    export CABLE_SHOTS_INSIDE=1
    exec xvfb-run -a -s "-screen 0 1280x1024x24" bash "$0" "$out"
fi

# On the virtual display from here on. No window manager runs: windows have no title bars, and
# keyboard focus is set with xdotool windowfocus.
exe="$build/ui/cable-selector"
"$exe" &
app=$!
trap 'kill "$app" 2>/dev/null || true' EXIT

# Grabs the whole screen and keeps the part with the window (and a margin around it).
shot() { # name x y width height
    import -window root "$out/full.png"
    convert "$out/full.png" -crop "$4x$5+$2+$3" +repage "$out/$1.png"
    rm -f "$out/full.png"
    echo "$out/$1.png"
}

if ! command -v xdotool >/dev/null; then
    sleep 3
    shot 01-start 567 111 533 365
    echo "xdotool is not installed: only the start was grabbed." >&2
    exit 0
fi

main=$(xdotool search --sync --onlyvisible --class cable-selector | head -n 1)
sleep 1
read -r wx wy ww wh < <(xdotool getwindowgeometry --shell "$main" |
    awk -F= '/^X=/{x=$2} /^Y=/{y=$2} /^WIDTH=/{w=$2} /^HEIGHT=/{h=$2} END{print x, y, w, h}')
grab() { shot "$1" $((wx - 10)) $((wy - 10)) $((ww + 20)) $((wh + 20)); }
key() { xdotool windowfocus --sync "$main" key --delay 60 "$@"; sleep 0.4; }

# Controls are reached by clicking: a page's client area starts 2 pixels right of the window's
# left edge and 67 pixels below its top (menu bar, heading, tab bar), with this style.
click() { # x y relative to the window
    xdotool mousemove --sync $((wx + $1)) $((wy + $2)) click 1
    sleep 0.3
}
on_page() { click $((2 + $1)) $((67 + $2)); }
tab() { click "$1" 56; }
retype() { # x y text: replaces the text of the field at x, y on the page
    on_page "$1" "$2"
    xdotool key ctrl+a
    xdotool type --delay 60 "$3"
    sleep 0.3
}
calculate() { on_page 380 256; sleep 0.5; }

xdotool mousemove $((wx + ww / 2)) $((wy + wh - 5))
grab 01-start

# Family "АКМб", two items below "АКСа"; then "Рассчитать" and the three pages.
on_page 400 122
xdotool key Down Down
calculate
grab 02-results-inputs
tab 195
grab 03-results-wind-ice
tab 340
grab 04-results-temperatures
tab 70

# A request no cable holds: span 200 m, wind and ice region 7 give the longer verdict.
retype 410 26 200
retype 410 74 7
retype 410 98 7
calculate
grab 05-give-up-verdict

# Texts that are not numbers: the error box names the first one read, the ice region.
retype 410 26 xyz
retype 410 98 abc
calculate
box=$(xdotool search --sync --onlyvisible --name '.' | grep -v "^$main\$" | tail -n 1)
sleep 0.5
read -r bx by bw bh < <(xdotool getwindowgeometry --shell "$box" |
    awk -F= '/^X=/{x=$2} /^Y=/{y=$2} /^WIDTH=/{w=$2} /^HEIGHT=/{h=$2} END{print x, y, w, h}')
shot 06-error-box $((bx - 10)) $((by - 10)) $((bw + 20)) $((bh + 20))
xdotool windowfocus --sync "$box" key Return
sleep 0.5
grab 07-after-error

# "Файл" > "Сохранить отчёт…" (Ctrl+S) on numbers again, then the file dialog it opens, cancelled.
retype 410 26 120
retype 410 98 2
click 20 10
grab 08-file-menu
xdotool key Down Return
sleep 1.5
dialog=$(xdotool search --sync --onlyvisible --name '.' | grep -v "^$main\$" | tail -n 1)
read -r dx dy dw dh < <(xdotool getwindowgeometry --shell "$dialog" |
    awk -F= '/^X=/{x=$2} /^Y=/{y=$2} /^WIDTH=/{w=$2} /^HEIGHT=/{h=$2} END{print x, y, w, h}')
shot 09-save-dialog $((dx - 10)) $((dy - 10)) $((dw + 20)) $((dh + 20))
xdotool windowfocus --sync "$dialog" key Escape
sleep 0.5

# "Помощь" > "О программе" (after "Файл" and "Вид").
click 115 10
grab 10-help-menu
xdotool key Down Return
sleep 1
about=$(xdotool search --sync --onlyvisible --name '.' | grep -v "^$main\$" | tail -n 1)
read -r ax ay aw ah < <(xdotool getwindowgeometry --shell "$about" |
    awk -F= '/^X=/{x=$2} /^Y=/{y=$2} /^WIDTH=/{w=$2} /^HEIGHT=/{h=$2} END{print x, y, w, h}')
xdotool windowfocus --sync "$about" key Escape # leaves the dialog open
sleep 0.5
shot 11-about $((ax - 10)) $((ay - 10)) $((aw + 20)) $((ah + 20))
shot 12-screen 0 0 1280 1024
xdotool windowfocus --sync "$about" key Return
sleep 0.5

# The clearance warning under the pages: АКСа again (two items up), regions 2 and 2, span 200 m,
# suspension height 8 m: the cable touches the ground.
on_page 400 122
xdotool key Up Up
retype 410 26 200
retype 410 74 2
retype 410 194 8
calculate
grab clearance-warning

# "Файл" > "Параметры расчета…" (below the separator): a clearance of 6 m, taken with Enter.
click 20 10
xdotool key Down Down Down Return
sleep 1
params=$(xdotool search --sync --onlyvisible --name '.' | grep -v "^$main\$" | tail -n 1)
xdotool windowfocus --sync "$params" type --delay 60 6
sleep 0.3
read -r px py pw ph < <(xdotool getwindowgeometry --shell "$params" |
    awk -F= '/^X=/{x=$2} /^Y=/{y=$2} /^WIDTH=/{w=$2} /^HEIGHT=/{h=$2} END{print x, y, w, h}')
shot parameters-dialog $((px - 10)) $((py - 10)) $((pw + 20)) $((ph + 20))
xdotool windowfocus --sync "$params" key Return
sleep 0.5

# "Вид" > "Чертеж пролета" (Ctrl+D): the span just calculated, with the 6 m line.
key ctrl+d
sleep 1.5
drawing=$(xdotool search --sync --onlyvisible --name '.' | grep -v "^$main\$" | tail -n 1)
read -r gx gy gw gh < <(xdotool getwindowgeometry --shell "$drawing" |
    awk -F= '/^X=/{x=$2} /^Y=/{y=$2} /^WIDTH=/{w=$2} /^HEIGHT=/{h=$2} END{print x, y, w, h}')
shot span-drawing "$gx" "$gy" "$gw" "$gh"

# "Параметры расчета…" again: a clearance of 5 m for the route. Without a window manager the
# drawing's window stays over the main window: the main window is raised first.
xdotool windowraise "$main"
sleep 0.3
click 20 10
xdotool key Down Down Down Return
sleep 1
params=$(xdotool search --sync --onlyvisible --name '^Параметры расчета$' | head -n 1)
xdotool windowfocus --sync "$params" key ctrl+a
xdotool type --delay 60 5
xdotool key Return
sleep 0.5

# "Файл" > "Открыть трассу…" (Ctrl+O): the route's file, then its ground profile, each typed into
# the dialog's file name field. The route's window opens on the whole route, designed with the
# request's texts.
key ctrl+o
sleep 1.5
xdotool type --delay 20 "$root/examples/route.csv"
xdotool key Return
sleep 1.5
xdotool type --delay 20 "$root/examples/ground.csv"
xdotool key Return
sleep 2
route=$(xdotool search --sync --onlyvisible --name '^Трасса: ' | head -n 1)
read -r rx ry rw rh < <(xdotool getwindowgeometry --shell "$route" |
    awk -F= '/^X=/{x=$2} /^Y=/{y=$2} /^WIDTH=/{w=$2} /^HEIGHT=/{h=$2} END{print x, y, w, h}')
xdotool mousemove $((rx + rw - 5)) $((ry + rh - 5))
shot route "$rx" "$ry" "$rw" "$rh"

# Span 17–18 over the knoll: ten notches of the wheel over the profile stretch it as far as it
# goes, to the same scale along the route as in height; then the span's row in the sags' table
# (its first row, 522 pixels below the top of the window as it opens, clicked, then 17 rows down)
# brings the span, marked, to the middle of the profile.
xdotool mousemove --sync $((rx + rw / 2)) $((ry + 240))
for _ in {1..10}; do
    xdotool click 4
    sleep 0.2
done
xdotool mousemove --sync $((rx + 100)) $((ry + 522)) click 1
sleep 0.3
xdotool windowfocus --sync "$route" key --delay 40 $(printf 'Down %.0s' {1..17})
xdotool mousemove $((rx + rw - 5)) $((ry + rh - 5))
sleep 0.5
shot route-profile "$rx" "$ry" "$rw" "$rh"

# "Сохранить отчёт…" (Ctrl+S) of the route's window: the file dialog in Russian, cancelled.
xdotool windowfocus --sync "$route" key ctrl+s
sleep 1.5
dialog=$(xdotool search --sync --onlyvisible --name '^Сохранить отчёт$' | head -n 1)
read -r dx dy dw dh < <(xdotool getwindowgeometry --shell "$dialog" |
    awk -F= '/^X=/{x=$2} /^Y=/{y=$2} /^WIDTH=/{w=$2} /^HEIGHT=/{h=$2} END{print x, y, w, h}')
shot save-dialog $((dx - 10)) $((dy - 10)) $((dw + 20)) $((dh + 20))
xdotool windowfocus --sync "$dialog" key Escape
sleep 0.5

# "Выход" ends the program (the drawing's and the route's windows with it).
xdotool windowraise "$main"
sleep 0.3
on_page 460 256
sleep 1
if kill -0 "$app" 2>/dev/null; then
    echo "The program still runs after \"Выход\"." >&2
    exit 1
fi
echo "\"Выход\" ended the program."
