#!/usr/bin/env python3
"""Writes the daily challenge bundle the game ships for offline play.

Output, under content/dailychallenge/ (the default download address points there)
or the folder --out names, the same in each platform's folder (Android and iOS):
  v1/<platform>/daily-challenge/dailychallenge.bundle  the bundle: one data asset
      holding a Number-mode template per day of each month from FIRST_MONTH on
  v1/<platform>/daily-challenge/dailychallenge.hash    the bundle's 128-bit name: the
      first 16 bytes of the SHA-256 of the bundle file, as 32 hex digits

The months run from FIRST_MONTH to HORIZON_MONTHS after the month this runs in.
Every board comes from one seeded random source drawn month after month, so a longer
run leaves the earlier months as they were. The build runs this into its own folder,
which the app reads before the committed copy in content/, so a build always ships
two years of levels; a file whose bytes would not change is left alone. Refresh the
committed copy with:

    python3 scripts/gen-daily-challenges.py
"""

import argparse
import calendar
import datetime
import hashlib
import json
import os
import random
import sys

FIRST_MONTH = (2026, 10)
HORIZON_MONTHS = 24
ASSET = "Assets/_DailyChallenge/Daily Challenge Data.asset"
ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "content", "dailychallenge"))
PLATFORMS = ("Android", "iOS")
BOARD = 10


def folder(root, platform):
    return os.path.join(root, "v1", platform, "daily-challenge")


def write_if_changed(path, data):
    try:
        with open(path, "rb") as f:
            if f.read() == data:
                return
    except OSError:
        pass
    tmp = path + ".tmp"
    with open(tmp, "wb") as f:
        f.write(data)
    os.replace(tmp, path)


def months_until(last):
    """(year, month) pairs from FIRST_MONTH to last, in the order the calendar pages show them."""
    year, month = FIRST_MONTH
    out = []
    while (year, month) <= last:
        out.append((year, month))
        year, month = (year + 1, 1) if month == 12 else (year, month + 1)
    return out


def horizon(today):
    index = today.year * 12 + today.month - 1 + HORIZON_MONTHS
    return index // 12, index % 12 + 1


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


def make_bundle(months):
    rng = random.Random(20261229)
    years = []
    for year, month in months:
        if not years or years[-1]["year"] != year:
            years.append({"year": year, "months": []})
        days = calendar.monthrange(year, month)[1]
        years[-1]["months"].append(
            {"month": month, "templates": [template(rng, year, month, d) for d in range(1, days + 1)]})
    bundle = json.dumps({"assets": {ASSET: {"years": years}}}, separators=(",", ":"), sort_keys=True) + "\n"
    return bundle.encode("utf-8"), sum(len(m["templates"]) for y in years for m in y["months"])


def name_of(data):
    return hashlib.sha256(data).hexdigest()[:32]


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--out", default=ROOT, help="the folder that gets v1/; default: content/dailychallenge")
    parser.add_argument("--today", help="the date to count the horizon from (YYYY-MM-DD); default: today")
    args = parser.parse_args()
    today = datetime.date.fromisoformat(args.today) if args.today else datetime.date.today()
    last = horizon(today)
    data, days = make_bundle(months_until(last))
    name = name_of(data)
    for platform in PLATFORMS:
        where = folder(args.out, platform)
        os.makedirs(where, exist_ok=True)
        write_if_changed(os.path.join(where, "dailychallenge.bundle"), data)
        write_if_changed(os.path.join(where, "dailychallenge.hash"), (name + "\n").encode("ascii"))
    print(f"{days} days until {last[0]}-{last[1]:02}, hash {name}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
