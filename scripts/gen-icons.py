#!/usr/bin/env python3
"""Writes the currency icons the game ships: content/economy/icons/coin.png (a gold
coin) and content/economy/icons/s_coin.png (a violet skin coin), 128 x 128 RGBA.

Painted from formulas, so every run writes the same bytes. The files are committed;
run this again after changing a picture:

    python3 scripts/gen-icons.py
"""

import math
import os

from icon_png import png

SIZE = 128
FOLDER = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "content", "economy", "icons")


def edge(d, soft=0.012):
    """Coverage of a shape whose signed distance to its border is d (inside > 0)."""
    return max(0.0, min(1.0, 0.5 + d / (2 * soft)))


def coin(x, y):
    r = math.hypot(x, y)
    alpha = edge(0.46 - r)
    rim = r > 0.36
    bar = abs(x) < 0.06 and abs(y) < 0.2
    shade = 0.85 + 0.3 * (y - x)
    base = (0.86, 0.56, 0.08) if rim or bar else (1.0, 0.78, 0.18)
    return tuple(min(1.0, c * shade) for c in base) + (alpha,)


def skin_coin(x, y):
    # A cut gem: a diamond outline with a lighter upper facet.
    d = abs(x) + abs(y)
    alpha = edge(0.44 - d)
    rim = d > 0.34
    facet = y > 0 and abs(x) + y < 0.22
    shade = 0.85 + 0.3 * (y - x)
    base = (0.46, 0.26, 0.78) if rim else ((0.80, 0.66, 1.0) if facet else (0.64, 0.42, 0.96))
    return tuple(min(1.0, c * shade) for c in base) + (alpha,)


def main():
    os.makedirs(FOLDER, exist_ok=True)
    for name, paint in (("coin", coin), ("s_coin", skin_coin)):
        with open(os.path.join(FOLDER, name + ".png"), "wb") as f:
            f.write(png(paint, SIZE))
        print(f"{name}.png")


if __name__ == "__main__":
    main()
