#!/usr/bin/python3
"""Sets the times in an installer's summary information to a given one.

    msi_summary_times.py MSI EPOCH

wixl writes the clock's time when it ran as the package's "Created" and "Last saved" times,
and has no option to write another. Both are VT_FILETIME properties of the summary
information stream: a type word 0x40 and eight bytes of 100 ns ticks since 1601. This finds
the ones within the last hour, which are those wixl has just written, and writes EPOCH (Unix
seconds) in their place; the file's size and structure stay as they are. Fails unless it
finds them.
"""

import struct
import sys
import time

TICKS_PER_SECOND = 10_000_000
UNIX_EPOCH_IN_TICKS = 116_444_736_000_000_000
VT_FILETIME = struct.pack("<I", 0x40)


def ticks(unix_seconds):
    return int(unix_seconds * TICKS_PER_SECOND) + UNIX_EPOCH_IN_TICKS


def main():
    path, epoch = sys.argv[1], int(sys.argv[2])
    with open(path, "rb") as msi:
        data = bytearray(msi.read())
    now = time.time()
    earliest, latest = ticks(now - 3600), ticks(now + 60)
    wanted = struct.pack("<Q", ticks(epoch))
    found = 0
    at = data.find(VT_FILETIME)
    while at != -1:
        value_at = at + len(VT_FILETIME)
        (value,) = struct.unpack_from("<Q", data, value_at)
        if earliest <= value <= latest:
            data[value_at:value_at + 8] = wanted
            found += 1
        at = data.find(VT_FILETIME, at + 1)
    if found not in (1, 2):
        sys.exit(f"msi_summary_times: {found} times of the last hour in {path}, expected 1 or 2")
    with open(path, "wb") as msi:
        msi.write(data)


if __name__ == "__main__":
    main()
