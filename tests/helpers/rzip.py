#!/usr/bin/env python3
"""An independent reader and writer of the chunked zlib container emulator
front ends write saves in, written from its published layout and sharing no
code with the editor:

  header: b"#RZIPv", version 1, b"#"; chunk size (u32 LE); data size (u64 LE)
  chunks: compressed size (u32 LE), then one zlib stream of at most one chunk

  rzip.py encode IN OUT [CHUNK]   writes IN's bytes into the container
  rzip.py decode IN OUT           writes the data IN holds, checking it all
"""
import struct
import sys
import zlib

MAGIC = b"#RZIPv\x01#"


def encode(data, chunk=131072):
    out = [MAGIC, struct.pack("<IQ", chunk, len(data))]
    for at in range(0, len(data), chunk):
        packed = zlib.compress(data[at:at + chunk], 6)
        out += [struct.pack("<I", len(packed)), packed]
    return b"".join(out)


def decode(blob):
    if blob[:8] != MAGIC or len(blob) < 20:
        raise ValueError("not a version 1 container")
    chunk, total = struct.unpack_from("<IQ", blob, 8)
    at, data = 20, bytearray()
    while len(data) < total:
        (size,) = struct.unpack_from("<I", blob, at)
        at += 4
        stream = zlib.decompressobj()
        piece = stream.decompress(blob[at:at + size])
        if not stream.eof or stream.unused_data or size == 0 or len(piece) > chunk:
            raise ValueError("damaged chunk at %d" % at)
        data += piece
        at += size
    if len(data) != total or at != len(blob):
        raise ValueError("sizes do not match the header")
    return bytes(data), chunk


def main(args):
    with open(args[1], "rb") as f:
        blob = f.read()
    if args[0] == "encode":
        result = encode(blob, int(args[3]) if len(args) > 3 else 131072)
    else:
        result = decode(blob)[0]
    with open(args[2], "wb") as f:
        f.write(result)


if __name__ == "__main__":
    main(sys.argv[1:])
