# Sourced by the smoke scripts, which keep the program's output in $log. on_virtual_screen <WxH> "<tools>" <script> <args...> re-runs the
# script under xvfb-run on a screen of that size, with a D-Bus session bus of its own (where the
# program finds a copy of it already running, so no other test's copy counts), or exits 77
# (skipped) when a tool is missing; inside the virtual screen it returns at once.
on_virtual_screen() {
    [ "${SMOKE_ON_VIRTUAL_SCREEN:-}" = 1 ] && return 0
    size=$1
    tools=$2
    shift 2
    for tool in xvfb-run Xvfb dbus-run-session $tools; do
        if ! command -v "$tool" >/dev/null 2>&1; then
            echo "skipped: $tool is not installed"
            exit 77
        fi
    done
    SMOKE_ON_VIRTUAL_SCREEN=1 exec dbus-run-session -- xvfb-run -a -s "-screen 0 ${size}x24" "$@"
}

# Says what did not happen, shows the program's output and ends the run.
fail() {
    echo "failed: $1"
    echo "--- program output:"
    cat "$log"
    exit 1
}

# await <what> <command...>: polls up to fifteen seconds for the command to succeed.
await() {
    what=$1
    shift
    i=0
    while ! "$@" >/dev/null 2>&1; do
        i=$((i + 1))
        [ "$i" -gt 150 ] && fail "$what"
        sleep 0.1
    done
    echo "ok: $what"
}
