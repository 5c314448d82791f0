#!/usr/bin/env python3
"""Writes the daily challenge bundle the game ships for offline play.

Output, under content/dailychallenge/ (the default download address points there):
  v1/iOS/daily-challenge/dailychallenge.bundle  the bundle: one data asset holding a
      Number-mode template per day of each month below
  v1/iOS/daily-challenge/dailychallenge.hash    the bundle's 128-bit name: the first
      16 bytes of the SHA-256 of the bundle file, as 32 hex digits

Every board is made from a seeded random source, so the output is the same on every
run. The files are committed; run this again after changing the months or the rules:

    python3 scripts/gen-daily-challenges.py
"""

import calendar
import hashlib
import json
import os
import random

# (year, month) pairs, in the order the calendar pages show them.
MONTHS = [(2026, 10), (2026, 11), (2026, 12)] + [(2027, m) for m in range(1, 13)]
ASSET = "Assets/_DailyChallenge/Daily Challenge Data.asset"
ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "content", "dailychallenge")
FOLDER = os.path.join(ROOT, "v1", "iOS", "daily-challenge")
BOARD = 10


def day_index(year, month, day):
    return (year - 2000) * 10000 + month * 100 + day


def board(rng, level):
    """A few rows and columns partly filled, more cells on harder days; never a full line."""
    cells = {}
    lines = 2 + level // 2
    for _ in range(lines):
        horizontal = rng.random() < 0.5
        at = rng.randrange(BOARD)
        colour = rng.randrange(5)
        gap = rng.randrange(BOARD)
        for k in range(BOARD):
            if k == gap or rng.random() < 0.3:
                continue
            x, y = (k, at) if horizontal else (at, k)
            cells[(x, y)] = colour
    # A full row or column would clear before the first move: open one cell in each.
    for y in range(BOARD):
        if all((x, y) in cells for x in range(BOARD)):
            del cells[(rng.randrange(BOARD), y)]
    for x in range(BOARD):
        if all((x, y) in cells for y in range(BOARD)):
            del cells[(x, rng.randrange(BOARD))]
    return [{"coords": [x, y], "themeIndex": c} for (x, y), c in sorted(cells.items())]


def template(rng, year, month, day):
    level = (day - 1) % 7  # a week climbs from easy to hard
    return {
        "gameMode": "Number",
        "index": day_index(year, month, day),
        "shapeFactory": "number",
        "targetScore": 400 + 150 * level + 10 * rng.randrange(10),
        "targetStar": 3,
        "boardSize": [BOARD, BOARD],
        "customMap": board(rng, level),
    }


def main():
    rng = random.Random(20261229)
    years = []
    for year, month in MONTHS:
        if not years or years[-1]["year"] != year:
            years.append({"year": year, "months": []})
        days = calendar.monthrange(year, month)[1]
        years[-1]["months"].append(
            {"month": month, "templates": [template(rng, year, month, d) for d in range(1, days + 1)]})
    bundle = json.dumps({"assets": {ASSET: {"years": years}}}, separators=(",", ":"), sort_keys=True) + "\n"
    data = bundle.encode("utf-8")
    name = hashlib.sha256(data).hexdigest()[:32]
    os.makedirs(FOLDER, exist_ok=True)
    with open(os.path.join(FOLDER, "dailychallenge.bundle"), "wb") as f:
        f.write(data)
    with open(os.path.join(FOLDER, "dailychallenge.hash"), "w") as f:
        f.write(name + "\n")
    print(f"{sum(len(m['templates']) for y in years for m in y['months'])} days, hash {name}")


if __name__ == "__main__":
    main()
