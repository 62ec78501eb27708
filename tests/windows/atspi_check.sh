#!/bin/bash
# The accessibility check needs a display, a D-Bus session and the accessibility bus on it;
# this gives atspi_check.py all three and nothing of the user's own session.
#   atspi_check.sh PROGRAM
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
program="$1"

if [ -z "${TINDARO_ATSPI_INSIDE:-}" ]; then
    export TINDARO_ATSPI_INSIDE=1
    exec xvfb-run -a -s "-screen 0 1024x768x24" dbus-run-session -- "$0" "$program"
fi

/usr/libexec/at-spi-bus-launcher --launch-immediately &
launcher=$!
trap 'kill "$launcher" 2>/dev/null || true' EXIT
/usr/bin/python3 "$here/atspi_check.py" "$program"
