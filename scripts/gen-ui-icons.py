#!/usr/bin/env python3
"""Writes the UI's icons to content/ui/icons/*.png (128 x 128 RGBA) and their list to
content/ui/icons.json (with the currency icons scripts/gen-icons.py draws).

Each shape is a signed distance (inside > 0) turned into coverage over about one
pixel, so edges are smooth at any size the UI scales them to. Most icons are white
for the UI to tint; the pouch and the hand carry their own colours. Painted from
formulas, so every run writes the same bytes. The files are committed; run this
again after changing a picture:

    python3 scripts/gen-ui-icons.py
"""

import json
import math
import os

from icon_png import png

SIZE = 128
ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "content")
FOLDER = os.path.join(ROOT, "ui", "icons")
PX = 1.0 / SIZE


def edge(d):
    """Coverage of a shape at signed distance d (inside > 0), one pixel of blend."""
    return max(0.0, min(1.0, 0.5 + d / PX))


# Signed distances, inside > 0.
def circle(x, y, cx, cy, r):
    return r - math.hypot(x - cx, y - cy)


def box(x, y, cx, cy, hw, hh, r=0.0):
    qx, qy = abs(x - cx) - (hw - r), abs(y - cy) - (hh - r)
    outside = math.hypot(max(qx, 0.0), max(qy, 0.0))
    inside = min(max(qx, qy), 0.0)
    return r - (outside + inside)


def capsule(x, y, ax, ay, bx, by, r):
    px, py, dx, dy = x - ax, y - ay, bx - ax, by - ay
    t = max(0.0, min(1.0, (px * dx + py * dy) / (dx * dx + dy * dy)))
    return r - math.hypot(px - dx * t, py - dy * t)


def polygon(x, y, pts):
    d = float("inf")
    inside = False
    n = len(pts)
    for i in range(n):
        ax, ay = pts[i]
        bx, by = pts[(i + 1) % n]
        dx, dy = bx - ax, by - ay
        t = max(0.0, min(1.0, ((x - ax) * dx + (y - ay) * dy) / (dx * dx + dy * dy)))
        d = min(d, math.hypot(x - ax - dx * t, y - ay - dy * t))
        if (ay > y) != (by > y) and x < ax + (y - ay) * dx / dy:
            inside = not inside
    return d if inside else -d


def ring(x, y, cx, cy, r, w):
    return w / 2 - abs(math.hypot(x - cx, y - cy) - r)


def union(*ds):
    return max(ds)


def cut(a, b):
    return min(a, -b)


def white(d):
    return (1.0, 1.0, 1.0, edge(d))


# The icons: each maps (x, y) in -0.5..0.5, y up, to RGBA in 0..1.
def stats(x, y):
    return white(union(box(x, y, -0.24, -0.16, 0.085, 0.2, 0.04), box(x, y, 0.0, -0.05, 0.085, 0.31, 0.04),
                       box(x, y, 0.24, 0.04, 0.085, 0.4, 0.04)))


def options(x, y):
    r = math.hypot(x, y)
    a = math.atan2(y, x)
    # Eight teeth: a disc whose radius rises on each tooth, smoothed a little.
    tooth = 0.5 + 0.5 * math.cos(8 * a)
    outer = 0.30 + 0.1 * max(0.0, min(1.0, (tooth - 0.35) * 3))
    return white(cut(outer - r, circle(x, y, 0, 0, 0.13)))


def ranking(x, y):
    return white(union(box(x, y, 0.0, -0.12, 0.13, 0.3, 0.03), box(x, y, -0.28, -0.22, 0.13, 0.2, 0.03),
                       box(x, y, 0.28, -0.27, 0.13, 0.15, 0.03), star_d(x * 1.0, y - 0.31, 0.14)))


def home(x, y):
    roof = polygon(x, y, [(-0.44, 0.02), (0.0, 0.42), (0.44, 0.02)])
    body = box(x, y, 0, -0.16, 0.3, 0.24, 0.03)
    door = box(x, y, 0, -0.24, 0.085, 0.17, 0.03)
    return white(cut(union(roof, body), door))


def collection(x, y):
    return white(union(*(box(x, y, cx, cy, 0.17, 0.17, 0.05) for cx in (-0.2, 0.2) for cy in (-0.2, 0.2))))


def speaker(x, y):
    return union(box(x, y, -0.28, 0, 0.1, 0.12, 0.02), polygon(x, y, [(-0.24, 0.12), (0.02, 0.34), (0.02, -0.34),
                                                                   (-0.24, -0.12)]))


def sound_on(x, y):
    # Two arcs right of the speaker, each a ring cut to a wedge opening rightwards.
    wedge = 0.9 * x - 0.02 - abs(y) * 0.75
    waves = max(ring(x, y, 0.0, 0, 0.16, 0.06), ring(x, y, 0.0, 0, 0.3, 0.06))
    return white(union(speaker(x, y), min(waves, wedge)))


def sound_off(x, y):
    cross = union(capsule(x, y, 0.14, 0.14, 0.38, -0.14, 0.04), capsule(x, y, 0.14, -0.14, 0.38, 0.14, 0.04))
    return white(union(speaker(x, y), cross))


def phone(x, y):
    return cut(box(x, y, 0, 0, 0.16, 0.32, 0.06), box(x, y, 0, 0.01, 0.1, 0.24, 0.02))


def vibration_on(x, y):
    def zig(side):
        pts = [(side * 0.27, 0.2), (side * 0.35, 0.1), (side * 0.27, 0.0), (side * 0.35, -0.1), (side * 0.27, -0.2)]
        return max(capsule(x, y, *pts[i], *pts[i + 1], 0.03) for i in range(4))
    return white(union(phone(x, y), zig(1), zig(-1)))


def vibration_off(x, y):
    slash = capsule(x, y, -0.34, -0.34, 0.34, 0.34, 0.045)
    gap = capsule(x, y, -0.34, -0.34, 0.34, 0.34, 0.1)
    return white(union(cut(phone(x, y), gap), slash))


def close(x, y):
    return white(union(capsule(x, y, -0.26, -0.26, 0.26, 0.26, 0.075), capsule(x, y, -0.26, 0.26, 0.26, -0.26, 0.075)))


def check(x, y):
    return white(union(capsule(x, y, -0.3, 0.02, -0.08, -0.22, 0.075), capsule(x, y, -0.08, -0.22, 0.32, 0.26, 0.075)))


def help_(x, y):
    # A question mark: a hook (three quarters of a ring ending in a short tail down
    # to the stem), the stem and the dot.
    a = math.atan2(y - 0.14, x)
    hook = ring(x, y, 0, 0.14, 0.17, 0.11)
    if -math.pi * 0.5 < a < -math.pi * 0.05 or (a <= -math.pi * 0.5 and a > -math.pi * 0.85):
        hook = -1 if a <= -math.pi * 0.5 else hook
    tail = capsule(x, y, 0.12, 0.02, 0.0, -0.06, 0.055)
    stem = capsule(x, y, 0.0, -0.06, 0.0, -0.13, 0.055)
    dot = circle(x, y, 0, -0.32, 0.07)
    return white(union(hook, tail, stem, dot))


def back(x, y):
    return white(union(capsule(x, y, -0.28, 0, 0.3, 0, 0.07), capsule(x, y, -0.28, 0, -0.04, 0.24, 0.07),
                       capsule(x, y, -0.28, 0, -0.04, -0.24, 0.07)))


def play(x, y):
    return white(polygon(x, y, [(-0.22, 0.34), (0.34, 0.0), (-0.22, -0.34)]) + 0.02)


def lock(x, y):
    body = box(x, y, 0, -0.14, 0.3, 0.24, 0.06)
    shackle = ring(x, y, 0, 0.12, 0.18, 0.08) if y > 0.1 else capsule(x, y, 0.18, 0.12, 0.18, 0.0, 0.04)
    if y <= 0.1 and x < 0:
        shackle = capsule(x, y, -0.18, 0.12, -0.18, 0.0, 0.04)
    hole = union(circle(x, y, 0, -0.1, 0.06), box(x, y, 0, -0.2, 0.025, 0.08))
    return white(union(cut(body, hole), shackle))


def star_d(x, y, r):
    pts = []
    for i in range(10):
        a = math.pi / 2 + i * math.pi / 5
        k = r if i % 2 == 0 else r * 0.45
        pts.append((k * math.cos(a), k * math.sin(a)))
    return polygon(x, y, pts)


def star(x, y):
    return white(star_d(x, y + 0.03, 0.46) + 0.01)


def trophy(x, y):
    cup = cut(circle(x, y, 0, 0.12, 0.3), -(y - 0.12) if y < 0.12 else 1)  # the lower half disc
    cup = union(min(circle(x, y, 0, 0.16, 0.28), 0.42 - y, y + 0.12), box(x, y, 0, 0.32, 0.28, 0.1, 0.02))
    handles = union(ring(x, y, -0.28, 0.24, 0.1, 0.05), ring(x, y, 0.28, 0.24, 0.1, 0.05))
    stem = box(x, y, 0, -0.2, 0.05, 0.1)
    base = box(x, y, 0, -0.34, 0.2, 0.06, 0.02)
    return white(union(cup, handles, stem, base))


def calendar(x, y):
    page = cut(box(x, y, 0, -0.04, 0.38, 0.34, 0.06), box(x, y, 0, -0.1, 0.3, 0.2, 0.02))
    rings = union(capsule(x, y, -0.18, 0.28, -0.18, 0.4, 0.045), capsule(x, y, 0.18, 0.28, 0.18, 0.4, 0.045))
    return white(union(page, rings))


def pouch(x, y):
    body = union(circle(x, y, 0, -0.1, 0.34), polygon(x, y, [(-0.16, 0.18), (0.16, 0.18), (0.26, 0.0), (-0.26, 0.0)]))
    ears = union(circle(x, y, -0.12, 0.31, 0.1), circle(x, y, 0.12, 0.31, 0.1), circle(x, y, 0, 0.27, 0.1))
    tie = box(x, y, 0, 0.2, 0.19, 0.045, 0.04)
    shape = union(body, ears, tie)
    alpha = edge(shape)
    if alpha <= 0:
        return (0, 0, 0, 0)
    shade = 0.85 + 0.35 * (y - x)
    if tie > 0:
        base = (0.98, 0.78, 0.2)
    elif circle(x, y, 0, -0.12, 0.16) > 0:
        # A coin on the bag: gold with a darker rim.
        base = (0.86, 0.56, 0.08) if circle(x, y, 0, -0.12, 0.12) < 0 else (1.0, 0.8, 0.2)
    else:
        base = (0.7, 0.42, 0.2)
    return tuple(min(1.0, c * shade) for c in base) + (alpha,)


def hand(x, y):
    # A pointing hand: the index finger up, the others folded into the palm.
    finger = capsule(x, y, -0.02, 0.02, -0.02, 0.38, 0.085)
    palm = box(x, y, 0.05, -0.16, 0.22, 0.2, 0.1)
    thumb = capsule(x, y, -0.2, -0.06, -0.3, 0.08, 0.07)
    shape = union(finger, palm, thumb)
    alpha = edge(shape + 0.025)  # the dark outline around the fill
    if alpha <= 0:
        return (0, 0, 0, 0)
    fill = edge(shape - 0.0)
    knuckles = max(capsule(x, y, 0.1, -0.02, 0.1, 0.02, 0.003), capsule(x, y, 0.18, -0.02, 0.18, 0.0, 0.003))
    fill = min(fill, 1 - edge(knuckles + 0.008))
    skin, ink = (1.0, 0.88, 0.74), (0.16, 0.12, 0.2)
    c = tuple(ink[i] + (skin[i] - ink[i]) * fill for i in range(3))
    return c + (alpha,)


ICONS = [("pouch", pouch), ("stats", stats), ("options", options), ("ranking", ranking), ("home", home),
         ("collection", collection), ("sound_on", sound_on), ("sound_off", sound_off),
         ("vibration_on", vibration_on), ("vibration_off", vibration_off), ("close", close), ("check", check),
         ("help", help_), ("back", back), ("play", play), ("lock", lock), ("star", star), ("trophy", trophy),
         ("hand", hand), ("calendar", calendar)]


def main():
    os.makedirs(FOLDER, exist_ok=True)
    entries = [{"name": "coin", "image": "economy/icons/coin.png"},
               {"name": "s_coin", "image": "economy/icons/s_coin.png"}]
    for name, paint in ICONS:
        with open(os.path.join(FOLDER, name + ".png"), "wb") as f:
            f.write(png(paint, SIZE))
        entries.append({"name": name, "image": f"ui/icons/{name}.png"})
        print(f"{name}.png")
    with open(os.path.join(ROOT, "ui", "icons.json"), "w") as f:
        f.write('{\n  "icons": [\n' + ",\n".join("    " + json.dumps(e) for e in entries) + "\n  ]\n}\n")


if __name__ == "__main__":
    main()
