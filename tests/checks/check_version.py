#!/usr/bin/env python3
"""The version is set once, in CMakeLists.txt's project(); every file that
states it by hand (the manual page, the Debian changelog, the AppStream
release list, the README's file names) must say the same.
    check_version.py SOURCE_DIR"""
import pathlib
import re
import sys

root = pathlib.Path(sys.argv[1])
version = re.search(r"project\(\S+ VERSION (\S+)", (root / "CMakeLists.txt").read_text()).group(1)
found = {
    "data/cvsaveeditor.1": re.search(r'^\.TH \S+ \S+ "[^"]*" "cvsaveeditor (\S+)"', (root / "data/cvsaveeditor.1").read_text(), re.M),
    "data/debian/changelog": re.match(r"cvsaveeditor \((\S+)\)", (root / "data/debian/changelog").read_text()),
    "data/org.example.CrimsonVaultSaveEditor.metainfo.xml.in": re.search(
        r'<release version="([^"]+)"', (root / "data/org.example.CrimsonVaultSaveEditor.metainfo.xml.in").read_text()),
}
wrong = [f"{name}: {m.group(1) if m else 'no version found'}" for name, m in found.items() if not m or m.group(1) != version]
for name in re.findall(r"cvsaveeditor-([0-9.]+)-(?:windows\.zip|setup\.exe)", (root / "README.md").read_text()):
    if name != version:
        wrong.append(f"README.md: {name}")
if wrong:
    print(f"the project's version is {version}, but:\n  " + "\n  ".join(wrong))
    sys.exit(1)
print(f"version {version} everywhere")
