#!/usr/bin/env python3
"""Writes the plain weapons: content/resources/weapons/<name>.png (drawn pointing +x, two pixels per
unit, centred on the weapon's origin) and weapons.json, the settings the weapon templates are built
from. Run: python3 content/tools/make_weapons.py"""
import json
import math
import os

from raster import Painter

OUT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "resources", "weapons")
SCALE = 2
WOOD, WOOD_DARK, STEEL, STEEL_DARK = (170, 115, 60), (120, 80, 40), (205, 210, 220), (140, 145, 160)


def hatchet(p):
    p.rect(-30, -4, 18, 4, WOOD, radius=3)
    p.poly([(6, 4), (30, 14), (30, -12), (6, -4)], STEEL)
    p.poly([(26, 13), (30, 14), (30, -12), (26, -11)], (240, 245, 250), outline=False)


def road_sign(p):
    p.rect(-36, -3, 10, 3, STEEL_DARK, radius=2)
    p.poly([(30 * math.cos(math.radians(a)) + 6, 20 * math.sin(math.radians(a))) for a in range(0, 360, 45)],
           (220, 40, 40))
    p.poly([(24 * math.cos(math.radians(a)) + 6, 15 * math.sin(math.radians(a))) for a in range(0, 360, 45)],
           (240, 240, 240), outline=False)
    p.poly([(21 * math.cos(math.radians(a)) + 6, 12.5 * math.sin(math.radians(a))) for a in range(0, 360, 45)],
           (220, 40, 40), outline=False)


def spear(p):
    p.rect(-55, -2.5, 40, 2.5, WOOD, radius=2)
    p.poly([(36, 5), (56, 0), (36, -5), (39, 0)], STEEL)
    p.rect(30, -3.5, 37, 3.5, (200, 50, 40), radius=1)


def axe_guitar(p):
    p.rect(-45, -3, 20, 3, (60, 40, 30), radius=2)
    for i in range(5):
        p.rect(-40 + i * 11, -3.2, -39 + i * 11, 3.2, (220, 200, 120), outline=False)
    p.poly([(14, 6), (30, 16), (46, 14), (44, 0), (46, -14), (30, -16), (14, -6)], (200, 30, 60))
    p.poly([(30, 10), (42, 9), (41, -9), (30, -10)], (250, 250, 250), outline=False)


def arrow(p):
    p.rect(-30, -1.5, 24, 1.5, WOOD, radius=1)
    p.poly([(22, 4), (31, 0), (22, -4)], STEEL)
    p.poly([(-30, 1), (-22, 1), (-26, 5), (-33, 5)], (230, 60, 50))
    p.poly([(-30, -1), (-22, -1), (-26, -5), (-33, -5)], (230, 60, 50))


def olympic_spear(p):
    p.rect(-64, -2, 52, 2, (235, 235, 240), radius=2)
    p.rect(-12, -3, 10, 3, (60, 90, 200), radius=1)
    p.poly([(50, 3.5), (66, 0), (50, -3.5)], STEEL)


def stick(p):
    p.capsule(-34, -1, 34, 1, 3.5, WOOD, r1=3)
    p.capsule(4, 1, 16, 7, 2, WOOD_DARK)
    p.circle(18, 8, 3, (80, 170, 70))


# type, painter, picture bounds (units), settings
WEAPONS = [
    ("Hatchet", hatchet, (-33, 33, -17, 17), dict(launch="Hand", physical=True, spin=14, damage=1.0,
                                                 reaction="DriveInto", reactionValue=18, collider=[60, 24, 20])),
    ("RoadSign", road_sign, (-38, 38, -23, 23), dict(launch="Hand", physical=True, spin=10, damage=1.2,
                                                    reaction="Bounce", bounciness=0.3, collider=[70, 40, 20])),
    ("Spear", spear, (-58, 58, -7, 7), dict(launch="Hand", rotateFromDirection=True, damage=1.2,
                                           reaction="DriveInto", reactionValue=30, collider=[110, 10, 10])),
    ("AxeGuitar", axe_guitar, (-48, 48, -19, 19), dict(launch="Hand", physical=True, spin=12, damage=1.3,
                                                      reaction="BowlDown", reactionValue=300, bounciness=0.2,
                                                      collider=[90, 30, 20])),
    ("Arrow", arrow, (-35, 33, -7, 7), dict(launch="Bow", rotateFromDirection=True, damage=0.8, reaction="DriveInto",
                                          reactionValue=15, collider=[60, 6, 6])),
    ("OlympicSpear", olympic_spear, (-67, 68, -6, 6), dict(launch="Hand", rotateFromDirection=True, damage=1.5,
                                                          reaction="DriveInto", reactionValue=35,
                                                          collider=[130, 10, 10])),
    ("Stick", stick, (-38, 38, -6, 12), dict(launch="Hand", physical=True, spin=8, damage=0.7, reaction="Bounce",
                                           bounciness=0.5, collider=[70, 10, 10])),
]


def main():
    os.makedirs(OUT, exist_ok=True)
    table = []
    for name, paint, bounds, settings in WEAPONS:
        # The bounds are symmetric about the origin in x; the picture is centred on it.
        xmin, xmax, ymin, ymax = bounds
        half_w, half_h = max(-xmin, xmax), max(-ymin, ymax)
        p = Painter((-half_w, half_w, -half_h, half_h), SCALE, outline_px=1.5)
        paint(p)
        file = name.lower()
        p.canvas.save(os.path.join(OUT, file + ".png"))
        entry = {"type": name}
        entry.update(settings)
        c = entry["collider"]
        entry["collider"] = {"x": c[0], "y": c[1], "z": c[2]}
        entry["sprite"] = "weapons/" + file
        entry["pixelsPerUnit"] = SCALE
        table.append(entry)
    with open(os.path.join(OUT, "weapons.json"), "w") as f:
        json.dump(table, f, indent=1)
        f.write("\n")


if __name__ == "__main__":
    main()
