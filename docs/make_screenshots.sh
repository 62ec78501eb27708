#!/usr/bin/env bash
# Makes the screenshots in docs/ from the programs as built, so that they always show the
# current look: each front-end at the start, after the reading yellow, violet, red, gold, with
# the rejected value's box over grey, black, red, gold, and its About dialog. The Linux
# program on an X server of the script's own (Xvfb, no window manager); the Windows program
# under Wine on one too, in a throwaway prefix with the faces the tests use
# (tests/wine/faces.sh). Both at 96 DPI, clicked with the X server's own mouse (xdotool) at the
# middle of each control's twips rectangle, as Form1's table has it.
#   docs/make_screenshots.sh     (./build.sh screenshots installs what it needs and runs it)
set -euo pipefail
cd "$(dirname "$0")/.."

qt_program=build/release/app/tindaro
win_program=build/mingw-release/app/tindaro.exe
for needed in "$qt_program" "$win_program"; do
    [ -x "$needed" ] || [ -f "$needed" ] || {
        echo "$0: $needed is not built; ./build.sh screenshots builds it" >&2
        exit 1
    }
done

scratch=$(mktemp -d "${TMPDIR:-/tmp}/tindaro-shots.XXXXXX")
xvfb=
program=
cleanup() {
    [ -z "$program" ] || kill "$program" 2>/dev/null || true
    [ -z "${WINEPREFIX:-}" ] || end_wine_server
    [ -z "$xvfb" ] || kill "$xvfb" 2>/dev/null || true
    rm -rf "$scratch"
}
trap cleanup EXIT

# shellcheck source=tests/support/x_server.sh
. tests/support/x_server.sh
start_own_x_server "$scratch"
export DISPLAY=$own_display

# Form1's client area is 7575 x 5895 twips, 505 x 393 pixels at 96 DPI (15 twips a pixel).
client_width=505
client_height=393
# The middle of a twips rectangle (left, top, width, height), in pixels of the client area.
middle() { echo $((($1 + $3 / 2) / 15)) $((($2 + $4 / 2) / 15)); }
# An option by its band's column and its colour's level of the grid (black 0 to white 9).
option() { middle $((120 + 1200 * ($1 - 1))) $((720 + 480 * $2)) 975 495; }
declare -A at=(
    [amarillo1]="$(option 1 4)" [gris1]="$(option 1 8)"
    [violeta2]="$(option 2 7)" [negro2]="$(option 2 0)"
    [rojo3]="$(option 3 2)" [oro2]="$(option 4 6)"
    [otra]="$(middle 5880 4920 975 495)" [acercade]="$(middle 6960 4920 495 495)"
)

# The one shown window of this name, once it is there.
window_named() { # NAME
    local id
    for _ in $(seq 200); do
        id=$(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -n 1) || true
        [ -n "$id" ] && { echo "$id"; return; }
        sleep 0.1
    done
    echo "$0: no window named '$1' appeared" >&2
    exit 1
}

# Where Form1's client area starts on the screen: its window less the frame, if the
# toolkit draws one (Wine draws its own caption and border, Qt on Xvfb none).
client_origin() { # WINDOW
    local x y width height
    eval "$(xdotool getwindowgeometry --shell "$1")"
    x=$X y=$Y width=$WIDTH height=$HEIGHT
    local border=$(((width - client_width) / 2))
    echo $((x + border)) $((y + height - client_height - border))
}

click() { # NAME...
    local name cx cy
    read -r cx cy <<<"$origin"
    for name in "$@"; do
        read -r dx dy <<<"${at[$name]}"
        xdotool mousemove $((cx + dx)) $((cy + dy)) click 1
        sleep 0.4
    done
    # Away from the controls, so that no hover shows.
    xdotool mousemove 1010 760
    sleep 0.6
}

shoot_window() { # WINDOW, FILE
    import -window "$1" "$2"
    echo "make_screenshots: $2"
}
# The screen where window is: what is in front of it shows too (a box over Form1).
shoot_area_of() { # WINDOW, FILE
    local X Y WIDTH HEIGHT
    eval "$(xdotool getwindowgeometry --shell "$1")"
    import -window root -crop "${WIDTH}x${HEIGHT}+${X}+${Y}" +repage "$2"
    echo "make_screenshots: $2"
}

# The four pictures of one front-end; its program is running and shows Form1.
shoot_all() { # PREFIX, ABOUT_TITLE
    local form1
    form1=$(window_named Tindaro)
    sleep 1
    origin=$(client_origin "$form1")
    xdotool mousemove 1010 760
    shoot_window "$form1" "docs/$1_start.png"
    click amarillo1 violeta2 rojo3 oro2
    shoot_window "$form1" "docs/$1_reading.png"
    click otra gris1 negro2 rojo3 oro2
    shoot_area_of "$form1" "docs/$1_rejected.png"
    xdotool key Return
    sleep 0.6
    click acercade
    shoot_window "$(window_named "$2")" "docs/$1_about.png"
}

# --- Linux: the Qt program on the X server.
QT_QPA_PLATFORM=xcb QT_SCALE_FACTOR=1 "$qt_program" >/dev/null 2>&1 &
program=$!
shoot_all qt "Acerca de Tindaro"
kill "$program"
wait "$program" 2>/dev/null || true
program=

# --- Windows: tindaro.exe under Wine, windows unmanaged, as the tests run it.
# shellcheck source=tests/wine/prefix.sh
. tests/wine/prefix.sh
tindaro_wine_prefix "$scratch/prefix"
wineboot -i >/dev/null 2>&1 </dev/null
# shellcheck source=tests/wine/faces.sh
. tests/wine/faces.sh
tindaro_wine_faces "$scratch" >/dev/null 2>&1
wine reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /d N /f >/dev/null 2>&1 </dev/null
end_wine_server
wine "$win_program" >/dev/null 2>&1 &
program=$!
shoot_all win32 "Acerca de Tindaro"
