#!/usr/bin/env python3
"""Whether Explorer shows a program with the picture of an .ico: each image
of the icon is in the program's resources, byte for byte (a program's icon
resources hold the .ico's images as they are).
  shows_icon.py ICON PROGRAM..."""
import struct
import sys

icon = open(sys.argv[1], "rb").read()
_, _, count = struct.unpack_from("<HHH", icon, 0)
images = []
for entry in range(count):
    size, offset = struct.unpack_from("<II", icon, 6 + 16 * entry + 8)
    images.append(icon[offset:offset + size])
failed = False
for program in sys.argv[2:]:
    data = open(program, "rb").read()
    missing = [i for i, image in enumerate(images) if image not in data]
    if missing:
        print(f"{program} lacks {len(missing)} of the icon's {count} images")
        failed = True
sys.exit(1 if failed else 0)
