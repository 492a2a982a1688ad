#!/usr/bin/env python3
"""Every include points to the file's own folder or to a folder below it:
files < model < ui/rules < ui/art < ui/widgets < ui/desktop < ui/dialogs <
ui/mainwindow < app. Prints each include that points up and fails."""
import pathlib
import re
import sys

ORDER = ["files", "model", "ui/rules", "ui/art", "ui/widgets", "ui/desktop", "ui/dialogs", "ui/mainwindow", "app"]
root = pathlib.Path(sys.argv[1])


def layer(path):
    for index, folder in reversed(list(enumerate(ORDER))):
        if path == folder or path.startswith(folder + "/"):
            return index
    return None


bad = []
for folder in ORDER:
    for source in sorted((root / folder).glob("*")):
        if source.suffix not in (".h", ".cpp"):
            continue
        own = layer(str(source.relative_to(root)))
        for number, line in enumerate(source.read_text().splitlines(), 1):
            match = re.match(r'\s*#include "([^"]+)"', line)
            if not match or match.group(1).startswith("ui_"):
                continue
            target = layer(match.group(1))
            if target is None:
                bad.append(f"{source.relative_to(root)}:{number}: {match.group(1)} is not under a known folder")
            elif target > own:
                bad.append(f"{source.relative_to(root)}:{number}: includes {match.group(1)}, a layer above it")
print("\n".join(bad) if bad else "every include points down")
sys.exit(1 if bad else 0)
