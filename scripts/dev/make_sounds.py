#!/usr/bin/env python3
"""Writes the game's own short wave sounds for every audio entry of the resource catalog.

Each is 8 kHz, 8-bit mono: a soft tone whose pitch comes from the name, a noise tap for
footsteps. Existing files are left alone unless --force is given."""
import math
import random
import struct
import sys
import zlib
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2] / "resources"
RATE = 8000


def wave(samples):
    data = bytes(samples)
    fmt = struct.pack("<HHIIHH", 1, 1, RATE, RATE, 1, 8)
    body = b"WAVE" + b"fmt " + struct.pack("<I", len(fmt)) + fmt
    body += b"data" + struct.pack("<I", len(data)) + data
    if len(data) % 2:
        body += b"\0"
    return b"RIFF" + struct.pack("<I", len(body)) + body


def tone(name, seconds):
    pitch = 220 + zlib.crc32(name.encode()) % 660
    count = int(RATE * seconds)
    out = []
    for i in range(count):
        fade = min(1.0, i / 200, (count - i) / 400)
        out.append(128 + int(40 * fade * math.sin(2 * math.pi * pitch * i / RATE)))
    return out


def tap(name, seconds):
    rng = random.Random(name)
    count = int(RATE * seconds)
    return [128 + int(50 * (1 - i / count) ** 3 * rng.uniform(-1, 1)) for i in range(count)]


def main():
    force = "--force" in sys.argv
    for line in (ROOT / "catalog" / "resources.tsv").read_text().splitlines():
        fields = line.split("\t")
        if len(fields) < 3 or fields[2] != "audio":
            continue
        folder, name = fields[0], fields[1]
        target = ROOT / folder / (name + ".wav")
        if target.exists() and not force:
            continue
        if "Footstep" in name:
            samples = tap(name, 0.15)
        elif folder == "Players":
            samples = tone(name, 1.0)
        else:
            samples = tone(name, 0.3)
        target.parent.mkdir(parents=True, exist_ok=True)
        target.write_bytes(wave(samples))


if __name__ == "__main__":
    main()
