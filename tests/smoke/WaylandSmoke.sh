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

. "$(dirname "$0")/HeadlessWayland.sh"
needs_wayland

wayland_session nivara-smoke

# run <seconds> <0|1, "Start Program Minimized">: the program in a fresh folder for that long; fails
# when it ends by itself.
run() {
    rm -rf "$work/run"
    mkdir "$work/run"
    write_settings "$work/run" "$2"
    (cd "$work/run" && XDG_CONFIG_HOME="$work/run" WAYLAND_DISPLAY=nivara-smoke QT_QPA_PLATFORM=wayland \
        WAYLAND_DEBUG=1 DBUS_SESSION_BUS_ADDRESS=unix:path=/nonexistent \
        exec "$program" >"$log" 2>&1) &
    program_pid=$!
    sleep "$1"
    kill -0 "$program_pid" 2>/dev/null || fail "the program ended by itself"
    kill "$program_pid"
    wait "$program_pid" 2>/dev/null
    program_pid=
    echo "ok: the program stays up for $1 s"
}
# The requests the program sent, as "interface.request(arguments)".
requests() { sed -n 's/^\[[ 0-9.]*\]  -> \([a-z_]*\)@[0-9]*\.\(.*\)$/\1.\2/p' "$log"; }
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
