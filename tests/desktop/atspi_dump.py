"""What a screen reader gets of the running game over AT-SPI.

Waits for the application KELVO_APP (default "Kelvo") on the accessibility
bus, prints its tree (role, name, description), and checks that the board
is named and describes itself, that every menu item has a name, that a hint
is announced (a label's name changes to its sentence), and that the keyboard cursor's cell
joins the board's description. Exits 1 on the first check that fails.
"""
import os
import sys
import time

import pyatspi
from gi.repository import GLib

RIGHT = 0xFF53  # the X keysym of the Right arrow


def wait_for(what, timeout=20.0):
    end = time.time() + timeout
    while time.time() < end:
        found = what()
        if found:
            return found
        time.sleep(0.2)
    return None


def application(name):
    desktop = pyatspi.Registry.getDesktop(0)
    for i in range(desktop.childCount):
        app = desktop.getChildAtIndex(i)
        if app is not None and app.name == name:
            return app
    return None


def nodes(node, depth=0):
    yield node, depth
    if depth < 14:
        for i in range(node.childCount):
            child = node.getChildAtIndex(i)
            if child is not None:
                yield from nodes(child, depth + 1)


def dump(app):
    for node, depth in nodes(app):
        print("  " * depth + f"[{node.getRoleName()}] {node.name!r}"
              + (f" - {node.description!r}" if node.description else ""))


def event_after(kind, start, test, timeout=15.0):
    """The first event of `kind` that passes `test` after `start()` ran."""
    seen = []

    def heard(event):
        if not seen and test(event):
            seen.append(event)
            pyatspi.Registry.stop()

    def begin():
        start()
        return False

    pyatspi.Registry.registerEventListener(heard, kind)
    GLib.timeout_add(200, begin)
    GLib.timeout_add(int(timeout * 1000), lambda: pyatspi.Registry.stop() or False)
    pyatspi.Registry.start()
    pyatspi.Registry.deregisterEventListener(heard, kind)
    return seen[0] if seen else None


def first(app, test):
    return next((node for node, _ in nodes(app) if test(node)), None)


def fail(text):
    print("atspi: " + text, file=sys.stderr)
    sys.exit(1)


def main():
    app = wait_for(lambda: application(os.environ.get("KELVO_APP", "Kelvo")))
    if app is None:
        fail("the game did not appear on the accessibility bus within 20 s")
    board = wait_for(lambda: first(app, lambda n: n.name == "Puzzle board"))
    dump(app)
    if board is None:
        fail('no node is named "Puzzle board"')
    expected = "6 by 6 board, play mode, solution known, 0 lines drawn"
    if board.description != expected:
        fail(f"the board describes itself as {board.description!r}, not {expected!r}")
    unnamed = [n for n, _ in nodes(app)
               if n.getRole() == pyatspi.ROLE_MENU_ITEM and not n.name.strip()]
    if unnamed:
        fail(f"{len(unnamed)} menu items have no name")

    hint = first(app, lambda n: n.getRole() == pyatspi.ROLE_MENU_ITEM and n.name == "Hint")
    if hint is None:
        fail('no menu item "Hint"')
    # A screen reader speaks a label whose name changes to a sentence, as
    # the hint's does (the panel it sits on need not be in the tree).
    said = event_after("object:property-change:accessible-name", lambda: hint.queryAction().doAction(0),
                       lambda e: e.source.getRole() == pyatspi.ROLE_LABEL and len(e.source.name) > 30)
    if said is None:
        fail("Hint announced nothing: no label took the hint's sentence as its name")
    print(f"announced: {said.source.name!r}")

    board.queryComponent().grabFocus()
    time.sleep(0.3)
    event_after("object:property-change:accessible-description",
                lambda: pyatspi.Registry.generateKeyboardEvent(RIGHT, None, pyatspi.KEY_SYM),
                lambda e: "cursor at row" in e.source.description, 10)
    described = board.description
    if "cursor at row 1, column 1" not in described:
        fail(f"the cursor's cell is not in the description after an arrow key: {described!r}")
    print(f"after Right: {described!r}")


if __name__ == "__main__":
    main()
