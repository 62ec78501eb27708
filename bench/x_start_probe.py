#!/usr/bin/python3
"""Times one start of a program on an X server, from outside, as a user sees it.

    x_start_probe.py NAME COMMAND...

Starts COMMAND, and watches the X server: the time the first top-level window named NAME is
mapped, and the time of the last screen damage (XDamage on the root) before the screen has
stayed still for a while; then reads the process's peak resident memory and kills it.
Prints "mapped_ms last_paint_ms peak_rss_kib". Only libX11 and libXdamage are used, through
ctypes, so nothing needs to be built.
"""

import ctypes
import os
import signal
import subprocess
import sys
import time

QUIET_SECONDS = 0.6   # no damage for this long: the window is drawn
PATIENCE_SECONDS = 60
MAP_NOTIFY = 19
SUBSTRUCTURE_NOTIFY_MASK = 1 << 19
DAMAGE_REPORT_RAW_RECTANGLES = 0

x11 = ctypes.CDLL("libX11.so.6")
xdamage = ctypes.CDLL("libXdamage.so.1")
x11.XOpenDisplay.restype = ctypes.c_void_p
x11.XOpenDisplay.argtypes = [ctypes.c_char_p]
x11.XDefaultRootWindow.restype = ctypes.c_ulong
x11.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
x11.XSelectInput.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_long]
x11.XPending.argtypes = [ctypes.c_void_p]
x11.XNextEvent.argtypes = [ctypes.c_void_p, ctypes.c_void_p]
x11.XFetchName.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.POINTER(ctypes.c_char_p)]
x11.XFlush.argtypes = [ctypes.c_void_p]
x11.XSync.argtypes = [ctypes.c_void_p, ctypes.c_int]
xdamage.XDamageQueryExtension.argtypes = [ctypes.c_void_p, ctypes.POINTER(ctypes.c_int),
                                          ctypes.POINTER(ctypes.c_int)]
xdamage.XDamageCreate.restype = ctypes.c_ulong
xdamage.XDamageCreate.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int]


def peak_rss_kib(pid):
    try:
        with open(f"/proc/{pid}/status") as status:
            for line in status:
                if line.startswith("VmHWM:"):
                    return int(line.split()[1])
    except OSError:
        pass
    return 0


def main():
    name = sys.argv[1].encode()
    command = sys.argv[2:]
    display = x11.XOpenDisplay(None)
    if not display:
        sys.exit("x_start_probe: no X display")
    root = x11.XDefaultRootWindow(display)
    x11.XSelectInput(display, root, SUBSTRUCTURE_NOTIFY_MASK)
    damage_base, error_base = ctypes.c_int(), ctypes.c_int()
    if not xdamage.XDamageQueryExtension(display, ctypes.byref(damage_base),
                                         ctypes.byref(error_base)):
        sys.exit("x_start_probe: the X server has no DAMAGE extension")
    xdamage.XDamageCreate(display, root, DAMAGE_REPORT_RAW_RECTANGLES)
    x11.XSync(display, 0)

    event = ctypes.create_string_buffer(192)
    start = time.monotonic()
    process = subprocess.Popen(command, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    mapped = last_paint = None
    while time.monotonic() - start < PATIENCE_SECONDS:
        while x11.XPending(display):
            x11.XNextEvent(display, event)
            now = time.monotonic()
            kind = ctypes.c_int.from_buffer(event, 0).value
            if kind == MAP_NOTIFY and mapped is None:
                window = ctypes.c_ulong.from_buffer(event, 40).value
                title = ctypes.c_char_p()
                if x11.XFetchName(display, window, ctypes.byref(title)) and title.value == name:
                    mapped = last_paint = now
            elif kind == damage_base.value and mapped is not None:
                last_paint = now
        if mapped is not None and time.monotonic() - last_paint > QUIET_SECONDS:
            break
        time.sleep(0.001)
    rss = peak_rss_kib(process.pid)
    process.send_signal(signal.SIGKILL)
    process.wait()
    if mapped is None:
        sys.exit(f"x_start_probe: no window named {name.decode()} was mapped")
    print(f"{(mapped - start) * 1000:.1f} {(last_paint - start) * 1000:.1f} {rss}")


if __name__ == "__main__":
    main()
