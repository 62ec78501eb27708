#!/usr/bin/env bash
# Runs COMMAND with DISPLAY on an X server of its own (x_server.sh), ended with it.
#   tests/support/with_x_server.sh COMMAND...
set -euo pipefail
# shellcheck source=tests/support/x_server.sh
. "$(dirname "$(realpath "$0")")/x_server.sh"
folder=$(mktemp -d "${TMPDIR:-/tmp}/tindaro-x.XXXXXX")
xvfb=
trap '[ -z "$xvfb" ] || { kill "$xvfb" 2>/dev/null; wait "$xvfb" 2>/dev/null; }; rm -rf "$folder"' EXIT
start_own_x_server "$folder"
DISPLAY=$own_display "$@"
