#!/usr/bin/env python3
"""Every include points to the file's own folder or to a folder below it:
files < model < ui/rules < ui/art < ui/widgets < ui/desktop < ui/dialogs <
ui/mainwindow < app. Inside a folder, each source file belongs to the
header of its name (a class in one pair of files), and no two such pairs
include each other, directly or round a longer loop. Prints each include
that points up, each source without its header and each loop, and fails."""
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
# Inside each folder: X.cpp beside X.h (main.cpp and the per-system files
# of a header, X_posix.cpp, excepted) and no loop between the pairs.
for folder in ORDER:
    sources = [p for p in sorted((root / folder).glob("*")) if p.suffix in (".h", ".cpp")]
    units = {}
    for source in sources:
        unit = source.stem.split("_")[0]
        if source.suffix == ".cpp" and source.stem != "main" and not (source.with_name(unit + ".h")).exists():
            bad.append(f"{source.relative_to(root)}: no header {unit}.h beside it")
        targets = units.setdefault(unit, set())
        for line in source.read_text().splitlines():
            match = re.match(r'\s*#include "' + re.escape(folder) + r'/([^"/]+)\.h"', line)
            if match and match.group(1) != unit:
                targets.add(match.group(1))

    def loop_from(start, unit, path):
        for target in sorted(units.get(unit, ())):
            if target == start:
                return path + [target]
            if target not in path:
                found = loop_from(start, target, path + [target])
                if found:
                    return found
        return None

    for unit in sorted(units):
        found = loop_from(unit, unit, [unit])
        if found and min(found) == unit:
            bad.append(f"{folder}: include loop " + " -> ".join(found))
print("\n".join(bad) if bad else "every include points down, no loops")
sys.exit(1 if bad else 0)
