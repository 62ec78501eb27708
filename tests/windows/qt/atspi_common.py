"""What the AT-SPI check and the Orca check share: the program's band headings, waiting for
a state with a deadline, a check that fails the run, and the program on the accessibility
bus. Every wait is for a state to appear, with a generous deadline only so a broken build
fails instead of hanging."""

import time

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi, GLib  # noqa: E402
import pyatspi  # noqa: E402

HEADINGS = ["1a. Franja (valor 1)", "2a. Franja (valor 2)", "3a. Franja (multiplicador)",
            "4a. Franja (tolerancia)"]
DEADLINE = 30.0


class CheckFailed(Exception):
    pass


def pump():
    """Delivers the events waiting in the main loop (the focus events a check listens to)."""
    context = GLib.MainContext.default()
    while context.pending():
        context.iteration(False)


def until(predicate, what):
    end = time.monotonic() + DEADLINE
    while time.monotonic() < end:
        pump()
        try:
            value = predicate()
        except (KeyError, LookupError, GLib.GError):
            # GError: an object went away while the tree was being walked, as a closing
            # window's do; the next look finds the tree as it is now.
            value = None
        if value:
            return value
        time.sleep(0.05)
    raise CheckFailed("never came: " + what)


def check(condition, what):
    if not condition:
        raise CheckFailed(what)
    print("ok:", what)


def find_app():
    for app in pyatspi.Registry.getDesktop(0):
        if app is not None and app.name == "Tindaro":
            # Every question goes to the program itself: a cached state can miss an
            # event and then never change, and the waits would see a stale window.
            Atspi.Accessible.set_cache_mask(app, Atspi.Cache.NONE)
            return app
    return None
