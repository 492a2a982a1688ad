#!/usr/bin/python3
"""Reads what a screen reader reads of the editor, over the accessibility bus
(AT-SPI), and checks a few controls' names.
   atspi_names.py APPLICATION-NAME"""
import sys
import time

import pyatspi

EXPECTED = {
    # role, accessible name or the name of the label it is labelled by
    ("text", "Title:"),
    ("text", "Galdors:"),
    ("page tab", "1 - SLOT1"),
    ("page tab", "General"),
    ("page tab", "VELA"),
    ("check box", "Saved"),
    ("slider", "Active characters"),
    ("page tab list", "Save slots"),
    ("page tab list", "Pages"),
}


def spoken(node):
    name = node.name
    if name:
        return name
    for relation in node.getRelationSet():
        if relation.getRelationType() == pyatspi.RELATION_LABELLED_BY:
            return relation.getTarget(0).name
    return ""


# Their rows and items are many and say nothing about the names checked here.
SKIPPED_INSIDE = {"list", "combo box", "menu bar", "menu", "table", "list box"}


def walk(node, found, depth=0):
    if node is None or depth > 30:
        return
    role = node.getRoleName()
    found.add((role, spoken(node)))
    if role in SKIPPED_INSIDE:
        return
    for i in range(node.childCount):
        walk(node.getChildAtIndex(i), found, depth + 1)


def described(node, role, name, depth=0):
    """The description of the first control with that role and name."""
    if node is None or depth > 40:
        return None
    if node.getRoleName() == role and spoken(node) == name:
        return node.description
    for i in range(node.childCount):
        found = described(node.getChildAtIndex(i), role, name, depth + 1)
        if found is not None:
            return found
    return None


def main():
    wanted = sys.argv[1]
    found, app = set(), None
    for _ in range(20):
        desktop = pyatspi.Registry.getDesktop(0)
        apps = [desktop.getChildAtIndex(i) for i in range(desktop.childCount)]
        app = next((a for a in apps if a is not None and a.name == wanted), None)
        if app is not None:
            found = set()
            walk(app, found)
            missing = EXPECTED - found
            # The roster slider speaks who travels, not its position.
            travellers = described(app, "slider", "Active characters") or ""
            if not missing and " character" in travellers and "VELA" in travellers:
                print("AT-SPI names:", ", ".join(sorted(n for _, n in EXPECTED)), "; Active characters:", travellers)
                return 0
        time.sleep(0.2)
    print("missing over AT-SPI:", sorted(EXPECTED - found) if app else "no application " + wanted, file=sys.stderr)
    return 1


if __name__ == "__main__":
    sys.exit(main())
