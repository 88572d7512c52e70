#!/usr/bin/env python3
"""The other side of the codec tests: Python's own cbor2 and plistlib, on trees made here or sent from the tests.

Frames on stdin and stdout are a 4-byte big-endian length and that many bytes.
  generate CODEC COUNT SEED   writes COUNT trees made from SEED, each encoded by the peer
  check CODEC COUNT SEED      reads the tests' encodings of the same trees and compares them with the trees
  echo CODEC                  decodes each tree the tests send and encodes it again
"""

import datetime
import plistlib
import random
import struct
import sys

import cbor2

EPOCH_2001 = datetime.datetime(2001, 1, 1)


def read_frames(stream):
    while header := stream.read(4):
        (length,) = struct.unpack(">I", header)
        yield stream.read(length)


def write_frame(stream, data):
    stream.write(struct.pack(">I", len(data)))
    stream.write(data)


def make_text(rng):
    alphabet = ["a", "b", "z", "K", "0", " ", "_", "é", "ß", "水", "\U0001f422", "ж"]
    ascii_only = rng.random() < 0.6
    pool = alphabet[:7] if ascii_only else alphabet
    return "".join(rng.choice(pool) for _ in range(rng.choice([0, 1, 2, 3, 5, 12, 40, 70])))


def make_int(rng):
    bits = rng.choice([4, 8, 9, 16, 17, 31])
    return rng.randrange(-(1 << bits), 1 << bits) if bits < 31 else rng.randrange(-(1 << 31), 1 << 31)


def make_tree(rng, codec, depth=0):
    leaves = ["int", "text", "double", "bool"] + (["null"] if codec == "cbor" else ["bytes", "date"])
    kinds = leaves + (["list", "map"] * 2 if depth < 4 else [])
    kind = rng.choice(kinds)
    if kind == "int":
        return make_int(rng)
    if kind == "text":
        return make_text(rng)
    if kind == "double":
        return rng.choice([0.0, -0.5, 1e300, float("inf"), rng.uniform(-1e6, 1e6), rng.random() * 1e-300])
    if kind == "bool":
        return rng.random() < 0.5
    if kind == "null":
        return None
    if kind == "bytes":
        return bytes(rng.randrange(256) for _ in range(rng.choice([0, 1, 14, 15, 300])))
    if kind == "date":
        return EPOCH_2001 + datetime.timedelta(seconds=rng.randrange(-3_000_000_000, 3_000_000_000))
    if kind == "list":
        return [make_tree(rng, codec, depth + 1) for _ in range(rng.choice([0, 1, 3, 8, 16]))]
    return {make_text(rng): make_tree(rng, codec, depth + 1) for _ in range(rng.choice([0, 1, 4, 15, 20]))}


def normalised(value):
    """The tree as the tests mean it: the CBOR codec's ASCII texts arrive as byte strings, and the property-list
    codec writes negative integers in four bytes, which the format reads as unsigned."""
    if isinstance(value, dict):
        return {normalised(key): normalised(item) for key, item in value.items()}
    if isinstance(value, list):
        return [normalised(item) for item in value]
    if isinstance(value, int) and not isinstance(value, bool) and (1 << 31) <= value < (1 << 32):
        return value - (1 << 32)
    return value


def decode(codec, data):
    if codec == "cbor":
        return bytes_to_text(cbor2.loads(data))
    return normalised(plistlib.loads(data))


def bytes_to_text(value):
    if isinstance(value, bytes):
        return value.decode("ascii")
    if isinstance(value, dict):
        return {bytes_to_text(key): bytes_to_text(item) for key, item in value.items()}
    if isinstance(value, list):
        return [bytes_to_text(item) for item in value]
    return value


def encode(codec, value):
    if codec == "cbor":
        return cbor2.dumps(value)
    return plistlib.dumps(value, fmt=plistlib.FMT_BINARY, sort_keys=False)


def main(mode, codec, *numbers):
    out = sys.stdout.buffer
    if mode == "generate":
        count, seed = map(int, numbers)
        rng = random.Random(seed)
        for _ in range(count):
            write_frame(out, encode(codec, make_tree(rng, codec)))
    elif mode == "check":
        count, seed = map(int, numbers)
        rng = random.Random(seed)
        frames = list(read_frames(sys.stdin.buffer))
        if len(frames) != count:
            sys.exit(f"{len(frames)} trees came back of {count}")
        for number, data in enumerate(frames):
            tree = make_tree(rng, codec)
            if decode(codec, data) != tree:
                sys.exit(f"tree {number} came back as {decode(codec, data)!r}, not {tree!r}")
        print(count)
    elif mode == "echo":
        for data in read_frames(sys.stdin.buffer):
            write_frame(out, encode(codec, decode(codec, data)))
    out.flush()


if __name__ == "__main__":
    main(*sys.argv[1:])
