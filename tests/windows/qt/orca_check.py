#!/usr/bin/python3
"""What Orca, the screen reader Debian users have, says of the real program.

Run by atspi_check.sh --orca inside Xvfb, a D-Bus session and the accessibility bus. The
program starts first and Orca after it, as when a user turns the screen reader on with the
program open: Orca then reads the whole window at once and keeps what it read, so any
change the program fails to announce is heard stale. What Orca says is what a speech server
of the check's own receives (speech_server.py). The keys are a user's: arrows and Space
choose the colours, Return closes the box, and the keypad's flat review (minus to enter, 7
for the line above) reads the window line by line. Every wait is for something heard or
seen, with a deadline.
"""

import os
import subprocess
import sys

import pyatspi

from atspi_common import DEADLINE, HEADINGS, CheckFailed, check, find_app, until
from speech_server import SpeechServer

BOX_TITLE = "Error del usuario (ya que el programador es muy bueno...)"
BOX_PROMPT = "Valor de resistencia no comercial intentelo de nuevo."
ABOUT = ("Acerca de Tindaro", "Aceptar", "Tindaro.", "Versión 1.0.0")
# Yellow, violet, red and gold: the results panel in its order.
READING = ("Lectura directa: 4700 ohmios", "Multiplo requerido: 4.7 k ohmios",
           "Tolerancia: 5 %", "Maximo: 4.935 k ohmios", "Minimo: 4.465 k ohmios")


class Orca:
    """Orca itself, and what it has said so far."""

    def __init__(self, scratch):
        socket_path = os.path.join(scratch, "speech", "socket")
        self.speech = SpeechServer(socket_path)
        environment = dict(os.environ, SPEECHD_ADDRESS="unix_socket:" + socket_path)
        # Orca will not start while it finds another Orca of the same user anywhere on the
        # machine (a user's own, or another test run's), and "orca --replace" ends every
        # other one: in a process space of its own it sees none, and ends none.
        own_space = ["unshare", "--pid", "--fork", "--mount-proc", "--kill-child"]
        if os.getuid() != 0:
            own_space[1:1] = ["--user", "--map-current-user"]
        self.output = open(os.path.join(scratch, "orca.out"), "w")
        self.process = subprocess.Popen(
            own_space + ["orca", "--disable", "braille", "--disable", "braille-monitor"],
            env=environment, stdout=self.output, stderr=subprocess.STDOUT)
        self.heard = 0

    def said(self):
        return self.speech.heard()

    def since_last(self):
        """What Orca has said since the last call."""
        said = self.said()
        new, self.heard = said[self.heard:], len(said)
        return new

    def until_said(self, what, found):
        """Waits until Orca has said something for which found(all said since the last call)
        holds; returns all it said since the last call."""
        heard = []

        def came():
            heard.extend(self.since_last())
            if self.process.poll() is not None:
                raise CheckFailed("Orca ended with %s: %s" % (self.process.returncode,
                                                              self.printed()))
            return found(heard)

        until(came, "Orca saying " + what)
        return heard

    def printed(self):
        self.output.flush()
        with open(self.output.name, encoding="utf-8", errors="replace") as output:
            return output.read()[-2000:]

    def stop(self):
        self.process.terminate()
        try:
            self.process.wait(10)
        except subprocess.TimeoutExpired:
            self.process.kill()
        self.output.close()


def key(name):
    subprocess.run(["xdotool", "key", name], check=True)


def box_windows():
    """The X windows of the rejected value's box now shown."""
    return subprocess.run(["xdotool", "search", "--onlyvisible", "--name", "^Error del usuario"],
                          capture_output=True, text=True).stdout.split()


def enabled(app, name, description):
    found = pyatspi.findDescendant(
        app, lambda node: node.name == name and node.description == description)
    return found is not None and found.getState().contains(pyatspi.STATE_ENABLED)


def says(part):
    return lambda heard: any(part in s for s in heard)


def focused(app):
    found = pyatspi.findDescendant(
        app, lambda node: node.getState().contains(pyatspi.STATE_FOCUSED))
    return (found.name, found.description) if found is not None else None


def choose(app, orca, band, colour, then):
    """Arrows to the colour in its band, then Space; returns what Orca said for the choice,
    up to what then says of it."""
    arrows = 0
    while focused(app) != (colour, HEADINGS[band]):
        if arrows == 12:
            raise CheckFailed("the arrows never reached %s in band %d" % (colour, band + 1))
        now = focused(app)
        key("Down")
        arrows += 1
        until(lambda: focused(app) != now, "the focus moving on from %s" % (now,))
    if arrows:
        # What Orca says of the arrows comes before the choice is made.
        orca.until_said(colour, says(colour))
    key("space")
    return orca.until_said("what follows the choice of %s" % colour, then)


def flat_review(orca, last):
    """The lines of the window as flat review reads them, from the focus upwards, up to the
    one that starts with last."""
    anything = bool
    key("KP_Subtract")
    lines = orca.until_said("the line flat review starts on", anything)
    for _ in range(20):
        if any(line.startswith(last) for line in lines):
            break
        key("KP_Home")
        lines += orca.until_said("the line above", anything)
    key("KP_Subtract")
    orca.until_said("flat review ending", anything)
    return lines


def main(program):
    scratch = os.environ["XDG_RUNTIME_DIR"]
    environment = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1",
                       QT_QPA_PLATFORM="xcb")
    tindaro = subprocess.Popen([program], env=environment)
    orca = None
    try:
        def program_on_the_bus():
            if tindaro.poll() is not None:
                raise CheckFailed("the program ended with %s" % tindaro.returncode)
            return find_app()

        app = until(program_on_the_bus, "the program on the accessibility bus")
        until(lambda: focused(app), "the focus on the first option")
        orca = Orca(scratch)
        # Orca says it is on once it has read the desktop, the program's window among it.
        orca.until_said("that it is on", bool)

        # A choice: the focus goes straight to the next band, and Orca says where it went.
        heard = choose(app, orca, 0, "Amarillo", says(HEADINGS[1]))
        print("choice of Amarillo:", heard)
        check(not any("Otra vez!" in s for s in heard),
              "the focus straight to band 2, not by Otra vez!: %s" % heard)
        choose(app, orca, 1, "Violeta", says(HEADINGS[2]))
        choose(app, orca, 2, "Rojo", says(HEADINGS[3]))
        # The reading is said as the focus lands on "Otra vez!", with no need to look for it.
        heard = choose(app, orca, 3, "Oro", lambda heard: says(READING[-1])(heard))
        print("the reading made:", heard)
        spoken = " ".join(heard)
        for result in READING:
            check(result in spoken, "%r said as the reading is made: %s" % (result, heard))
        check(spoken.count(READING[0]) == 1, "the reading said once: %s" % heard)
        check(says("Otra vez!")(heard), "the focus on Otra vez!: %s" % heard)

        # 4.7 kilo-ohms at 5 %: the limits with their unit, heard after the reading came.
        lines = flat_review(orca, "Maximo:")
        print("flat review:", lines)
        for limit in ("Maximo: 4.935 k ohmios", "Minimo: 4.465 k ohmios"):
            check(limit in lines, "flat review reads %r: %s" % (limit, lines))

        # 44 is no E12 value: the box is read with its title and its prompt.
        key("space")  # the focus is on "Otra vez!"
        until(lambda: enabled(app, "Amarillo", HEADINGS[0]), "band 1 on offer again")
        choose(app, orca, 0, "Amarillo", says(HEADINGS[1]))
        choose(app, orca, 1, "Amarillo", says(HEADINGS[2]))
        choose(app, orca, 2, "Rojo", says(HEADINGS[3]))
        heard = choose(app, orca, 3, "Oro",
                       lambda heard: says(BOX_TITLE)(heard) and says(BOX_PROMPT)(heard))
        print("the rejected value:", heard)
        # No window manager gives the box the keyboard here, as a desktop's does.
        subprocess.run(["xdotool", "search", "--sync", "--name", "^Error del usuario",
                        "windowfocus", "--sync"], check=True)
        orca.since_last()
        key("Return")
        # and none gives it back to the window: once the box is gone, since a window given
        # the keyboard while the box is still up hands it on to the box, and then to none.
        until(lambda: not box_windows(), "the box closed by Return")
        subprocess.run(["xdotool", "search", "--sync", "--onlyvisible", "--name", "^Tindaro$",
                        "windowfocus", "--sync"],
                       check=True)
        until(lambda: (focused(app) or ("", ""))[1] == HEADINGS[0], "the focus back in band 1")
        heard = orca.until_said("the window's name as it has the keyboard again",
                                says("Tindaro"))
        print("the box closed:", heard)
        # Given the window back, Orca 43 says "Tindaro frame." and at times not the focused
        # option after it: the next arrow, what the user presses next, shows where it is.
        key("Down")
        heard = orca.until_said("a band-1 option after an arrow", says(HEADINGS[0]))
        print("an arrow after:", heard)

        # The About dialog is said with its title and version as it opens.
        about_button = pyatspi.findDescendant(
            app, lambda node: node.getRole() == pyatspi.ROLE_PUSH_BUTTON and node.name == "?")
        check(about_button is not None, "a \"?\" button")
        about_button.queryAction().doAction(0)
        subprocess.run(["xdotool", "search", "--sync", "--onlyvisible", "--name",
                        "^Acerca de Tindaro$", "windowfocus", "--sync"], check=True)
        heard = orca.until_said("the About dialog's version", says(ABOUT[-1]))
        print("the About dialog:", heard)
        for part in ABOUT:
            check(says(part)(heard), "%r said as the About dialog opens: %s" % (part, heard))
    except CheckFailed:
        print("the box's windows at the failure:", box_windows(), file=sys.stderr)
        if orca is not None:
            print("Orca said, last:", orca.said()[-30:], file=sys.stderr)
            print("Orca printed:", orca.printed(), file=sys.stderr)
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
