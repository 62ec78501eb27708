#!/usr/bin/env bash
# Validates the AppStream metainfo as software centres read it (appstreamcli validate, no
# network). AppStream 1.0 (Debian 13) warns of one thing more than 0.16 (Debian 12) does:
# url-homepage-missing. Tindaro has no web site to name, and an address made up for the
# check would send users nowhere, so that one warning is the only one taken; any other
# warning or error fails, as does the validator failing for another reason.
#   packaging/validate_metainfo.sh METAINFO
set -euo pipefail
[ $# -eq 1 ] || {
    echo "usage: $0 METAINFO" >&2
    exit 2
}
accepted=url-homepage-missing
status=0
output=$(appstreamcli validate --no-net "$1" 2>&1) || status=$?
echo "$output"
[ "$status" -eq 0 ] && exit 0
# Each finding is "L: component:line: tag", L being E(rror), W(arning), I(nfo) or P(edantic).
findings=$(grep -E '^[EW]: ' <<<"$output" | sed -E 's/^([EW]): [^ ]*: ([^ ]+).*/\1 \2/' || true)
if [ "$findings" == "W $accepted" ]; then
    echo "validate_metainfo: the validator's one warning is $accepted: Tindaro has no home page"
    exit 0
fi
echo "validate_metainfo: FAIL: appstreamcli ended with $status, with: ${findings:-no finding}" >&2
exit 1
