#!/bin/bash
# Whether a keyboard user comes back to the program by Alt+Tab, under a real window manager
# on an X server of this check's own: from another program's window to Form1, and from
# frmAbout to Form1 and back again. Both windows stay out of the taskbar; the switchers of
# these window managers still list them. Needs Xvfb, xdotool, xprop and xmessage (x11-utils)
# and the window manager.
#   alt_tab_check.sh WINDOW_MANAGER PROGRAM
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
wm=$1 program=$2

scratch=$(mktemp -d)
xvfb='' others=() other_names=()
cleanup() {
    local process
    for process in "${others[@]}"; do kill "$process" 2>/dev/null || true; done
    for process in "${others[@]}"; do wait "$process" 2>/dev/null || true; done
    [ -z "$xvfb" ] || { kill "$xvfb" 2>/dev/null || true; wait "$xvfb" 2>/dev/null || true; }
    rm -rf "$scratch"
}
trap cleanup EXIT
# What was on the screen and what still ran, for a failure to show.
screen_state() {
    local window process
    echo "alt_tab_check: the active window: '$(active_name)'; the windows on the screen:"
    for window in $(xdotool search --onlyvisible --name . 2>/dev/null); do
        echo "  $window '$(xdotool getwindowname "$window" 2>/dev/null)'"
    done
    for process in "${!others[@]}"; do
        if kill -0 "${others[$process]}" 2>/dev/null; then
            echo "alt_tab_check: ${other_names[$process]} still runs"
        else
            echo "alt_tab_check: ${other_names[$process]} has ended"
        fi
    done
    tail -n 5 "$scratch"/*.log
}
fail() {
    screen_state >&2
    echo "Alt+Tab check failed under $wm: $*" >&2
    exit 1
}

# shellcheck source=tests/support/x_server.sh
. "$here/../../support/x_server.sh"
start_own_x_server "$scratch"
export DISPLAY=$own_display
# Settings and the window manager's own files in this check's folder, not the user's.
chmod 700 "$scratch"
export HOME=$scratch XDG_CONFIG_HOME=$scratch/config XDG_DATA_HOME=$scratch/data XDG_RUNTIME_DIR=$scratch
unset SESSION_MANAGER DBUS_SESSION_BUS_ADDRESS

# Waits until COMMAND succeeds, 60 s at most: on a busy machine a window manager may take
# many seconds to read its fonts and theme before it maps the first window. Fails naming
# WHAT otherwise.
deadline_seconds=60
wait_until() { # WHAT COMMAND...
    local what=$1 deadline=$((SECONDS + deadline_seconds))
    shift
    until "$@" >/dev/null 2>&1; do
        [ "$SECONDS" -lt "$deadline" ] || fail "never came in $deadline_seconds s: $what"
        sleep 0.1
    done
}
# The window whose title is exactly NAME and that is on the screen.
window_named() { xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -n 1; }
active_name() { xdotool getwindowname "$(xdotool getactivewindow 2>/dev/null)" 2>/dev/null; }
is_active() { [ "$(active_name)" == "$1" ]; }
shown() { [ -n "$(window_named "$1")" ]; }
# A window manager that has taken the screen names its check window on the root window.
wm_running() { xprop -root _NET_SUPPORTING_WM_CHECK | grep -q 'window id'; }

"$wm" >"$scratch/wm.log" 2>&1 &
others+=($!) other_names+=("$wm")
wait_until "$wm taking the screen" wm_running

xmessage -name otro -title Otro 'Otro programa' >"$scratch/otro.log" 2>&1 &
others+=($!) other_names+=(xmessage)
wait_until "the other program's window" shown Otro
QT_QPA_PLATFORM=xcb "$program" >"$scratch/tindaro.log" 2>&1 &
others+=($!) other_names+=(Tindaro)
wait_until "Form1 on the screen" shown Tindaro
wait_until "Form1 active as it opens" is_active Tindaro

# Every window on the screen, named or not, and the active one.
screen_now() {
    xdotool search --onlyvisible --name '' 2>/dev/null | sort
    xdotool getactivewindow 2>/dev/null
}
# Alt+Tab, then the window that becomes active, expected to be EXPECTED. Alt is held until
# the switcher has answered Tab (a window of its own shown, or another window active): only
# then has the window manager taken the keyboard, so that it and no other program sees Alt
# let go. A busy window manager would otherwise miss that, and keep its switch open.
screen_differs_from() { [ "$(screen_now)" != "$1" ]; }
alt_tab_reaches() { # FROM EXPECTED
    local before
    before=$(screen_now)
    xdotool keydown --clearmodifiers alt key Tab
    wait_until "the switcher answering Tab, from $1" screen_differs_from "$before"
    xdotool keyup alt
    wait_until "Alt+Tab from $1 reaching $2" is_active "$2"
    echo "alt_tab_check: $wm: Alt+Tab from $1 reaches $2"
}

xdotool windowactivate "$(window_named Otro)"
wait_until "the other program active" is_active Otro
alt_tab_reaches "the other program" Tindaro

# Acerca de, by a click in the middle of its button: 6960, 4920, 495 x 495 twips, 15 twips a
# pixel at the X server's 96 DPI.
xdotool mousemove --window "$(window_named Tindaro)" 480 344 click 1
wait_until "frmAbout active" is_active "Acerca de Tindaro"
alt_tab_reaches frmAbout Tindaro
alt_tab_reaches Form1 "Acerca de Tindaro"
echo "Alt+Tab check passed under $wm"
