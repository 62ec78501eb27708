# An X server of a script's own: Xvfb on a display no other X server holds, which it picks and
# names itself (-displayfd; a number chosen beforehand can still be held by a server only now
# going away), without TCP and so without anyone else's clients. It is ready when a client
# has connected to it. It never resets: an X server resets when its last client leaves, and
# refuses connections while it does, so a program that connected just after the readiness
# probe (or the accessibility bus launcher) had left was refused ("could not connect to
# display").
# Sourced by every script that needs a display; needs Xvfb and xdotool.

# What is known of it when a client could not connect: whether it still runs, and its log.
own_x_server_state() { # FOLDER
    if kill -0 "$xvfb" 2>/dev/null; then echo "Xvfb on $own_display still runs"; else echo "Xvfb on $own_display has ended"; fi
    tail -n 5 "$1/xvfb.log"
}

# Starts it with its files in FOLDER, at SCREEN (1024x768x24 unless given): sets xvfb (its
# process, for the caller's cleanup to end) and own_display; ends it and fails, with its log,
# if it never takes a client.
start_own_x_server() { # FOLDER [SCREEN]
    local folder=$1 screen=${2:-1024x768x24}
    Xvfb -displayfd 3 -nolisten tcp -noreset -screen 0 "$screen" 3>"$folder/display" \
        2>"$folder/xvfb.log" &
    xvfb=$!
    for _ in $(seq 300); do
        if [ -s "$folder/display" ] &&
            DISPLAY=":$(cat "$folder/display")" xdotool getdisplaygeometry >/dev/null 2>&1; then
            own_display=:$(cat "$folder/display")
            return 0
        fi
        kill -0 "$xvfb" 2>/dev/null || break
        sleep 0.1
    done
    kill "$xvfb" 2>/dev/null || true
    wait "$xvfb" 2>/dev/null || true
    xvfb=
    cat "$folder/xvfb.log" >&2
    echo "Xvfb did not start" >&2
    return 1
}
