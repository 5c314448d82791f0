#!/usr/bin/env python3
"""Writes the game's sound effects to content/audio/ as 16-bit mono WAV files.

Everything is synthesised here (sines, a little seeded noise, decay envelopes),
so the output is the same on every run. The WAV files are committed: the build
and CI never run this script. Run it again after changing a sound:

    python3 scripts/gen-sounds.py
"""

import math
import os
import random
import struct
import wave

RATE = 44100
OUT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "content", "audio")


def silence(seconds):
    return [0.0] * int(seconds * RATE)


def note(hz, seconds, decay=8.0, harmonics=((1, 1.0),), attack=0.004, bend=0.0):
    """A plucked tone: sum of harmonics under an exponential decay; bend slides the pitch (octaves/s)."""
    n = int(seconds * RATE)
    out = []
    phase = [0.0] * len(harmonics)
    for i in range(n):
        t = i / RATE
        f = hz * (2.0 ** (bend * t))
        env = min(1.0, t / attack) * math.exp(-decay * t)
        v = 0.0
        for k, (mult, amp) in enumerate(harmonics):
            phase[k] += 2 * math.pi * f * mult / RATE
            v += amp * math.sin(phase[k])
        out.append(v * env)
    return out


def noise(seconds, decay, seed, lowpass=0.2):
    """Seeded noise, smoothed by a one-pole low-pass, with a fast decay (knocks, ticks)."""
    rnd = random.Random(seed)
    n = int(seconds * RATE)
    out, y = [], 0.0
    for i in range(n):
        y += lowpass * (rnd.uniform(-1, 1) - y)
        out.append(y * math.exp(-decay * i / RATE))
    return out


def mix(*parts):
    """Adds (offset_seconds, samples, gain) parts together."""
    length = max(int(off * RATE) + len(s) for off, s, _ in parts)
    out = [0.0] * length
    for off, s, gain in parts:
        start = int(off * RATE)
        for i, v in enumerate(s):
            out[start + i] += v * gain
    return out


def finish(samples, peak=0.7, fade=0.006):
    """Normalises to peak and fades the last few ms so no clip ends on a click."""
    top = max(abs(v) for v in samples) or 1.0
    n = len(samples)
    f = int(fade * RATE)
    out = []
    for i, v in enumerate(samples):
        g = min(1.0, (n - 1 - i) / f) if f else 1.0
        out.append(v / top * peak * g)
    return out


def write(name, samples):
    path = os.path.join(OUT, name)
    with wave.open(path, "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(RATE)
        w.writeframes(b"".join(struct.pack("<h", int(max(-1.0, min(1.0, v)) * 32767)) for v in samples))
    print(f"{path}: {len(samples) / RATE:.3f} s")


BELL = ((1, 1.0), (2, 0.35), (3, 0.12), (4.2, 0.05))
WOOD = ((1, 1.0), (2.7, 0.3), (5.4, 0.08))


def main():
    os.makedirs(OUT, exist_ok=True)
    # A shape snaps onto the board: a short wooden knock.
    write("place.wav", finish(mix((0, note(196, 0.14, decay=30, harmonics=WOOD), 1.0),
                                  (0, noise(0.03, 140, seed=7, lowpass=0.35), 0.5)), peak=0.6))
    # A shape that does not fit slides back: a soft falling two-note "nope".
    write("fail.wav", finish(mix((0, note(330, 0.12, decay=18, harmonics=WOOD, bend=-0.8), 1.0),
                                 (0.09, note(247, 0.16, decay=16, harmonics=WOOD, bend=-0.6), 0.9)), peak=0.45))
    # A new set of shapes arrives: three quick rising plucks.
    write("deal.wav", finish(mix((0.00, note(523.25, 0.12, decay=28, harmonics=BELL), 1.0),
                                 (0.05, note(659.25, 0.12, decay=28, harmonics=BELL), 0.9),
                                 (0.10, note(783.99, 0.16, decay=24, harmonics=BELL), 0.8)), peak=0.35))
    # One line: a bright chime (two variants, picked at random).
    write("clear_single_a.wav", finish(mix((0, note(880, 0.45, decay=9, harmonics=BELL), 1.0),
                                           (0.04, note(1318.5, 0.4, decay=10, harmonics=BELL), 0.5))))
    write("clear_single_b.wav", finish(mix((0, note(783.99, 0.45, decay=9, harmonics=BELL), 1.0),
                                           (0.04, note(1174.7, 0.4, decay=10, harmonics=BELL), 0.5))))
    # Two lines: a major third chord rolled upwards.
    write("clear_double.wav", finish(mix((0.00, note(659.25, 0.55, decay=7, harmonics=BELL), 1.0),
                                         (0.05, note(830.61, 0.5, decay=7, harmonics=BELL), 0.8),
                                         (0.10, note(987.77, 0.5, decay=7, harmonics=BELL), 0.7))))
    # Three or more lines: a rising four-note run that rings out.
    write("clear_triple.wav", finish(mix((0.00, note(523.25, 0.6, decay=6, harmonics=BELL), 1.0),
                                         (0.06, note(659.25, 0.6, decay=6, harmonics=BELL), 0.85),
                                         (0.12, note(783.99, 0.6, decay=6, harmonics=BELL), 0.75),
                                         (0.18, note(1046.5, 0.7, decay=5, harmonics=BELL), 0.7))))
    # A button press: a tiny high tick.
    write("click.wav", finish(mix((0, note(1760, 0.05, decay=90, harmonics=((1, 1.0), (2, 0.2))), 1.0),
                                  (0, noise(0.015, 300, seed=3, lowpass=0.6), 0.3)), peak=0.4))
    # A switch turned on (a rising pair of ticks) and off (a falling pair).
    tick = dict(decay=80, harmonics=((1, 1.0), (2, 0.2)))
    write("toggle_on.wav", finish(mix((0, note(1318.5, 0.04, **tick), 0.8), (0.035, note(1760, 0.05, **tick), 1.0)),
                                  peak=0.4))
    write("toggle_off.wav", finish(mix((0, note(1760, 0.04, **tick), 1.0), (0.035, note(1318.5, 0.05, **tick), 0.8)),
                                   peak=0.4))
    # A level-up: a bright arpeggio that climbs an octave and rings out.
    write("level_up.wav", finish(mix((0.00, note(587.33, 0.5, decay=7, harmonics=BELL), 1.0),
                                     (0.07, note(739.99, 0.5, decay=7, harmonics=BELL), 0.9),
                                     (0.14, note(880.00, 0.5, decay=7, harmonics=BELL), 0.85),
                                     (0.21, note(1174.7, 0.8, decay=4, harmonics=BELL), 0.8)), peak=0.6))
    # A best score beaten: a short fanfare of two rising chords.
    write("new_best.wav", finish(mix((0.00, note(523.25, 0.3, decay=9, harmonics=BELL), 1.0),
                                     (0.00, note(659.25, 0.3, decay=9, harmonics=BELL), 0.7),
                                     (0.18, note(783.99, 0.9, decay=4, harmonics=BELL), 1.0),
                                     (0.18, note(1046.5, 0.9, decay=4, harmonics=BELL), 0.7),
                                     (0.18, note(1318.5, 0.9, decay=4, harmonics=BELL), 0.5)), peak=0.6))
    # Confetti over the board: a pop, then a scatter of small high bells.
    sparkle = [(0.05 + 0.045 * i, note(hz, 0.25, decay=18, harmonics=BELL), 0.6 - 0.05 * i)
               for i, hz in enumerate((1760, 2349.3, 1975.5, 2637, 2093, 2793.8))]
    write("confetti.wav", finish(mix((0, noise(0.08, 60, seed=31, lowpass=0.5), 1.0), *sparkle), peak=0.45))
    # A block turns into a coin block: a light sparkle.
    write("coin_shown.wav", finish(mix((0.00, note(1568, 0.18, decay=22, harmonics=BELL), 1.0),
                                       (0.04, note(2093, 0.22, decay=20, harmonics=BELL), 0.7)), peak=0.35))
    # A coin block cleared: a coin's bright double ring; just in time, one more note on top.
    coin = ((0.00, note(987.77, 0.3, decay=12, harmonics=BELL), 1.0),
            (0.07, note(1318.5, 0.4, decay=10, harmonics=BELL), 0.9))
    write("coin_get.wav", finish(mix(*coin), peak=0.5))
    write("coin_get_just.wav", finish(mix(*coin, (0.14, note(1975.5, 0.45, decay=9, harmonics=BELL), 0.8)), peak=0.55))
    # A flying coin lands on its counter: one short, light clink.
    write("coin_land.wav", finish(mix((0.00, note(2093, 0.12, decay=34, harmonics=BELL), 1.0),
                                      (0.02, note(2637, 0.1, decay=40, harmonics=BELL), 0.5)), peak=0.3))
    # A coin runs out: a soft falling puff.
    write("coin_vanish.wav", finish(mix((0, note(659.25, 0.25, decay=14, harmonics=WOOD, bend=-1.2), 0.8),
                                        (0, noise(0.12, 30, seed=11, lowpass=0.15), 0.6)), peak=0.35))

    # The plant is watered: a short soft pour.
    write("water.wav", finish(mix((0, noise(0.35, 9, seed=21, lowpass=0.08), 1.0),
                                  (0.02, note(440, 0.2, decay=20, harmonics=WOOD, bend=0.4), 0.3)), peak=0.35))
    # The drop lands on the soil: a round "plip" that bends up.
    write("water_drop.wav", finish(mix((0, note(660, 0.16, decay=24, harmonics=((1, 1.0),), bend=0.9), 1.0)),
                                   peak=0.45))
    # The plant grows a level: a leafy rising glissando of three notes.
    write("growth.wav", finish(mix((0.00, note(392.0, 0.3, decay=10, harmonics=BELL, bend=0.3), 1.0),
                                   (0.08, note(523.25, 0.3, decay=10, harmonics=BELL, bend=0.3), 0.9),
                                   (0.16, note(783.99, 0.5, decay=7, harmonics=BELL), 0.8)), peak=0.5))
    # The snail is tapped: a tiny squeak.
    write("snail.wav", finish(mix((0, note(1200, 0.09, decay=40, harmonics=((1, 1.0), (2, 0.3)), bend=0.6), 1.0)),
                              peak=0.35))

    # A skin bought: a coin's ring, then a bright chord that opens out.
    write("purchase.wav", finish(mix((0.00, note(987.77, 0.2, decay=16, harmonics=BELL), 0.8),
                                     (0.06, note(1318.5, 0.25, decay=14, harmonics=BELL), 0.7),
                                     (0.14, note(783.99, 0.8, decay=5, harmonics=BELL), 1.0),
                                     (0.14, note(987.77, 0.8, decay=5, harmonics=BELL), 0.7),
                                     (0.14, note(1174.7, 0.8, decay=5, harmonics=BELL), 0.6)), peak=0.55))
    # The collection's bonus panel unfolds (a soft slide up) and folds (down).
    write("panel_unfold.wav", finish(mix((0, note(523.25, 0.18, decay=16, harmonics=WOOD, bend=1.2), 1.0),
                                         (0, noise(0.08, 40, seed=41, lowpass=0.12), 0.4)), peak=0.4))
    write("panel_fold.wav", finish(mix((0, note(659.25, 0.18, decay=16, harmonics=WOOD, bend=-1.2), 1.0),
                                       (0, noise(0.08, 40, seed=43, lowpass=0.12), 0.4)), peak=0.4))


if __name__ == "__main__":
    main()
