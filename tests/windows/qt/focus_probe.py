import os, subprocess, sys, time
import pyatspi
from atspi_common import HEADINGS, CheckFailed, find_app, until, pump

EVENTS = []
def on_focus(event):
    if event.detail1 == 1 and event.source is not None:
        try:
            EVENTS.append((event.source.name, event.source.getRoleName()))
        except Exception as e:
            EVENTS.append(("?", str(e)))

def settle():
    end = time.monotonic() + 1.5
    while time.monotonic() < end:
        pump(); time.sleep(0.05)

def node_of(app, name, desc=None):
    return pyatspi.findDescendant(app, lambda n: n.name == name and (desc is None or n.description == desc))

def click(node):
    e = node.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    subprocess.run(["xdotool", "mousemove", str(e.x + e.width // 2), str(e.y + e.height // 2), "click", "1"], check=True)

def main(program):
    env = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", QT_QPA_PLATFORM="xcb")
    wm = os.environ.get("WM")
    wmp = None
    if wm:
        wmp = subprocess.Popen(wm.split(), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        time.sleep(2)
    p = subprocess.Popen([program], env=env)
    try:
        app = until(find_app, "app")
        until(lambda: pyatspi.findDescendant(app, lambda n: n.getState().contains(pyatspi.STATE_FOCUSED)), "focus")
        pyatspi.Registry.registerEventListener(on_focus, "object:state-changed:focused")
        settle(); EVENTS.clear()
        mode = os.environ.get("PROBE", "click")
        for band, colour in ((0, "Gris"), (1, "Negro"), (2, "Rojo")):
            click(node_of(app, colour, HEADINGS[band])); settle()
            print("click", colour, EVENTS); EVENTS.clear()
        if mode == "keys":
            # focus is on oro? use space on focused
            subprocess.run(["xdotool", "key", "space"]); 
        else:
            click(node_of(app, "Oro", HEADINGS[3]))
        settle(); print("box opens", EVENTS); EVENTS.clear()
        if not wm:
            subprocess.run(["xdotool", "search", "--sync", "--name", "^Error del usuario", "windowfocus", "--sync"], check=True)
        settle(); print("box focused", EVENTS); EVENTS.clear()
        how = os.environ.get("CLOSE", "Return")
        if how == "Return":
            subprocess.run(["xdotool", "key", "Return"])
        else:
            box = pyatspi.findDescendant(pyatspi.Registry.getDesktop(0), lambda n: n.name == "OK" and n.getRole() == pyatspi.ROLE_PUSH_BUTTON)
            click(box)
        settle(); print("box closed by", how, EVENTS); EVENTS.clear()
        if not wm:
            subprocess.run(["xdotool", "search", "--sync", "--onlyvisible", "--name", "^Tindaro$", "windowfocus", "--sync"], check=True)
        settle(); print("window focused", EVENTS); EVENTS.clear()
        if os.environ.get("ALTTAB"):
            about = pyatspi.findDescendant(app, lambda n: n.getRole() == pyatspi.ROLE_PUSH_BUTTON and n.name == "?")
            about.queryAction().doAction(0)
            settle()
            name = lambda: subprocess.run(["xdotool", "getactivewindow", "getwindowname"], capture_output=True, text=True).stdout.strip()
            print("active after About:", name())
            subprocess.run(["xdotool", "key", "alt+Tab"]); settle()
            print("active after alt+Tab:", name())
            subprocess.run(["xdotool", "key", "alt+Tab"]); settle()
            print("active after 2nd alt+Tab:", name())
            # list windows the WM sees
            print(subprocess.run(["xprop", "-root", "_NET_CLIENT_LIST"], capture_output=True, text=True).stdout.strip())
    finally:
        p.terminate(); p.wait(10)
        if wmp: wmp.terminate()

main(sys.argv[1])
