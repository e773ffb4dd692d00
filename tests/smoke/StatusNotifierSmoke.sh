#!/bin/sh
# StatusNotifierSmoke.sh <nivara program>
# Uses the real program in a Wayland session of its own (weston's headless backend) with a
# notification area of the StatusNotifierItem kind on a D-Bus session bus of its own
# (StatusNotifierHost.py, the watcher and a host), as a desktop panel uses it:
#  1. the icon comes with its pictures in every size the host may ask for (22 and 48 px among them);
#  2. the host's left click (Activate) hides the shown window and shows the hidden one; a middle or
#     right click, where a host reports it, leaves the window as it is;
#  3. the icon's menu, read over dbusmenu, offers "Open" and "Exit": "Open" shows the hidden window
#     and leaves the shown one;
#  4. a second start hands over to the running copy and ends with status 0, leaving one icon;
#  5. "Exit" ends the hidden program with status 0 and takes its icon away;
# and the program never has more than one window (xdg_toplevel on its side of the protocol), at any
# click. Exits 77 (skipped) when a tool is missing, 1 when a check fails.
set -u
program=$1
here=$(cd "$(dirname "$0")" && pwd)
host="$here/StatusNotifierHost.py"

. "$here/VirtualScreen.sh" # for await; fail is the Wayland scripts' own
. "$here/HeadlessWayland.sh"
needs_wayland
command -v dbus-run-session >/dev/null 2>&1 || { echo "skipped: dbus-run-session is not installed"; exit 77; }
if ! /usr/bin/python3 -c 'import dbus.mainloop.glib; from gi.repository import GLib' 2>/dev/null; then
    echo "skipped: python3-dbus or python3-gi is not installed"
    exit 77
fi
# On a bus of its own the host here is the only notification area, and no other copy of the program runs.
if [ "${SMOKE_ON_OWN_BUS:-}" != 1 ]; then
    SMOKE_ON_OWN_BUS=1 exec dbus-run-session -- sh "$0" "$@"
fi

wayland_session nivara-tray
helper_logs="$work/host.log"

"$host" serve >"$work/host.log" 2>&1 &
helper_pids=$!
await "the notification area is on the bus" grep -qx watching "$work/host.log"

# start <log>: the program as the desktop starts it, in the one settings folder.
start() {
    (cd "$work/run" && HOME="$work/run" XDG_CONFIG_HOME="$work/run" WAYLAND_DISPLAY=nivara-tray \
        QT_QPA_PLATFORM=wayland WAYLAND_DEBUG=1 exec "$program" >"$1" 2>&1) &
}
mkdir "$work/run"
write_settings "$work/run" 0
start "$log"
program_pid=$!

# The program's windows: those made and not destroyed yet (now), and the most there ever were at once.
toplevels() {
    awk '/  -> xdg_surface@[0-9]+\.get_toplevel\(/ { if (++live > most) most = live }
         /  -> xdg_toplevel@[0-9]+\.destroy\(\)/ { --live }
         END { print live + 0, most + 0 }' "$log"
}
windows() { toplevels | cut -d' ' -f1; }
most_windows() { toplevels | cut -d' ' -f2; }
one_window() { [ "$(windows)" -eq 1 ]; }
no_window() { [ "$(windows)" -eq 0 ]; }
icons() { "$host" items | grep -c .; }
one_icon() { [ "$(icons)" -eq 1 ]; }
ended() { ! kill -0 "$1" 2>/dev/null; }
# at_most_one_window <after what>: the program never had two windows at once.
at_most_one_window() {
    [ "$(most_windows)" -le 1 ] || fail "a second window appeared $1"
}

await "the icon is registered with the notification area" one_icon
await "the window shows" one_window

sizes=$("$host" pixmaps) || fail "the icon's pictures cannot be read"
echo "icon pictures: $sizes"
for size in 22x22 48x48; do
    echo " $sizes " | grep -q " $size " || fail "the icon has no picture of $size pixels"
done
echo "ok: the icon has pictures of 22 and 48 pixels"

"$host" click left || fail "the icon does not take a left click"
await "a left click hides the window" no_window
at_most_one_window "at the left click that hides the window"
"$host" click left || fail "the icon does not take a left click"
await "a left click shows the window again" one_window
at_most_one_window "at the left click that shows the window"

# other_buttons <window shown or hidden>: the other buttons, where a host reports them, change no
# window: the host shows the menu itself.
other_buttons() {
    for button in middle right; do
        before=$(windows)
        "$host" click "$button" || fail "the icon does not take a $button click"
        sleep 0.5
        [ "$(windows)" -eq "$before" ] || fail "a $button click with the window $1 changed the windows"
    done
    at_most_one_window "at a middle or right click"
    echo "ok: a middle or right click with the window $1 leaves it so"
}
other_buttons shown

entries=$("$host" menu | tr '\n' ' ') || fail "the icon's menu cannot be read"
[ "$entries" = "Open - Exit " ] || fail "the menu shows \"$entries\""
echo "ok: the menu offers \"Open\" and \"Exit\""

"$host" click left
await "a left click hides the window" no_window
other_buttons hidden
"$host" choose Open || fail "\"Open\" cannot be chosen"
await "\"Open\" shows the hidden window" one_window
"$host" choose Open || fail "\"Open\" cannot be chosen"
sleep 1
one_window || fail "\"Open\" took the shown window away"
at_most_one_window "at \"Open\""
echo "ok: \"Open\" leaves the shown window"

start "$work/second.log"
second_pid=$!
helper_pids="$helper_pids $second_pid"
await "a second start ends" ended "$second_pid"
wait "$second_pid"
status=$?
[ "$status" -eq 0 ] || fail "a second start ended with $status"
grep -q '  -> xdg_surface@[0-9]*\.get_toplevel(' "$work/second.log" && fail "a second start made a window"
one_icon || fail "a second start leaves $(icons) icons"
one_window || fail "a second start took the window away"
echo "ok: a second start ends with status 0, leaving one window and one icon"

"$host" click left
await "a left click hides the window" no_window
"$host" choose Exit || fail "\"Exit\" cannot be chosen"
await "\"Exit\" ends the program" ended "$program_pid"
wait "$program_pid"
status=$?
program_pid=
[ "$status" -eq 0 ] || fail "the program ended with $status"
no_window || fail "\"Exit\" showed the window"
at_most_one_window "at \"Exit\""
await "the icon leaves the notification area" test "$(icons)" -eq 0
echo "ok: the program never had more than one window"
