#!/usr/bin/python3
"""Drives the real program through AT-SPI, as a screen reader would.

Run by atspi_check.sh inside Xvfb, a D-Bus session and the accessibility bus. It starts
the program, reads the options' names and descriptions, selects options with their press
action and checks that the band handlers ran, reads the results, presses "Salir" behind
the rejected-value message box (which must change nothing), closes the box with its OK
button and finally leaves with "Salir", which must end the process cleanly. Every wait is for a state to appear, with a generous deadline only so a
broken build fails instead of hanging.
"""

import os
import subprocess
import sys
import time

import pyatspi

from atspi_common import DEADLINE, HEADINGS, CheckFailed, check, find_app, pump, until
BANDS = [
    ["Cafe", "Rojo", "Naranja", "Amarillo", "Verde", "Azul", "Violeta", "Gris", "Blanco"],
    ["Negro", "Cafe", "Rojo", "Naranja", "Amarillo", "Verde", "Azul", "Violeta", "Gris",
     "Blanco"],
    ["Negro", "Cafe", "Rojo", "Naranja", "Amarillo", "Verde", "Azul", "Oro"],
    ["Oro", "Plata"],
]
RESULTS = {
    "Labeld": "Lectura directa en ohmios",
    "ko": "Multiplo requerido en kiloohmios",
    "mo": "Multiplo requerido en megaohmios",
    "tol": "Tolerancia en por ciento",
    "max": "Maximo del rango de valores",
    "min": "Minimo del rango de valores",
}

# Every control that took the focus, by its name and description, as a screen reader hears
# the object:state-changed:focused events: filled while until() waits, which runs the
# event loop that delivers them.
FOCUS_TAKEN = []


def on_focus(event):
    if event.detail1 == 1 and event.source is not None:
        FOCUS_TAKEN.append((event.source.name, event.source.description))


def nodes(root):
    yield root
    for child in root:
        if child is not None:
            yield from nodes(child)


class Window:
    def __init__(self, app):
        self.app = app

    def option(self, band, caption):
        for node in nodes(self.app):
            if (node.getRole() == pyatspi.ROLE_RADIO_BUTTON and node.name == caption
                    and node.description == HEADINGS[band]):
                return node
        raise KeyError((band, caption))

    def options(self):
        return [(n.description, n.name) for n in nodes(self.app)
                if n.getRole() == pyatspi.ROLE_RADIO_BUTTON]

    def button(self, caption):
        for node in nodes(self.app):
            if node.getRole() == pyatspi.ROLE_PUSH_BUTTON and node.name == caption:
                return node
        raise KeyError(caption)

    def results(self):
        found = {}
        for node in nodes(self.app):
            if node.getRole() == pyatspi.ROLE_LABEL and node.description in RESULTS.values():
                found[node.description] = node.name
        return found

    def result(self, name):
        return self.results().get(RESULTS[name])

    def dialog(self):
        for node in nodes(self.app):
            if node.getRole() == pyatspi.ROLE_DIALOG:
                return node
        return None

    def alert(self):
        for node in nodes(self.app):
            if node.getRole() == pyatspi.ROLE_ALERT:
                return node
        return None


def has(node, state):
    return node.getState().contains(state)


def offered(node):
    # Hidden options keep their Enabled, as in the model; the user can click only the
    # ones that are shown as well.
    return has(node, pyatspi.STATE_ENABLED) and has(node, pyatspi.STATE_VISIBLE)


def click(node):
    """A left click of the X server's own mouse in the middle of the node."""
    extents = node.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    subprocess.run(["xdotool", "mousemove", str(extents.x + extents.width // 2),
                    str(extents.y + extents.height // 2), "click", "1"], check=True)


def act(node, name):
    action = node.queryAction()
    names = [action.getName(i) for i in range(action.nActions)]
    if name not in names:
        raise CheckFailed(f"{node.name}: no {name} action in {names}")
    action.doAction(names.index(name))


def start(program, env):
    """Starts the program and waits for it on the accessibility bus. A fresh X server now
    and then refuses the very first client on a loaded machine ("could not connect to
    display"); a program that ends before it shows up is started again, twice at most, so
    that only a program that cannot start fails the check."""
    for attempt in range(3):
        process = subprocess.Popen([program], env=env)
        app = until(lambda: find_app() or process.poll() is not None,
                    "the program on the accessibility bus")
        if app is not True:
            return process, app
        print(f"note: the program ended with code {process.returncode} before it showed on "
              "the bus; starting it again")
    raise CheckFailed("the program never stayed up long enough to show on the bus")


def main(program):
    env = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1")
    env.pop("QT_QPA_PLATFORM", None)
    # The platform the script was asked for (wayland), else Qt's own choice for the display.
    if os.environ.get("TINDARO_QPA_PLATFORM"):
        env["QT_QPA_PLATFORM"] = os.environ["TINDARO_QPA_PLATFORM"]
    process, app = start(program, env)
    try:
        run(Window(app), process)
        code = process.wait(timeout=DEADLINE)
        check(code == 0, f"the program ended with code 0 once both windows were closed (got {code})")
    finally:
        if process.poll() is None:
            process.kill()
            process.wait()


def run(window, process):
    until(lambda: len(window.options()) == 29, "the 29 options")
    frames = [n.name for n in window.app if n is not None and n.getRole() == pyatspi.ROLE_FRAME]
    check(frames == ["Tindaro"], f"Form1 is a window named by its title (got {frames})")
    expected = [(HEADINGS[band], caption) for band in range(4) for caption in BANDS[band]]
    check(sorted(window.options()) == sorted(expected),
          "each option is named by its caption and described by its band's heading")

    rojo1 = window.option(0, "Rojo")
    negro2 = window.option(1, "Negro")
    check(offered(rojo1) and not offered(negro2),
          "band 1 is offered at the start, band 2 is not")

    # A Wayland compositor, not the program, decides which window is active, and a headless
    # Weston activates none: the focus is looked at on X only.
    if os.environ.get("TINDARO_QPA_PLATFORM") != "wayland":
        act(rojo1, "SetFocus")
        until(lambda: has(rojo1, pyatspi.STATE_FOCUSED), "the focus on rojo1")
        check(not has(rojo1, pyatspi.STATE_CHECKED) and not offered(negro2),
              "focusing an option selects nothing")

    # The typical reading: yellow, violet, red, gold. Pressed where the focus is not, so the
    # focus follows the reading from rojo1: once per choice, to the next band's first
    # option in tab order, then to "Otra vez!", never through a neighbour.
    following_focus = os.environ.get("TINDARO_QPA_PLATFORM") != "wayland"
    if following_focus:
        pyatspi.Registry.registerEventListener(on_focus, "object:state-changed:focused")
        pump()
        FOCUS_TAKEN.clear()
    for band, caption in ((0, "Amarillo"), (1, "Violeta"), (2, "Rojo")):
        node = window.option(band, caption)
        act(node, "Press")
        until(lambda: has(node, pyatspi.STATE_CHECKED) and not has(node, pyatspi.STATE_ENABLED),
              f"{caption} of band {band + 1} chosen")
        if band < 3:
            first = window.option(band + 1, BANDS[band + 1][0])
            until(lambda: offered(first), f"band {band + 2} offered")
    check(not has(window.option(0, "Amarillo"), pyatspi.STATE_CHECKED),
          "only the latest choice carries the mark")
    act(window.option(3, "Oro"), "Press")
    until(lambda: window.result("Labeld") == "4700", "the direct reading 4700")
    check(window.results() == {
        RESULTS["Labeld"]: "4700", RESULTS["ko"]: "4.7", RESULTS["mo"]: "",
        RESULTS["tol"]: "5", RESULTS["max"]: "4.935", RESULTS["min"]: "4.465"},
        "each result is named by the figure it shows")
    if following_focus:
        # "Otra vez!" describes the reading as it takes the focus: 4.7 kilo-ohms at 5 %.
        reading = ("Lectura directa: 4700 ohmios. Multiplo requerido: 4.7 k ohmios. "
                   "Tolerancia: 5 %. Maximo: 4.935 k ohmios. Minimo: 4.465 k ohmios")
        path = [("Blanco", HEADINGS[1]), ("Naranja", HEADINGS[2]), ("Oro", HEADINGS[3]),
                ("Otra vez!", reading)]
        until(lambda: len(FOCUS_TAKEN) >= len(path), "a focus event for each choice")
        time.sleep(0.3)
        pump()
        pyatspi.Registry.deregisterEventListener(on_focus, "object:state-changed:focused")
        check(FOCUS_TAKEN == path,
              f"each choice moves the focus once, to where the reading goes on (got {FOCUS_TAKEN})")

    # Otra vez!, then the re-selection of the option that kept its mark.
    act(window.button("Otra vez!"), "Press")
    until(lambda: window.result("Labeld") == "", "the panel cleared")
    act(window.option(0, "Cafe"), "Press")
    act(window.button("Otra vez!"), "Press")
    cafe1 = window.option(0, "Cafe")
    until(lambda: offered(cafe1) and has(cafe1, pyatspi.STATE_CHECKED),
          "cafe1 offered again, still marked")
    act(cafe1, "Press")
    until(lambda: offered(window.option(1, "Negro")),
          "pressing the marked cafe1 again runs its handler")

    # A rejected value: brown, black is 10, in E12; go back and read grey, black, red. On X
    # with the mouse, as a hand clicks: each click moves the focus once, straight to the next
    # band, the box takes it, and closing the box with Return gives it straight to band 1.
    act(window.button("Otra vez!"), "Press")
    if following_focus:
        pyatspi.Registry.registerEventListener(on_focus, "object:state-changed:focused")
        pump()
        FOCUS_TAKEN.clear()
    for band, caption in ((0, "Gris"), (1, "Negro"), (2, "Rojo"), (3, "Oro")):
        node = window.option(band, caption)
        until(lambda: offered(node), f"{caption} of band {band + 1} offered")
        if following_focus:
            click(node)
            if band < 3:
                until(lambda: has(node, pyatspi.STATE_CHECKED), f"{caption} clicked")
        else:
            act(node, "Press")
    alert = until(window.alert, "the message box")
    texts = [n.name for n in nodes(alert) if n.getRole() == pyatspi.ROLE_LABEL and n.name]
    buttons = [n.name for n in nodes(alert) if n.getRole() == pyatspi.ROLE_PUSH_BUTTON]
    check(alert.name == "Error del usuario (ya que el programador es muy bueno...)",
          "the box's title")
    check(texts == ["Valor de resistencia no comercial intentelo de nuevo."], "the box's text")
    check(buttons == ["OK"], "one OK button")
    check(window.result("Labeld") == "8000", "the results stand behind the box")
    # A screen reader's press reaches a button behind a modal box; Salir must not run then.
    act(window.button("Salir"), "Press")
    time.sleep(0.5)  # a pressed push button clicks after its 100 ms animation
    check(process.poll() is None, "Salir pressed behind the box: the program still runs")
    check(window.alert() is not None and window.result("Labeld") == "8000",
          "Salir pressed behind the box: the box and the results behind it stay")
    check(sum(1 for n in nodes(window.app) if n.getRole() == pyatspi.ROLE_ALERT) == 1,
          "Salir pressed behind the box: still one box")
    if following_focus:
        # No window manager gives the box the keyboard here, nor the window back after it.
        subprocess.run(["xdotool", "search", "--sync", "--name", "^Error del usuario",
                        "windowfocus", "--sync"], check=True)
        subprocess.run(["xdotool", "key", "Return"], check=True)
        until(lambda: window.alert() is None, "the box closed by Return")
        subprocess.run(["xdotool", "search", "--sync", "--onlyvisible", "--name", "^Tindaro$",
                        "windowfocus", "--sync"], check=True)
        path = [("Blanco", HEADINGS[1]), ("Naranja", HEADINGS[2]), ("Oro", HEADINGS[3]),
                ("OK", ""), ("Violeta", HEADINGS[0])]
        until(lambda: len(FOCUS_TAKEN) >= len(path), "a focus event for each click and the box")
        time.sleep(0.3)
        pump()
        pyatspi.Registry.deregisterEventListener(on_focus, "object:state-changed:focused")
        check(FOCUS_TAKEN == path, "each click, the box and Return move the focus once, "
              f"to where the reading goes on (got {FOCUS_TAKEN})")
    else:
        act([n for n in nodes(alert) if n.getRole() == pyatspi.ROLE_PUSH_BUTTON][0], "Press")
    until(lambda: window.alert() is None and window.result("Labeld") == "",
          "the box closed and the panel cleared")
    until(lambda: offered(window.option(0, "Cafe")), "band 1 offered again")

    # The About dialog, beside the main window: read it, leave the main window with Salir,
    # and the program goes on until the dialog is closed too.
    act(window.button("?"), "Press")
    dialog = until(window.dialog, "the About dialog")
    check(dialog.name == "Acerca de Tindaro", "the dialog's title")
    labels = [n.name for n in nodes(dialog) if n.getRole() == pyatspi.ROLE_LABEL and n.name]
    check(labels[:2] == ["Tindaro.", "Versión 1.0.0"], "the dialog's title and version")
    dialog_buttons = [n.name for n in nodes(dialog) if n.getRole() == pyatspi.ROLE_PUSH_BUTTON]
    check(dialog_buttons == ["Aceptar", "Información..."],
          "its buttons, the access key's & not read aloud")
    act(window.button("Salir"), "Press")
    until(lambda: not any(n.getRole() == pyatspi.ROLE_RADIO_BUTTON for n in nodes(window.app)),
          "the main window gone")
    check(process.poll() is None, "the program still runs while the dialog is open")
    act([n for n in nodes(dialog) if n.name == "Aceptar"][0], "Press")
    print("AT-SPI check passed")


if __name__ == "__main__":
    try:
        main(sys.argv[1])
    except CheckFailed as failure:
        print("FAILED:", failure)
        sys.exit(1)
