#!/usr/bin/python3
"""Listens over AT-SPI for a page tab's name change while the caller acts (a
slot's title stored by leaving the field), and checks that a screen reader
is told the new name.
   atspi_name_change.py EXPECTED-TAB-NAME SECONDS
Prints "listening" once the listener is in place; exits 0 when a page tab
announced EXPECTED-TAB-NAME within SECONDS."""
import sys

import pyatspi
from gi.repository import GLib

expected, seconds = sys.argv[1], float(sys.argv[2])
heard = []


def record(event):
    try:
        if event.source.getRoleName() == "page tab":
            heard.append(event.source.name)
            if event.source.name == expected:
                loop.quit()
    except Exception:  # a source already gone
        pass


loop = GLib.MainLoop()
pyatspi.Registry.registerEventListener(record, "object:property-change:accessible-name")
GLib.timeout_add(300, lambda: print("listening", flush=True) and False)
GLib.timeout_add(int(seconds * 1000), loop.quit)
loop.run()
if expected not in heard:
    print(f"no name change to {expected!r} heard from a page tab (heard: {heard})", file=sys.stderr)
    sys.exit(1)
sys.exit(0)
