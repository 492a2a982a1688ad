#!/usr/bin/env python3
"""Writes a 32 KiB LoROM cartridge image of our own for the emulator tests:
its header declares battery-backed SRAM of the given size, its reset
vector points at an idle loop (the SRAM stays what was loaded), or, with
--writes OFFSET, at a loop that keeps incrementing that SRAM byte (a game
that keeps changing its save, for autosave tests).
    snes_cartridge.py OUT SRAM-KIB [--writes OFFSET]"""
import struct
import sys


def main():
    out, sram_kib = sys.argv[1], int(sys.argv[2])
    writes = int(sys.argv[4], 0) if len(sys.argv) > 4 and sys.argv[3] == "--writes" else None
    rom = bytearray(32768)
    if writes is None:
        code = bytes([0x78, 0x18, 0xFB, 0x80, 0xFE])  # SEI; CLC; XCE; loop: BRA loop
    else:
        # SEI; CLC; XCE; loop: LDA $70:offset; INC A; STA $70:offset; BRA loop
        address = struct.pack("<H", writes)
        body = bytes([0xAF]) + address + bytes([0x70, 0x1A, 0x8F]) + address + bytes([0x70])
        code = bytes([0x78, 0x18, 0xFB]) + body + bytes([0x80, (-(len(body) + 2)) & 0xFF])
    rom[0:len(code)] = code
    rom[0x7F00] = 0x40  # RTI, where every other vector points
    header = 0x7FC0
    rom[header:header + 21] = b"CVSE PEER TEST".ljust(21, b" ")
    rom[header + 0x15] = 0x20  # LoROM
    rom[header + 0x16] = 0x02  # ROM, RAM and battery
    rom[header + 0x17] = 0x08  # 256 KiB class (the image is mirrored)
    rom[header + 0x18] = {16: 0x04, 32: 0x05}[sram_kib]
    rom[header + 0x19] = 0x01  # North America
    for vector in range(0x7FE4, 0x8000, 2):
        rom[vector:vector + 2] = struct.pack("<H", 0xFF00)  # the RTI at 0x7F00
    rom[0x7FFC:0x7FFE] = struct.pack("<H", 0x8000)  # reset: the code at the start
    rom[header + 0x1C:header + 0x20] = b"\xFF\xFF\x00\x00"
    checksum = sum(rom) & 0xFFFF
    rom[header + 0x1C:header + 0x20] = struct.pack("<HH", checksum ^ 0xFFFF, checksum)
    with open(out, "wb") as f:
        f.write(rom)


if __name__ == "__main__":
    main()
