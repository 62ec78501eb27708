#!/usr/bin/python3
"""What Orca, the screen reader Debian users have, says of the real program.

Run by atspi_check.sh --orca inside Xvfb, a D-Bus session and the accessibility bus. The
program starts first and Orca after it, as when a user turns the screen reader on with the
program open: Orca then reads the whole window at once and keeps what it read, so any
change the program fails to announce is heard stale. Orca runs with no speech server; what
it would say is in its debug log ("SPEECH OUTPUT: '...'"), read back here. The keys are a
user's: arrows and Space choose the colours, Return closes the box, and the keypad's
flat review (minus to enter, 7 for the line above) reads the window line by line.
"""

import os
import re
import subprocess
import sys
import time

import pyatspi

from atspi_common import DEADLINE, HEADINGS, CheckFailed, check, find_app, until

BOX_TITLE = "Error del usuario (ya que el programador es muy bueno...)"
BOX_PROMPT = "Valor de resistencia no comercial intentelo de nuevo."
SPOKEN = re.compile(r"SPEECH OUTPUT: '(.*?)'\s*(?:\[?\{|$)")


class Orca:
    """Orca itself, and what it has said so far."""

    def __init__(self, scratch):
        self.log = os.path.join(scratch, "orca.log")
        environment = dict(os.environ)
        # No speech server: one started for a socket in a folder that does not exist ends
        # at once. Nothing is spoken, and every utterance is still logged.
        environment["SPEECHD_ADDRESS"] = "unix_socket:" + os.path.join(scratch, "none", "socket")
        self.process = subprocess.Popen(
            ["orca", "--disable", "braille", "--disable", "braille-monitor",
             "--debug-file", self.log],
            env=environment, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        self.heard = 0

    def said(self):
        try:
            with open(self.log, encoding="utf-8", errors="replace") as log:
                lines = log.read().splitlines()
        except FileNotFoundError:
            return []
        return [m.group(1) for line in lines if (m := SPOKEN.search(line))]

    def since_last(self):
        """What Orca has said since the last call."""
        said = self.said()
        new, self.heard = said[self.heard:], len(said)
        return new

    def settle(self):
        """Waits until Orca has said nothing new for a while, and returns what it said."""
        heard = []
        quiet_since = time.monotonic()
        end = quiet_since + DEADLINE
        while time.monotonic() < end:
            new = self.since_last()
            if new:
                heard += new
                quiet_since = time.monotonic()
            elif time.monotonic() - quiet_since > 2.0:
                return heard
            time.sleep(0.1)
        return heard

    def stop(self):
        self.process.terminate()
        try:
            self.process.wait(10)
        except subprocess.TimeoutExpired:
            self.process.kill()


def key(name):
    subprocess.run(["xdotool", "key", name], check=True)
    time.sleep(0.3)


def focused(app):
    found = pyatspi.findDescendant(
        app, lambda node: node.getState().contains(pyatspi.STATE_FOCUSED))
    return (found.name, found.description) if found is not None else None


def choose(app, orca, band, colour):
    """Arrows to the colour in its band, then Space; returns what Orca said for the choice."""
    for _ in range(12):
        if focused(app) == (colour, HEADINGS[band]):
            break
        key("Down")
    else:
        raise CheckFailed("the arrows never reached %s in band %d" % (colour, band + 1))
    orca.settle()
    key("space")
    return orca.settle()


def flat_review(orca, last):
    """The lines of the window as flat review reads them, from the focus upwards, up to the
    one that starts with last (or the window's top)."""
    key("KP_Subtract")
    orca.settle()
    lines = []
    for _ in range(20):
        key("KP_Home")
        lines += orca.settle()
        if any(line.startswith(last) for line in lines):
            break
    key("KP_Subtract")
    orca.settle()
    return lines


def main(program):
    scratch = os.environ["XDG_RUNTIME_DIR"]
    environment = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1",
                       QT_QPA_PLATFORM="xcb")
    tindaro = subprocess.Popen([program], env=environment)
    orca = None
    try:
        app = until(find_app, "the program on the accessibility bus")
        until(lambda: focused(app), "the focus on the first option")
        orca = Orca(scratch)
        # Orca says it is on once it has read the desktop, the program's window among it.
        until(orca.said, "Orca starting")
        orca.settle()
        orca.since_last()

        # A choice: the focus goes straight to the next band, and Orca says where it went.
        heard = choose(app, orca, 0, "Amarillo")
        print("choice of Amarillo:", heard)
        check(any(HEADINGS[1] in s for s in heard), "no option of band 2 spoken: %s" % heard)
        check(not any("Otra vez!" in s for s in heard), "the focus went by Otra vez!: %s" % heard)
        choose(app, orca, 1, "Violeta")
        choose(app, orca, 2, "Rojo")
        choose(app, orca, 3, "Oro")

        # 4.7 kilo-ohms at 5 %: the limits with their unit, heard after the reading came.
        lines = flat_review(orca, "Maximo:")
        print("flat review:", lines)
        for limit in ("Maximo: 4.935 k ohmios", "Minimo: 4.465 k ohmios"):
            check(limit in lines, "flat review never read %r: %s" % (limit, lines))

        # 44 is no E12 value: the box is read with its title and its prompt.
        key("space")  # the focus is on "Otra vez!"
        orca.settle()
        choose(app, orca, 0, "Amarillo")
        choose(app, orca, 1, "Amarillo")
        choose(app, orca, 2, "Rojo")
        heard = choose(app, orca, 3, "Oro")
        print("the rejected value:", heard)
        check(any(BOX_TITLE in s for s in heard), "the box's title not spoken: %s" % heard)
        check(any(BOX_PROMPT in s for s in heard), "the box's prompt not spoken: %s" % heard)
        # No window manager gives the box the keyboard here, as a desktop's does.
        subprocess.run(["xdotool", "search", "--sync", "--name", "^Error del usuario",
                        "windowfocus", "--sync"], check=True)
        orca.settle()
        key("Return")
        # and none gives it back to the window.
        subprocess.run(["xdotool", "search", "--sync", "--onlyvisible", "--name", "^Tindaro$",
                        "windowfocus"],
                       check=True)
        until(lambda: (focused(app) or ("", ""))[1] == HEADINGS[0], "the focus back in band 1")
        # Given the window back, Orca 43 says "Tindaro frame." and at times not the focused
        # option after it: the next arrow, what the user presses next, shows where it is.
        heard = []
        until(lambda: heard.extend(orca.since_last()) or any("Tindaro" in s for s in heard),
              "Orca back in the window")
        heard += orca.settle()
        print("the box closed:", heard)
        if not any(HEADINGS[0] in s for s in heard):
            key("Down")
            until(lambda: heard.extend(orca.since_last()) or any(HEADINGS[0] in s for s in heard),
                  "Orca saying a band-1 option after an arrow")
            print("an arrow after:", heard)
    except CheckFailed:
        if orca is not None and os.environ.get("TINDARO_ORCA_LOG"):
            import shutil
            shutil.copy(orca.log, os.environ["TINDARO_ORCA_LOG"])
        if orca is not None:
            said = orca.said()
            print("Orca said, last:", said[-30:], file=sys.stderr)
            if not said:
                with open(orca.log, encoding="utf-8", errors="replace") as log:
                    print(log.read()[-3000:], file=sys.stderr)
        raise
    finally:
        if orca is not None:
            orca.stop()
        tindaro.terminate()
        tindaro.wait(10)
    print("Orca check passed")


if __name__ == "__main__":
    try:
        main(sys.argv[1])
    except CheckFailed as failure:
        print("Orca check failed:", failure, file=sys.stderr)
        sys.exit(1)
