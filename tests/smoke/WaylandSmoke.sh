#!/bin/sh
# WaylandSmoke.sh <nivara program>
# Starts the real program in a Wayland session of its own (weston's headless backend, which has
# no notification area) and reads the program's side of the protocol (WAYLAND_DEBUG):
#  1. with the default settings it stays up with its window made, titled and drawn;
#  2. with "Start Program Minimized" saved it asks for the window to be minimised a second after
#     the start (MINIMIZE's own handler), never hides it, and stays up.
# Exits 77 (skipped) when weston or Qt's Wayland plugin is missing, 1 when a check fails.
set -u
program=$1
title="Nivara 3.3 - the Southern Hemisphere"

command -v weston >/dev/null 2>&1 || { echo "skipped: weston is not installed"; exit 77; }
plugin=
for file in /usr/lib/*/qt6/plugins/platforms/libqwayland-generic.so; do
    [ -f "$file" ] && plugin=$file
done
[ -n "$plugin" ] || { echo "skipped: Qt's Wayland plugin is not installed"; exit 77; }

work=$(mktemp -d)
weston_pid=
program_pid=
finish() {
    [ -n "$program_pid" ] && kill "$program_pid" 2>/dev/null
    [ -n "$weston_pid" ] && kill "$weston_pid" 2>/dev/null
    rm -rf "$work"
}
trap finish EXIT

fail() {
    echo "failed: $1"
    echo "--- program output (without the protocol):"
    grep -v '^\[' "$work/program.log"
    exit 1
}

# The compositor's socket lies in a runtime folder only this user may enter.
mkdir -m 700 "$work/runtime"
export XDG_RUNTIME_DIR="$work/runtime"
weston --backend=headless-backend.so --socket=nivara-smoke --idle-time=0 --no-config \
    >"$work/weston.log" 2>&1 &
weston_pid=$!
i=0
while [ ! -S "$XDG_RUNTIME_DIR/nivara-smoke" ]; do
    i=$((i + 1))
    [ "$i" -gt 100 ] && { cat "$work/weston.log"; echo "failed: weston does not start"; exit 1; }
    sleep 0.1
done
echo "ok: weston runs headless"

# run <seconds> <line 10 of the settings>: the program in a fresh folder for that long; fails
# when it ends by itself.
run() {
    rm -rf "$work/run"
    mkdir "$work/run"
    printf '59\r\n-18\r\n1\r\n12\r\n0\r\n0\r\n0\r\n00\r\n00\r\n0\r\n%s\r\n0\r\n' "$2" >"$work/run/mfpref.ini"
    (cd "$work/run" && XDG_CONFIG_HOME="$work/run" WAYLAND_DISPLAY=nivara-smoke QT_QPA_PLATFORM=wayland \
        WAYLAND_DEBUG=1 DBUS_SESSION_BUS_ADDRESS=unix:path=/nonexistent \
        exec "$program" >"$work/program.log" 2>&1) &
    program_pid=$!
    sleep "$1"
    kill -0 "$program_pid" 2>/dev/null || fail "the program ended by itself"
    kill "$program_pid"
    wait "$program_pid" 2>/dev/null
    program_pid=
    echo "ok: the program stays up for $1 s"
}
# The requests the program sent, as "interface.request(arguments)".
requests() { sed -n 's/^\[[ 0-9.]*\]  -> \([a-z_]*\)@[0-9]*\.\(.*\)$/\1.\2/p' "$work/program.log"; }
sent() { requests | grep -qF "$1"; }
# Whether a buffer was attached to a surface after the toplevel was made: the window was drawn.
drawn() { requests | sed -n '/^xdg_surface.get_toplevel/,$p' | grep -q '^wl_surface.attach(wl_buffer'; }

echo "--- the window as saved: shown"
run 3 0
sent "xdg_surface.get_toplevel" || fail "no window was made"
sent "xdg_toplevel.set_title(\"$title\")" || fail "the window has no title \"$title\""
sent "xdg_toplevel.set_app_id(\"nivara\")" || fail "the window does not name its desktop entry"
drawn || fail "the window was never drawn"
echo "ok: the window is made, titled, named after its desktop entry and drawn"
sent "xdg_toplevel.set_minimized()" && fail "the window was minimised"
echo "ok: the window stays as it is"

echo "--- \"Start Program Minimized\" without a notification area"
run 4 1
drawn || fail "the window was never drawn"
sent "xdg_toplevel.set_minimized()" || fail "the window was not minimised"
echo "ok: the window is minimised"
requests | sed -n '/^xdg_toplevel.set_minimized()/,$p' | grep -q '^xdg_toplevel.destroy()' &&
    fail "the window was hidden after all"
echo "ok: the window is not hidden"
