#!/usr/bin/env python3
"""Every tracked path can be checked out on Windows: no character Windows
refuses in a name (< > : " | ? * \\ and control characters), no name that
ends in a dot or a blank, no device name (CON, PRN, AUX, NUL, COM1-9,
LPT1-9, with any extension) and no two paths that differ only in case.
Prints each offender and fails.
    windows_names.py SOURCE_DIR"""
import re
import subprocess
import sys

root = sys.argv[1]
paths = subprocess.run(["git", "-C", root, "ls-files", "-z"], check=True, capture_output=True,
                       text=True).stdout.split("\0")
DEVICES = re.compile(r"^(CON|PRN|AUX|NUL|COM[1-9]|LPT[1-9])(\..*)?$", re.I)
bad = []
seen = {}
for path in filter(None, paths):
    for name in path.split("/"):
        if re.search(r'[<>:"|?*\\\x00-\x1f]', name):
            bad.append(f"{path}: '{name}' holds a character Windows refuses in a name")
        elif name.endswith((".", " ")):
            bad.append(f"{path}: '{name}' ends in a dot or a blank, which Windows drops")
        elif DEVICES.match(name):
            bad.append(f"{path}: '{name}' is a device name on Windows")
    other = seen.setdefault(path.lower(), path)
    if other != path:
        bad.append(f"{path}: differs from {other} only in case")
if bad:
    print("\n".join(bad))
    sys.exit(1)
print(f"{len([p for p in paths if p])} tracked paths, every one fit for a Windows checkout")
