#!/bin/sh
# TraySmoke.sh <tray_smoke program> <folder for the screenshots>
# Shows the tray icon in trayer's notification area on a virtual screen, rests the pointer on it until
# its tip shows, opens its menu with the left button and chooses "Open", opens it with the right
# button and chooses "Exit". Exits 77 (skipped) when
# the tools are missing, 1 when a step does not happen in time.
set -u
program=$1
shots=$2

. "$(dirname "$0")/VirtualScreen.sh"
on_virtual_screen 1024x600 "trayer xdotool xwininfo xprop import" "$0" "$@"

log=$(mktemp)
trayer_pid=
program_pid=
finish() {
    [ -n "$program_pid" ] && kill "$program_pid" 2>/dev/null
    [ -n "$trayer_pid" ] && kill "$trayer_pid" 2>/dev/null
    rm -f "$log"
}
trap finish EXIT

trayer --edge top --align right --widthtype pixel --width 64 --height 24 --transparent false --tint 0x404040 &
trayer_pid=$!
await "the notification area is up" xdotool search --name '^panel$'

# A hung program ends after a minute, so the wait below is bounded.
QT_QPA_PLATFORM=xcb timeout 60 "$program" >"$log" 2>&1 &
program_pid=$!
await "the program puts its icon in the notification area" grep -qx "icon shown" "$log"
panel=$(xdotool search --name '^panel$' | head -n 1)
# The embedded icon is the one window in the panel's tree that carries a class name.
embedded_icon() {
    xwininfo -tree -id "$panel" | grep -E '^ +0x[0-9a-f]+ .*\(".*" ".*"\)' | awk '{print $1}' | head -n 1
}
await "the icon's window is embedded in the notification area" test -n "$(embedded_icon)"
icon=$(printf '%d' "$(embedded_icon)")
sleep 0.5
import -window root "$shots/tray_icon.png"

if xdotool search --onlyvisible --name '^Nivara$' >/dev/null 2>&1; then
    echo "failed: the window shows although the program starts hidden"
    exit 1
fi
echo "ok: the window starts hidden"

# The tip is a window of the tool-tip type that shows while the pointer rests on the icon.
tip_shown() {
    for window in $(xdotool search --onlyvisible --classname ''); do
        xprop -id "$window" _NET_WM_WINDOW_TYPE 2>/dev/null | grep -q _NET_WM_WINDOW_TYPE_TOOLTIP && return 0
    done
    return 1
}
xdotool mousemove --window "$icon" 8 8
sleep 0.5
xdotool mousemove --window "$icon" 9 9
await "resting on the icon shows its tip" tip_shown
sleep 0.3
import -window root "$shots/tray_tip.png"

xdotool mousemove --window "$icon" 8 8 click 1
await "the left button opens the menu" grep -qx popup "$log"
sleep 0.5
import -window root "$shots/tray_menu.png"
xdotool key Down Return
await "\"Open\" runs" grep -qx open "$log"
await "\"Open\" shows the window" xdotool search --onlyvisible --name '^Nivara$'
sleep 0.5
import -window root "$shots/tray_open.png"

xdotool mousemove --window "$icon" 8 8 click 3
await "the right button opens the menu again" test "$(grep -cx popup "$log")" -ge 2
sleep 0.5
import -window root "$shots/tray_context_menu.png"
xdotool key Down Down Return
await "\"Exit\" runs" grep -qx exit "$log"
wait "$program_pid"
status=$?
program_pid=
if [ "$status" -ne 0 ]; then
    echo "failed: the program ended with $status"
    cat "$log"
    exit 1
fi
echo "screenshots: $shots/tray_icon.png $shots/tray_tip.png $shots/tray_menu.png $shots/tray_open.png $shots/tray_context_menu.png"
