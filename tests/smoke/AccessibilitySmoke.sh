#!/bin/sh
# AccessibilitySmoke.sh <nivara program> <folder for the screenshots>
# Starts the real program on a virtual screen with a window manager, its accessibility on
# (QT_LINUX_ACCESSIBILITY_ALWAYS_ON), and lets AccessibilitySmoke.py read and use it through AT-SPI
# as a screen reader does. The session bus is the run's own, and so the accessibility bus that it
# starts; the runtime folder where that bus lives is the run's own too. Exits 77 (skipped) when the
# tools are missing, 1 when a check fails.
set -u
program=$1
shots=$2
title="Nivara 3.3 - the Southern Hemisphere"

here=$(cd "$(dirname "$0")" && pwd)
. "$here/VirtualScreen.sh"
# Debian's own Python, where python3-pyatspi puts its module.
python=/usr/bin/python3
if ! "$python" -c "import pyatspi" 2>/dev/null; then
    echo "skipped: python3-pyatspi is not installed"
    exit 77
fi
on_virtual_screen 1024x768 "openbox xdotool import /usr/libexec/at-spi-bus-launcher" "$0" "$@"

log=$(mktemp)
work=$(mktemp -d)
helpers=
program_pid=
finish() {
    [ -n "$program_pid" ] && kill "$program_pid" 2>/dev/null
    for pid in $helpers; do kill "$pid" 2>/dev/null; done
    rm -rf "$log" "$work"
}
trap finish EXIT

mkdir -m 700 "$work/runtime"
export XDG_RUNTIME_DIR="$work/runtime"
openbox >/dev/null 2>&1 &
helpers=$!

# The defaults in a folder of their own: no message about a missing file covers the window.
cd "$work" || exit 1
printf '59\r\n199\r\n1\r\n12\r\n0\r\n1\r\n0\r\n00\r\n00\r\n0\r\n0\r\n0\r\n' >mfpref.ini
XDG_CONFIG_HOME="$work/config" QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 LANGUAGE=en \
    timeout 120 "$program" >"$log" 2>&1 &
program_pid=$!
window=$(timeout 20 xdotool search --sync --name "^$title\$" | head -n 1)
[ -n "$window" ] || fail "no window titled \"$title\""
echo "ok: the window is there"

"$python" "$here/AccessibilitySmoke.py" "$shots" || fail "the screen reader's view"
kill -0 "$program_pid" 2>/dev/null || fail "the program ended by itself"
echo "screenshots: $shots/focus-on-exit.png, $shots/focus-on-map.png"
