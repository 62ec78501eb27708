#!/bin/bash
# The accessibility check needs a display, a D-Bus session and the accessibility bus on it;
# this gives atspi_check.py all three and nothing of the user's own session. Needs Xvfb,
# xdotool, unshare, dbus-run-session, dbus-send and Debian's python3-pyatspi; with --wayland, a
# headless Weston instead of Xvfb, and the program on Qt's Wayland platform (package
# qt6-wayland), as a Wayland desktop starts it. With --orca, orca_check.py instead: what
# Debian's Orca says of the program (needs orca, xdotool and unshare; Orca runs in a process
# space of its own, so that it neither sees nor ends the user's own Orca).
#   atspi_check.sh [--wayland | --orca] PROGRAM
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
wayland=
check=focus_probe.py
case "$1" in
--wayland) wayland=--wayland; shift ;;
--orca) check=orca_check.py; shift ;;
esac
program="$1"

# Waits for a server's file in the scratch folder to appear; says what the server logged if
# it never does.
wait_for() { # TEST, FILE, NAME
    for _ in $(seq 300); do
        test "$1" "$scratch/$2" && return
        sleep 0.1
    done
    cat "$scratch/server.log" >&2
    echo "$3 did not start" >&2
    exit 1
}

if [ -z "${TINDARO_ATSPI_INSIDE:-}" ]; then
    export TINDARO_ATSPI_INSIDE=1
    # A runtime folder of its own: the accessibility bus (and Weston) puts its socket there,
    # named after the display, and an earlier run on the same display must not be found
    # instead.
    scratch=$(mktemp -d)
    chmod 700 "$scratch"
    # The display server, either one, goes with the scratch folder.
    server= server_log=$scratch/server.log
    trap '[ -z "$server" ] || { kill "$server" 2>/dev/null || true; wait "$server" 2>/dev/null || true; }; rm -rf "$scratch"' EXIT
    export XDG_RUNTIME_DIR="$scratch"
    if [ -n "$wayland" ]; then
        weston --backend=headless-backend.so --socket=tindaro-wayland --idle-time=0 \
            >"$scratch/server.log" 2>&1 &
        server=$!
        wait_for -S tindaro-wayland Weston
        unset DISPLAY
        export WAYLAND_DISPLAY=tindaro-wayland XDG_SESSION_TYPE=wayland TINDARO_QPA_PLATFORM=wayland
    else
        # shellcheck source=tests/support/x_server.sh
        . "$here/../../support/x_server.sh"
        start_own_x_server "$scratch"
        server=$xvfb server_log=$scratch/xvfb.log
        export DISPLAY=$own_display
    fi
    # Orca keeps its settings under the home folder: one of its own, not the user's.
    export HOME="$scratch" XDG_CONFIG_HOME="$scratch/config" XDG_DATA_HOME="$scratch/data"
    # The session and everything started in it run in a process space of their own, and end
    # with it: nothing here is ended by a process number, which on a busy machine may by
    # then be another program's (the bus launcher, for one, can end early).
    own_space=(unshare --pid --fork --kill-child)
    [ "$(id -u)" -eq 0 ] || own_space=(unshare --user --map-current-user --pid --fork --kill-child)
    status=0
    TINDARO_ATSPI_CHECK=$check "${own_space[@]}" dbus-run-session -- "$0" "$program" || status=$?
    if [ "$status" -ne 0 ]; then
        if kill -0 "$server" 2>/dev/null; then echo "atspi_check: the display server still runs" >&2; else echo "atspi_check: the display server has ended" >&2; fi
        echo "atspi_check: its log, last:" >&2
        tail -n 20 "$server_log" >&2
    fi
    exit "$status"
fi

# The launcher and its own bus daemon end with the process space.
/usr/libexec/at-spi-bus-launcher --launch-immediately &
# The program asks for the accessibility bus once, as it starts; on a busy machine the
# launcher may not be up yet, and then the program would never show on the bus.
for _ in $(seq 300); do
    dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress \
        >/dev/null 2>&1 && break
    sleep 0.1
done
/usr/bin/python3 "$here/$TINDARO_ATSPI_CHECK" "$program"
