#!/usr/bin/python3
"""What a screen reader sees of the running planner, through AT-SPI.

    atspi_probe.py PID check            every page: names and roles
    atspi_probe.py PID focused          the name of the control with the keyboard
    atspi_probe.py PID press NAME       a page tab or button's first action
    atspi_probe.py PID grab NAME        gives NAME the keyboard

The planner runs in English. A check prints each page's controls and every
fault it finds, and exits 1 when it found one.
"""
import sys

import pyatspi

# The controls a user works with: each must have a name.
NAMED_ROLES = {
    "push button", "check box", "radio button", "text", "spin button", "combo box", "table", "list",
    "link", "page tab", "frame", "toggle button", "password text", "entry",
}
# Lists and tables: their rows and cells are their own, not the window's.
LEAF_ROLES = {"table", "list", "tree", "tree table", "scroll bar"}

# The page tabs and, on each, controls that must be there with this role.
PAGES = [
    # Qt names a drop-down list by its entry on Linux; its caption is its label.
    ("Entries", [("Tolvik", "frame"), ("tolvik@x.test", "link"), ("today", "combo box"), ("Entries ", "label"),
                 ("Date of entries", "spin button"), ("List of entries", "table"), ("Stay on top", "check box")]),
    ("Add new entry", [("Date", "spin button"), ("Favorite date", "check box"), ("Time, hour", "spin button"),
                       ("Time, min", "spin button"), ("Show Message", "text"), ("Launch File", "text"),
                       ("Save", "push button")]),
    ("Options", [("Язык / Language", "panel"), ("Русский", "radio button"), ("English", "radio button"),
                 ("Save", "push button")]),
    ("Reminder", [("Reminder text", "text"), ("[download from example.org]", "link")]),
    ("Notes", [("Notes text", "text"), ("Save", "push button")]),
    ("Phones", [("Read", "push button"), ("List of phones", "table"), ("Name", "text"), ("Home phone", "text"),
                ("Work phone", "text"), ("Mobile phone", "text"), ("address", "text"), ("Add", "push button")]),
    ("History", [("Version history", "list")]),
]


def application(pid):
    desktop = pyatspi.Registry.getDesktop(0)
    for app in desktop:
        if app is not None and app.get_process_id() == pid:
            return app
    sys.exit("no application of process %d on the accessibility bus" % pid)


def walk(node, showing_only=True):
    """Every node below `node` that is on screen, lists' items left out."""
    for child in node:
        if child is None:
            continue
        states = child.getState()
        if showing_only and not states.contains(pyatspi.STATE_SHOWING):
            continue
        yield child
        if child.getRoleName() not in LEAF_ROLES:
            yield from walk(child, showing_only)


def find(app, name, role=None):
    for node in walk(app, showing_only=False):
        if node.name.strip() == name and (role is None or node.getRoleName() == role):
            return node
    sys.exit("no control named %r" % name)


def check(app):
    faults = []
    for tab, expected in PAGES:
        find(app, tab, "page tab").queryAction().doAction(0)
        seen = set()
        print("--- page %s" % tab)
        for node in walk(app):
            role, name = node.getRoleName(), node.name
            print("  %-14s %r" % (role, name))
            seen.add((name.strip(), role))
            seen.add((name, role))
            if role in NAMED_ROLES and not name:
                faults.append("page %s: a %s without a name" % (tab, role))
        for name, role in expected:
            if (name, role) not in seen:
                roles = sorted(r for n, r in seen if n == name)
                faults.append("page %s: no %s %r (seen as: %s)" % (tab, role, name, ", ".join(roles) or "none"))
    for fault in faults:
        print("FAULT: " + fault)
    return 1 if faults else 0


def focused(app):
    for node in walk(app):
        if node.getState().contains(pyatspi.STATE_FOCUSED):
            return node.name.strip()
    return ""


def main():
    pid, command = int(sys.argv[1]), sys.argv[2]
    app = application(pid)
    if command == "check":
        return check(app)
    if command == "focused":
        print(focused(app))
        return 0
    if command == "press":
        find(app, sys.argv[3]).queryAction().doAction(0)
        return 0
    if command == "grab":
        return 0 if find(app, sys.argv[3]).queryComponent().grabFocus() else 1
    sys.exit("unknown command " + command)


if __name__ == "__main__":
    sys.exit(main())
