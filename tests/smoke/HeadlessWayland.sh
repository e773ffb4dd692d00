# Sourced by the Wayland smoke scripts.
# needs_wayland: exits 77 (skipped) when weston or Qt's Wayland plugin is missing.
needs_wayland() {
    command -v weston >/dev/null 2>&1 || { echo "skipped: weston is not installed"; exit 77; }
    for file in /usr/lib/*/qt6/plugins/platforms/libqwayland-generic.so; do
        [ -f "$file" ] && return 0
    done
    echo "skipped: Qt's Wayland plugin is not installed"
    exit 77
}

# wayland_session <socket>: a scratch folder $work for the script, with the program's log $log (its
# output and its side of the protocol), and weston's headless backend (no notification area of its
# own) on a socket in a runtime folder there that only this user may enter (XDG_RUNTIME_DIR, for the
# programs started after it too). At the end of the script the program ($program_pid), the helpers
# ($helper_pids) and weston end, and the folder goes. Ends the script when weston does not start.
wayland_session() {
    work=$(mktemp -d)
    log="$work/program.log"
    program_pid=
    helper_pids=
    trap finish EXIT
    mkdir -m 700 "$work/runtime"
    export XDG_RUNTIME_DIR="$work/runtime"
    weston --backend=headless-backend.so --socket="$1" --idle-time=0 --no-config >"$work/weston.log" 2>&1 &
    weston_pid=$!
    i=0
    while [ ! -S "$XDG_RUNTIME_DIR/$1" ]; do
        i=$((i + 1))
        [ "$i" -gt 100 ] && { cat "$work/weston.log"; echo "failed: weston does not start"; exit 1; }
        sleep 0.1
    done
    echo "ok: weston runs headless"
}

finish() {
    for pid in $program_pid $helper_pids $weston_pid; do kill "$pid" 2>/dev/null; done
    rm -rf "$work"
}

# fail <what>: says what did not happen, shows the program's output without the protocol and the
# logs named in $helper_logs, and ends the script.
fail() {
    echo "failed: $1"
    echo "--- program output (without the protocol):"
    grep -v '^\[' "$log"
    for file in ${helper_logs:-}; do
        echo "--- $(basename "$file"):"
        cat "$file"
    done
    exit 1
}

# write_settings <folder> <0|1>: the program's settings file in the folder, with the window shown at
# start (0) or "Start Program Minimized" (1).
write_settings() {
    printf '59\r\n-18\r\n1\r\n12\r\n0\r\n0\r\n0\r\n00\r\n00\r\n0\r\n%s\r\n0\r\n' "$2" >"$1/mfpref.ini"
}
