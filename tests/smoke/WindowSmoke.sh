#!/bin/sh
# WindowSmoke.sh <nivara program> <folder for the screenshot>
# Starts the real program on a virtual screen, finds its window by its title, checks its size, its
# fixed border and its task-bar button (there is no notification area), takes a screenshot and
# ends the program. Exits 77 (skipped) when the tools are missing, 1 when a check fails.
set -u
program=$1
shots=$2
title="Nivara 3.3 - the Southern Hemisphere"

. "$(dirname "$0")/VirtualScreen.sh"
on_virtual_screen 1024x768 "xdotool xwininfo xprop import" "$0" "$@"

log=$(mktemp)
work=$(mktemp -d)
program_pid=
finish() {
    [ -n "$program_pid" ] && kill "$program_pid" 2>/dev/null
    rm -rf "$log" "$work"
}
trap finish EXIT

# The program keeps its preferences in the current directory: start it in a fresh one holding the
# default preferences, so that no message about a missing file covers the window.
cd "$work" || exit 1
printf '59\r\n-18\r\n1\r\n12\r\n0\r\n0\r\n0\r\n00\r\n00\r\n0\r\n0\r\n0\r\n' >mfpref.ini
QT_QPA_PLATFORM=xcb timeout 60 "$program" >"$log" 2>&1 &
program_pid=$!

window=$(timeout 20 xdotool search --sync --name "^$title\$" | head -n 1)
[ -n "$window" ] || fail "no window titled \"$title\""
echo "ok: the window \"$title\" is there"

size=$(xwininfo -id "$window" | awk '/Width:/ {w=$2} /Height:/ {h=$2} END {print w "x" h}')
[ "$size" = "800x480" ] || fail "the window is $size, not 800x480"
echo "ok: the client area is 800x480"

hints=$(xprop -id "$window" WM_NORMAL_HINTS)
echo "$hints" | grep -q "minimum size: 800 by 480" && echo "$hints" | grep -q "maximum size: 800 by 480" ||
    fail "the size is not fixed: $hints"
echo "ok: the size is fixed"

# Without a notification area the window keeps a task-bar button (MinimizeSmoke.sh checks both).
xprop -id "$window" _NET_WM_STATE | grep -q _NET_WM_STATE_SKIP_TASKBAR &&
    fail "the window has no task-bar button although there is no notification area"
echo "ok: a task-bar button, as there is no notification area"

sleep 0.5
import -window root "$shots/window.png" || fail "no screenshot"
kill -0 "$program_pid" 2>/dev/null || fail "the program ended by itself"
kill "$program_pid"
wait "$program_pid" 2>/dev/null
program_pid=
echo "screenshot: $shots/window.png"
