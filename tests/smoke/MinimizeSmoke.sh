#!/bin/sh
# MinimizeSmoke.sh <nivara program> <folder for the screenshots>
# Uses the real program on a virtual screen with a window manager, as a user would:
#  1. without a notification area, MINIMIZE leaves a minimised window (WM_STATE Iconic) that keeps
#     its task-bar button;
#  2. with one (trayer), the icon shows, the window has no task-bar button, MINIMIZE hides it, the
#     icon's menu opens it again and ends the program;
#  3. a second start hands over to the running copy and ends with status 0, never making a second
#     window or icon: it shows the window again when it is hidden, and with --hidden leaves it so;
#  4. on a clock running 1440 times fast (the four-hourly relaunch after ten seconds), a hidden
#     window is still hidden in the relaunched copy, and a shown one still shown; the relaunched
#     copy is the one a second start hands over to.
# Exits 77 (skipped) when the tools are missing, 1 when a step does not happen in time.
set -u
program=$1
shots=$2
title="Nivara 3.3 - the Southern Hemisphere"

. "$(dirname "$0")/VirtualScreen.sh"
on_virtual_screen 1024x768 "openbox trayer xdotool xwininfo xprop xmessage import" "$0" "$@"
fast_clock=
for library in /usr/lib/*/faketime/libfaketime.so.1; do
    [ -f "$library" ] && fast_clock=$library
done
[ -n "$fast_clock" ] || { echo "skipped: libfaketime is not installed"; exit 77; }
# A program built with AddressSanitizer wants its run-time first among the preloaded libraries.
sanitizer=$(ldd "$program" | awk '$1 ~ /^libasan/ {print $3}')
[ -n "$sanitizer" ] && fast_clock="$sanitizer:$fast_clock"

log=$(mktemp)
work=$(mktemp -d)
helpers=
program_pid=
fast_clock_used=
finish() {
    copies=$program_pid
    # Copies started by the relaunch are not children of this script: end them by their windows.
    for window in $(xdotool search --name "^$title\$" 2>/dev/null); do
        pid=$(xdotool getwindowpid "$window" 2>/dev/null) && copies="$copies $pid"
    done
    for pid in $copies; do
        kill "$pid" 2>/dev/null
        [ -n "$fast_clock_used" ] && rm -f "/dev/shm/sem.faketime_sem_$pid" "/dev/shm/faketime_shm_$pid"
    done
    for pid in $helpers; do kill "$pid" 2>/dev/null; done
    rm -rf "$log" "$work"
}
trap finish EXIT


window_of() { xdotool search --name "^$title\$" | head -n 1; }
viewable() { xwininfo -id "$1" | grep -q "Map State: IsViewable"; }
hidden() { ! viewable "$1"; }
iconic() { xprop -id "$1" WM_STATE | grep -q "window state: Iconic"; }
skips_task_bar() { xprop -id "$1" _NET_WM_STATE | grep -q _NET_WM_STATE_SKIP_TASKBAR; }
has_task_bar_button() { ! skips_task_bar "$1"; }
# MINIMIZE lies at (688, 44) in the window, 105 x 19 pixels.
click_minimize() { xdotool mousemove --window "$1" 740 53 click 1; }
ended() { ! kill -0 "$1" 2>/dev/null; }

# The program keeps its settings in a mfpref.ini of the folder it starts in, when there is one:
# each run gets the defaults, so that no message about a missing file covers the window.
start() {
    rm -rf "$work/run"
    mkdir -p "$work/run/config"
    printf '59\r\n-18\r\n1\r\n12\r\n0\r\n0\r\n0\r\n00\r\n00\r\n0\r\n0\r\n0\r\n' >"$work/run/mfpref.ini"
    (cd "$work/run" && XDG_CONFIG_HOME="$work/run/config" QT_QPA_PLATFORM=xcb exec "$@" >>"$log" 2>&1) &
    program_pid=$!
}

# second_start [options]: starts the program again, as the first one was started, while a copy
# runs; notes the most windows and icons seen until it ends and fails unless it ends with status 0.
second_start() {
    (cd "$work/run" && XDG_CONFIG_HOME="$work/run/config" QT_QPA_PLATFORM=xcb exec timeout 30 "$program" "$@" \
        >>"$log" 2>&1) &
    second=$!
    most_windows=0
    most_icons=0
    while kill -0 "$second" 2>/dev/null; do
        windows=$(xdotool search --name "^$title\$" 2>/dev/null | wc -l)
        icons=$(icons_in_panel | wc -l)
        [ "$windows" -gt "$most_windows" ] && most_windows=$windows
        [ "$icons" -gt "$most_icons" ] && most_icons=$icons
        sleep 0.02
    done
    wait "$second"
    status=$?
    what="a second start${*:+ $*}"
    [ "$status" -eq 0 ] || fail "$what ended with status $status"
    [ "$most_windows" -le 1 ] && [ "$most_icons" -le 1 ] ||
        fail "$what made $most_windows windows and $most_icons icons"
    echo "ok: $what ends with status 0, one window and one icon"
}

openbox >/dev/null 2>&1 &
helpers="$helpers $!"
sleep 0.5

echo "--- without a notification area"
start timeout 60 "$program"
await "the window shows" sh -c "xdotool search --onlyvisible --name '^$title\$'"
window=$(window_of)
has_task_bar_button "$window" || fail "the window has no task-bar button without a notification area"
echo "ok: the window has a task-bar button"
sleep 1
click_minimize "$window"
await "MINIMIZE minimises the window (WM_STATE Iconic)" iconic "$window"
has_task_bar_button "$window" || fail "the minimised window has no task-bar button"
echo "ok: the minimised window keeps its task-bar button"
kill -0 "$program_pid" 2>/dev/null || fail "the program ended"
import -window root "$shots/minimize_without_tray.png"
kill "$program_pid"
wait "$program_pid" 2>/dev/null
program_pid=

echo "--- with a notification area"
trayer --edge top --align right --widthtype pixel --width 64 --height 24 --transparent false --tint 0x404040 &
helpers="$helpers $!"
await "the notification area is up" xdotool search --name '^panel$'
panel=$(xdotool search --name '^panel$' | head -n 1)
# An embedded icon is a window in the panel's tree that carries a class name.
icons_in_panel() {
    xwininfo -tree -id "$panel" | grep -E '^ +0x[0-9a-f]+ .*\(".*" ".*"\)' | awk '{print $1}'
}
icon_in_panel() { icons_in_panel | head -n 1; }
has_icon() { test -n "$(icon_in_panel)"; }

start timeout 60 "$program"
await "the window shows" sh -c "xdotool search --onlyvisible --name '^$title\$'"
window=$(window_of)
await "the icon is in the notification area" has_icon
await "the window has no task-bar button" skips_task_bar "$window"
sleep 1
click_minimize "$window"
await "MINIMIZE hides the window" hidden "$window"
iconic "$window" && fail "the hidden window is minimised instead"
import -window root "$shots/minimize_with_tray.png"
icon=$(printf '%d' "$(icon_in_panel)")
xdotool mousemove --window "$icon" 8 8 click 1
sleep 0.5
import -window root "$shots/tray_menu_open.png"
xdotool key Down Return
await "the icon's \"Open\" shows the window" viewable "$window"

echo "--- a second start"
# Another program's window over the middle of the screen, where the window lies, takes the focus.
xmessage -center "Another program's window" &
helpers="$helpers $!"
await "the other window shows" xdotool search --onlyvisible --class '^Xmessage$'
other=$(xdotool search --onlyvisible --class '^Xmessage$' | head -n 1)
# Whether the window manager stacks window $1 above window $2 (its list runs from the bottom up).
above() {
    xprop -root _NET_CLIENT_LIST_STACKING | sed 's/.*# //' | tr -d ' ' | tr ',' '\n' |
        awk -v a="$(printf '0x%x' "$1")" -v b="$(printf '0x%x' "$2")" '$1 == a {ia = NR} $1 == b {ib = NR} END {exit !(ia > ib)}'
}
active() { xprop -root _NET_ACTIVE_WINDOW | grep -q "$(printf '0x%x' "$1")\$"; }
await "the other window lies over the window" above "$other" "$window"
await "the other window is the active one" active "$other"
second_start
kill -0 "$program_pid" 2>/dev/null || fail "the running copy ended"
await "the running copy's window is raised above the other" above "$window" "$other"
await "the running copy's window is the active one" active "$window"
click_minimize "$window"
await "MINIMIZE hides the window" hidden "$window"
second_start --hidden
sleep 1
hidden "$window" || fail "a second start with --hidden showed the window"
echo "ok: the window stays hidden"
second_start
await "a second start shows the hidden window" viewable "$window"
import -window root "$shots/second_start.png"

xdotool mousemove --window "$icon" 8 8 click 3
sleep 0.5
xdotool key Down Down Return
await "the icon's \"Exit\" ends the program" ended "$program_pid"
wait "$program_pid"
[ $? -eq 0 ] || fail "the program ended with an error"
program_pid=

echo "--- the relaunch on a fast clock"
# The fast clock is the preloaded library alone, without the faketime wrapper: the wrapper names its
# shared semaphore and memory segment after its process id and leaves them behind when it is killed,
# and a later wrapper that gets the same id cannot start. The library makes such a pair for each
# copy and removes it when the copy ends by itself; finish removes the pairs of the copies it kills.
# Every copy relaunches ten seconds after its start.
fast_clock_used=1
start env -u FAKETIME_SHARED LD_PRELOAD="$fast_clock" FAKETIME="+0 x1440" "$program"
await "the window shows" sh -c "xdotool search --onlyvisible --name '^$title\$'"
window=$(window_of)
await "the icon is in the notification area" has_icon
click_minimize "$window"
await "MINIMIZE hides the window" hidden "$window"
await "the program relaunches itself" ended "$program_pid"
wait "$program_pid"
copy=$program_pid
program_pid=
# A copy started hidden may never make its window: tell copies by the process of their icon. The
# panel may still list the icon of a copy that has just ended.
copy_of_icon() {
    for icon in $(icons_in_panel); do
        pid=$(xdotool getwindowpid "$icon" 2>/dev/null) && [ "$pid" != "$copy" ] && {
            echo "$pid $icon"
            return 0
        }
    done
    return 1
}
new_copy() { copy_of_icon >/dev/null; }
shown_window() { xdotool search --onlyvisible --name "^$title\$"; }
await "a new copy puts its icon in the notification area" new_copy
set -- $(copy_of_icon)
copy=$1
icon=$(printf '%d' "$2")
# Watched past the first tick of the start-up, which hides a window that was shown first.
i=0
while [ "$i" -lt 30 ]; do
    shown_window >/dev/null 2>&1 && fail "the new copy shows the window that was hidden"
    i=$((i + 1))
    sleep 0.05
done
echo "ok: the new copy keeps the window hidden"
import -window root "$shots/relaunched_hidden.png"

xdotool mousemove --window "$icon" 8 8 click 1
sleep 0.3
xdotool key Down Return
await "the icon's \"Open\" shows the window" shown_window
await "that copy relaunches itself too" ended "$copy"
await "a new copy puts its icon in the notification area" new_copy
await "the new copy shows the window that was shown" shown_window
import -window root "$shots/relaunched_shown.png"
# The relaunched copy is the running one: a second start hands over to it instead of running on its own.
second_start
echo "screenshots: $shots/minimize_without_tray.png $shots/minimize_with_tray.png $shots/tray_menu_open.png" \
    "$shots/second_start.png $shots/relaunched_hidden.png $shots/relaunched_shown.png"
