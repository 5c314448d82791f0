#!/usr/bin/env python3
"""Writes the testing presets bundle that the debug panel loads from the local tree.

  content/testingpresets/v1/iOS/testing-presets/testingpreset.bundle  the bundle: one
      data asset per preset under "Assets/TestingPresets/<serial>.asset"
  content/testingpresets/v1/iOS/testing-presets/testingpreset.hash    the bundle's
      128-bit name: the first 16 bytes of the SHA-256 of the bundle file, as 32 hex digits

Run from the repository root; the output is stable.
"""
import hashlib
import json
import os

FOLDER = "content/testingpresets/v1/iOS/testing-presets"
PRESETS = "Assets/TestingPresets/"


def cells(coords, colour):
    return [{"coords": [x, y], "themeIndex": colour} for x, y in coords]


def row_but_one(y, gap, colour):
    return cells([(x, y) for x in range(10) if x != gap], colour)


def main():
    presets = {
        # Three boards, each cleared by one single block: the next comes 2 s after.
        "line-clear": {
            "mapData": [row_but_one(0, 4, 0), row_but_one(9, 0, 1), row_but_one(5, 9, 2)],
            "shapeSetData": [
                {"shapes": [1, 1, 1], "colorIndices": [0, 1, 2]},
                {"shapes": [1, 1, 1], "colorIndices": [1]},
                {"shapes": [1, 1, 1]},
            ],
        },
        # A nearly full board with big pieces: the game is over at once.
        "no-room": {
            "mapData": [cells([(x, y) for x in range(10) for y in range(10) if (x + y) % 3], 3)],
            "shapeSetData": [{"shapes": [37, 36, 35], "colorIndices": [0, 0, 0]}],
        },
    }
    bundle = {"assets": {PRESETS + serial + ".asset": p for serial, p in presets.items()}}
    data = (json.dumps(bundle, separators=(",", ":"), sort_keys=True) + "\n").encode("utf-8")
    name = hashlib.sha256(data).hexdigest()[:32]
    os.makedirs(FOLDER, exist_ok=True)
    with open(os.path.join(FOLDER, "testingpreset.bundle"), "wb") as f:
        f.write(data)
    with open(os.path.join(FOLDER, "testingpreset.hash"), "w") as f:
        f.write(name + "\n")
    print(f"{len(presets)} presets, hash {name}")


if __name__ == "__main__":
    main()
