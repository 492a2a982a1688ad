#!/usr/bin/python3
"""Listens over AT-SPI to the focus events a screen reader receives while keys
are pressed in the editor, and checks that they can be trusted: no focus or
selection event from a control on a hidden page (the owned items list), and
each key's focus events name one object.
   atspi_focus.py APPLICATION-NAME KEY [KEY...]   (xdotool key names)"""
import subprocess
import sys
import time

import pyatspi
from gi.repository import GLib

events = []


def record(event):
    try:
        source = event.source
        events.append((event.type, source.getRoleName(), source.name, event.detail1,
                       source.parent.name if source.parent else ""))
    except Exception:  # a source already gone
        pass


def pump(seconds):
    loop = GLib.MainLoop()
    GLib.timeout_add(int(seconds * 1000), loop.quit)
    loop.run()


def main():
    keys = sys.argv[2:]
    pyatspi.Registry.registerEventListener(record, "object:state-changed:focused", "object:selection-changed",
                                           "object:active-descendant-changed")
    pump(0.5)
    failures = []
    for key in keys:
        events.clear()
        subprocess.run(["xdotool", "key", "--delay", "30", key], check=True)
        pump(0.8)
        hidden = [e for e in events if e[4] == "Owned items" or e[2] == "Owned items"]
        if hidden:
            failures.append(f"{key}: events from the owned items list on a hidden page: {hidden}")
        focused = {(e[1], e[2]) for e in events if e[0] == "object:state-changed:focused" and e[3] == 1}
        if len(focused) > 1:
            failures.append(f"{key}: more than one object focused: {sorted(focused)}")
        print(key, "->", sorted(focused))
    if failures:
        print("\n".join(failures), file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
