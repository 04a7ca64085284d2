#!/usr/bin/env python3
"""Writes the weapon pictures, content/resources/weapons/<lowercase type name>.png (drawn pointing +x,
two pixels per unit, centred on the weapon's origin), and weapons.json, the settings the plain weapons'
templates are built from. The other kinds' settings live in their templates; each picture here is
sized to its kind's collider. Run: python3 content/tools/make_weapons.py"""
import json
import math
import os

from raster import Painter, capsule_sdf, circle_sdf, ellipse_sdf, intersect, poly_sdf, rect_sdf, subtract, union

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


# --- the other kinds and the pieces they emit ---
GOLD, LEATHER, BLACK, WHITE = (230, 185, 55), (125, 75, 45), (45, 45, 55), (245, 245, 248)
ORANGE, YELLOW, RED = (255, 140, 30), (255, 225, 80), (225, 45, 45)


def rotated(pts, deg, cx=0.0, cy=0.0):
    c, s = math.cos(math.radians(deg)), math.sin(math.radians(deg))
    return [(cx + (x - cx) * c - (y - cy) * s, cy + (x - cx) * s + (y - cy) * c) for x, y in pts]


def heart_points(cx, cy, size, rotation=0.0):
    """A heart `size` units tall, its tip down before the rotation."""
    k = size / 29.0
    pts = []
    for i in range(48):
        t = 2 * math.pi * i / 48
        x = 16 * math.sin(t) ** 3
        y = 13 * math.cos(t) - 5 * math.cos(2 * t) - 2 * math.cos(3 * t) - math.cos(4 * t)
        pts.append((cx + x * k, cy + (y + 2.5) * k))
    return rotated(pts, rotation, cx, cy)


def star_points(cx, cy, r_out, r_in, tips=5, rotation=90.0):
    return [(cx + (r_out if i % 2 == 0 else r_in) * math.cos(math.radians(rotation + 180.0 * i / tips)),
             cy + (r_out if i % 2 == 0 else r_in) * math.sin(math.radians(rotation + 180.0 * i / tips)))
            for i in range(2 * tips)]


# A flame lick, base at y 0 and tip at y 1, x across -0.5 to 0.5.
FLAME = [(0.0, 1.0), (0.1, 0.7), (0.3, 0.8), (0.27, 0.52), (0.47, 0.36), (0.5, 0.2), (0.42, 0.07), (0.25, 0.0),
         (-0.25, 0.0), (-0.42, 0.07), (-0.5, 0.22), (-0.44, 0.45), (-0.28, 0.62), (-0.24, 0.46), (-0.1, 0.75)]


def flame_points(cx, base_y, w, h, rotation=0.0, pivot=None):
    px, py = pivot if pivot else (cx, base_y)
    return rotated([(cx + x * w, base_y + y * h) for x, y in FLAME], rotation, px, py)


def flame(p, cx, base_y, w, h, rotation=0.0, pivot=None):
    """A flame lick turned `rotation` degrees about the pivot (its base's middle by default)."""
    p.poly(flame_points(cx, base_y, w, h, rotation, pivot), ORANGE)
    p.poly(flame_points(cx, base_y, w * 0.55, h * 0.6, rotation, pivot), YELLOW, outline=False)


def fletched_shaft(p, shaft, feather):
    """An arrow's shaft with its feathers; the head is the caller's."""
    p.rect(-30, -1.5, 22, 1.5, shaft, radius=1)
    p.poly([(-30, 1), (-22, 1), (-26, 5), (-33, 5)], feather)
    p.poly([(-30, -1), (-22, -1), (-26, -5), (-33, -5)], feather)


def magic_arrow(p):
    fletched_shaft(p, (110, 60, 170), (90, 220, 255))
    p.circle(25, 0, 6.5, (220, 150, 255), outline=False, alpha=0.35)
    p.poly([(20, 5), (31, 0), (20, -5), (23, 0)], (200, 90, 255))
    p.poly(star_points(-8, 0, 4.5, 1.8, 4), (255, 240, 130))
    p.poly(star_points(8, 0, 3.5, 1.4, 4), (255, 240, 130))


def firework_arrow(p):
    fletched_shaft(p, WOOD, (255, 210, 60))
    p.poly([(22, 4), (31, 0), (22, -4)], STEEL)
    p.polyline([(-10, 4), (-13, 6.5), (-16, 5)], 1, (90, 70, 50))
    p.rect(-10, 1.5, 12, 7, (220, 40, 50), radius=1)
    p.rect(-4, 1.5, 0, 7, WHITE, outline=False)
    p.poly([(12, 1.5), (12, 7), (17, 4.25)], (255, 210, 60))


def love_arrow(p):
    fletched_shaft(p, (200, 60, 100), (255, 150, 190))
    p.poly(heart_points(25, 0, 12, 90), (240, 40, 90))
    p.circle(23.5, 2.2, 1.3, (255, 190, 210), outline=False)


def mjolnir(p):
    p.rect(-21, -2.8, 6, 2.8, LEATHER, radius=1.5)
    for x in range(-17, 4, 5):
        p.line(x, -2.8, x + 3, 2.8, 1, (85, 50, 30))
    p.ring(-21.5, 0, 3.6, 1.8, (150, 150, 160))
    p.rect(4, -19, 24, 19, (150, 152, 162), radius=2.5)
    p.rect(7, -16, 21, 16, (178, 181, 190), radius=1.5, outline=False)
    p.polyline([(11, -8), (14, -3), (11, 2), (14, 7)], 1.2, (100, 102, 112), outline=False)
    p.polyline([(17, -10), (17, 10)], 1.2, (100, 102, 112), outline=False)


def nyan_cat(p):
    stripes = [(230, 40, 40), (255, 150, 30), (255, 230, 40), (60, 200, 60), (50, 140, 240), (130, 70, 210)]
    for seg in range(3):
        x0, off = -30 + seg * 8, (1.2 if seg % 2 else 0)
        for i, c in enumerate(stripes):
            y = 9 - i * 3.6 + off
            p.rect(x0, y - 3.6, x0 + 8.2, y, c, outline=False)
    for x, y in [(-6, -10), (-1, -12), (9, -12), (14, -10)]:
        p.capsule(x, y, x + (-2 if x < 4 else 2), y - 4, 2, (150, 150, 160))
    p.capsule(-9, 2, -14, 7, 2, (150, 150, 160))
    p.rect(-9, -11, 15, 11, (235, 190, 140), radius=3)
    p.rect(-6.5, -8.5, 12.5, 8.5, (255, 150, 200), radius=3, outline=False)
    for x, y in [(-3, 5), (2, -4), (7, 3), (-2, -6), (9, -5), (3, 6)]:
        p.rect(x - 0.7, y - 0.7, x + 0.7, y + 0.7, (230, 40, 130), outline=False)
    grey = (150, 150, 160)
    p.poly([(13, 4), (15, 12), (20, 6)], grey)
    p.poly([(22, 6), (27, 12), (28.5, 4)], grey)
    p.rect(12, -7, 29, 7, grey, radius=4)
    p.circle(17, 1.5, 1.5, BLACK, outline=False)
    p.circle(24, 1.5, 1.5, BLACK, outline=False)
    p.circle(15, -2.5, 1.5, (250, 150, 170), outline=False)
    p.circle(26.5, -2.5, 1.5, (250, 150, 170), outline=False)
    p.polyline([(18, -3), (20.5, -4.5), (23, -3)], 0.8, BLACK, outline=False)


def leaping_body(p, fur, belly, tail, legs, leg_r, body):
    """A four-legged animal stretched out in flight, head to the caller: the tail (x0, y0, x1, y1, r, r1),
    the hind and fore legs (x0, y0, x1, y1) of radius leg_r, the body ellipse (cx, cy, rx, ry) and its belly."""
    p.capsule(*tail[:5], fur, r1=tail[5])
    for leg in legs:
        p.capsule(*leg, leg_r, fur)
    cx, cy, rx, ry = body
    p.ellipse(cx, cy, rx, ry, fur)
    p.ellipse(cx - 0.5, cy - 0.35 * ry, 0.6 * rx, 0.47 * ry, belly, outline=False)


def dog(p):
    brown, dark = (200, 140, 75), (130, 80, 40)
    leaping_body(p, brown, (240, 210, 170), (-20, 2, -28, 9, 1.8, 1.2), [(-14, -5, -25, -12), (5, -5, 16, -13)],
                 2.6, (-5, 0, 17, 8.5))
    p.rect(8, -4, 11, 9, (220, 40, 50), radius=1)
    p.circle(17, 4, 8, brown)
    p.ellipse(24, 1.5, 5.5, 3.8, (235, 200, 150))
    p.circle(28.5, 3, 1.7, BLACK, outline=False)
    p.circle(19.5, 6.5, 1.4, BLACK, outline=False)
    p.ellipse(12.5, 6, 3, 6.5, dark, rotation=-25)


def shovel(p):
    p.rect(-45, -7, -40, 7, BLACK, radius=2)
    p.rect(-41, -2.2, 14, 2.2, WOOD, radius=1)
    p.rect(10, -3.5, 19, 3.5, STEEL_DARK, radius=1)
    p.poly([(17, 11), (37, 11), (45, 0), (37, -11), (17, -11)], STEEL)
    p.poly([(21, 8), (35, 8), (41, 0), (35, -8), (21, -8)], (225, 230, 238), outline=False)


def dubstep_grenade(p):
    p.rect(-4, 11, 5, 15.5, (70, 70, 85), radius=1)
    p.ring(8, 14, 2.6, 1.2, (200, 200, 210))
    p.circle(0, -1, 13.5, (230, 60, 170))
    p.circle(0, -1, 10, BLACK)
    p.ring(0, -1, 8.5, 6.5, (80, 240, 255), outline=False)
    p.circle(0, -1, 3.5, (120, 120, 140))
    p.circle(-1, 0, 1.2, (220, 220, 230), outline=False)


def sword(p):
    p.poly([(-25, 4), (47, 4), (56, 0), (47, -4), (-25, -4)], STEEL)
    p.line(-22, 0, 45, 0, 1.5, STEEL_DARK)
    p.rect(-51, -3, -29, 3, LEATHER, radius=1)
    for x in range(-48, -30, 4):
        p.line(x, -3, x + 2, 3, 1, (85, 50, 30))
    p.circle(-53, 0, 3.5, GOLD)
    p.rect(-30, -10, -25, 10, GOLD, radius=1.5)


def chainsaw(p):
    for i in range(12):
        x = 18 + i * 4.7
        for side in (1, -1):
            p.poly([(x, side * 6), (x + 3.2, side * 6), (x + 3.6, side * 9.5)], STEEL_DARK)
    p.rect(14, -7, 75, 7, (70, 70, 80), radius=7)
    p.rect(16.5, -4.6, 72.5, 4.6, STEEL, radius=4.6, outline=False)
    p.circle(68, 0, 1.6, STEEL_DARK, outline=False)
    p.rect(-24, -12, 18, 11, ORANGE, radius=4)
    p.rect(-18, 7, 10, 16, BLACK, radius=3)
    p.rect(-14, 9.5, 6, 13.5, ORANGE, radius=1.5, outline=False)
    p.rect(-25, -8, -16, 5, BLACK, radius=2)
    for y in (-6, -2, 2):
        p.rect(-6, y, 10, y + 2, (200, 100, 20), outline=False)


def lightsaber(p):
    blade = (90, 200, 255)
    p.capsule(12, 0, 84, 0, 5, blade, outline=False, alpha=0.3)
    p.capsule(12, 0, 84, 0, 3.5, blade, outline=False, alpha=0.6)
    p.capsule(12, 0, 84, 0, 2, (235, 250, 255), outline=False)
    p.rect(-12, -3.5, 11, 3.5, (190, 195, 205), radius=1)
    for x in range(-9, 3, 3):
        p.rect(x, -3.5, x + 1.5, 3.5, BLACK, outline=False)
    p.rect(8, -4.8, 12.5, 4.8, (90, 95, 110), radius=1)
    p.rect(4, 3.5, 6.5, 5, RED, radius=0.5)


def tron_disk_face(p, r, glow):
    p.circle(0, 0, r, (30, 35, 50))
    p.ring(0, 0, r * 0.9, r * 0.74, glow, outline=False)
    p.ring(0, 0, r * 0.42, r * 0.3, glow, outline=False)
    p.circle(0, 0, r * 0.2, (70, 80, 100), outline=False)


def tron_disk(p):
    tron_disk_face(p, 24.5, (80, 230, 255))


def emitted_tron_disk(p):
    tron_disk_face(p, 17.5, (80, 230, 255))


def propeller(p):
    blade = [(-4, 3), (-20, 5.5), (-36, 3.5), (-38.5, 0.5), (-37, -2.5), (-20, -4), (-4, -3)]
    for pts in (blade, [(-x, -y) for x, y in blade]):
        p.poly(pts, WOOD)
        p.shape(intersect(poly_sdf(pts), lambda x, y: 30 - abs(x)), (-39, -6, 39, 6), (255, 210, 60), outline=False)
    p.circle(0, 0, 5, RED)
    p.circle(0, 0, 1.8, STEEL, outline=False)


def card_outline(p):
    p.rect(-15, -20, 15, 20, WHITE, radius=3)


def card(p):
    card_outline(p)
    p.rect(-12, -17, 12, 17, (200, 40, 55), radius=2, outline=False)
    for i in range(-3, 4):
        for j in range(-4, 5):
            if (i + j) % 2 == 0:
                x, y = i * 3.4, j * 3.6
                p.poly([(x, y + 1.6), (x + 1.3, y), (x, y - 1.6), (x - 1.3, y)], (240, 120, 130), outline=False)
    p.ellipse(0, 0, 6, 8, WHITE, outline=False)
    p.ellipse(0, 0, 4.5, 6.5, (200, 40, 55), outline=False)


def emitted_card(p):
    card_outline(p)
    red = (220, 35, 50)
    p.poly([(0, 9), (6.5, 0), (0, -9), (-6.5, 0)], red)
    for x, y in [(-10.5, 14), (10.5, -14)]:
        p.poly([(x, y + 3), (x + 2.2, y), (x, y - 3), (x - 2.2, y)], red, outline=False)


def trash_can(p):
    metal, dark = (165, 172, 178), (115, 122, 130)
    p.poly([(-20, -29), (20, -29), (23, 19), (-23, 19)], metal)
    for x in (-12, -4, 4, 12):
        p.line(x * 0.93, -26, x, 16, 2.2, dark)
    p.rect(-22, 4, 22, 7, dark, outline=False)
    p.poly([(6, 18), (13, 25), (19, 24), (25, 15), (23, 13.5), (18.5, 20), (14, 18)], (250, 215, 60))
    p.line(13, 24.5, 11, 27.5, 1.6, (120, 90, 40))
    # The lid sits ajar, hinged at its left end.
    lid = lambda x0, y0, x1, y1: rotated([(x0, y0), (x1, y0), (x1, y1), (x0, y1)], 6, -25, 19)
    p.poly(lid(-4, 23, 4, 26.3), dark)
    p.poly(lid(-25, 19, 25, 23.5), (190, 196, 202))


def joker_grenade(p):
    purple, green = (130, 60, 190), (90, 210, 70)
    p.rect(-4, 10, 5, 15.5, green, radius=1)
    p.ring(8, 14, 2.6, 1.2, (200, 200, 210))
    p.circle(0, -1, 13.5, purple)
    p.shape(intersect(circle_sdf(0, -1, 13.5), lambda x, y: abs(y - 6.5) - 1.6), (-14, 4, 14, 9), green,
            outline=False)
    p.shape(intersect(ellipse_sdf(0, -4, 9, 5.5), lambda x, y: y + 3.2 - 0.06 * x * x), (-10, -10, 10, 2), WHITE)
    for x in (-4.5, 4.5):
        p.circle(x, 2, 1.6, (255, 240, 80))


def snowball(p):
    p.circle(0, 0, 14.5, (245, 250, 255))
    p.shape(subtract(circle_sdf(0, 0, 14.5), circle_sdf(-3, 3, 13.5)), (-15, -15, 15, 15), (195, 220, 245),
            outline=False)
    for x, y, r in [(-5, 6, 1.6), (3, 8, 1.1), (-8, -1, 1.1), (6, 1, 0.9)]:
        p.circle(x, y, r, (205, 225, 245), outline=False)


def watermelon(p):
    r = 24.5
    p.circle(0, 0, r, (80, 180, 70))

    def meridian(a):
        # A stripe from pole to pole, `a` of the way round towards the viewer's edge, thinning at the poles.
        return lambda x, y: (abs(x - a * math.sqrt(max(0.0, r * r - y * y)))
                             - 2.3 * math.sqrt(max(0.1, 1 - (y / r) ** 2)))

    p.shape(intersect(circle_sdf(0, 0, r), union(*(meridian(a) for a in (-0.85, -0.5, -0.15, 0.2, 0.55, 0.9)))),
            (-r, -r, r, r), (25, 100, 35), outline=False)
    p.ellipse(-9, 11, 6, 3.5, (170, 230, 150), rotation=30, outline=False, alpha=0.6)
    p.capsule(0, r - 1, 2, r + 2.5, 1.2, WOOD_DARK)


def phone(p):
    p.rect(-10, -20, 10, 20, (40, 40, 50), radius=3)
    p.rect(-8, -15.5, 8, 16, (70, 160, 240), radius=1, outline=False)
    p.rect(-3, 17.5, 3, 18.6, (120, 120, 130), radius=0.5, outline=False)
    p.circle(0, -17.7, 1.3, (120, 120, 130), outline=False)
    p.circle(0, -10, 3, (60, 210, 90), outline=False)
    for i in range(3):
        p.rect(-5, 8 - i * 4, 5, 10 - i * 4, (220, 240, 255), radius=1, outline=False)


def molotov(p):
    p.poly([(-9, -24), (9, -24), (9, 4), (3.5, 11), (3.5, 17), (-3.5, 17), (-3.5, 11), (-9, 4)], (110, 160, 80))
    p.poly([(-7, -22), (7, -22), (7, -1), (-7, -1)], (235, 150, 40), outline=False)
    p.rect(-7, -16, 7, -7, (240, 230, 200), outline=False)
    p.line(-5.5, -11.5, 5.5, -11.5, 1.2, RED)
    p.poly([(-4.5, 14), (4.5, 14), (6, 19), (2, 20.5), (-5, 19.5)], (225, 210, 175))
    p.poly([(-4.5, 16), (-8, 12), (-5.5, 11), (-2, 15)], (225, 210, 175))
    flame(p, 0, 17, 13, 11)


def trident(p):
    teal = (40, 150, 160)
    p.rect(-55, -1.8, 27, 1.8, GOLD, radius=1)
    p.rect(-55, -2.8, -50, 2.8, teal, radius=1)
    p.rect(-10, -2.6, -2, 2.6, teal, radius=1)
    for y, tip in ((0, 56), (6, 49), (-6, 49)):
        # A prong with its barbs: the outer prongs carry theirs on the outside only.
        up = 2.8 if y >= 0 else 1.2
        down = 2.8 if y <= 0 else 1.2
        p.poly([(30, y + 1.2), (tip - 6, y + 1.2), (tip - 7, y + up), (tip, y), (tip - 7, y - down),
                (tip - 6, y - 1.2), (30, y - 1.2)], GOLD)
    p.polyline([(33, 6), (28.5, 5), (26.5, 0), (28.5, -5), (33, -6)], 3.2, GOLD)
    p.circle(26, 0, 2.6, teal)


def burning_ball(p):
    for i in range(8):
        flame(p, 0, 9, 12, 13.5 - 3 * (i % 2), rotation=i * 45 + 22.5, pivot=(0, 0))
    p.circle(0, 0, 14.5, (150, 45, 25))
    p.polyline([(-10, 6), (-4, 2), (-5, -5), (2, -9)], 1.3, (255, 200, 60), outline=False)
    p.polyline([(-4, 2), (5, 5), (11, 2)], 1.3, (255, 200, 60), outline=False)
    p.polyline([(5, 5), (6, 12)], 1.1, (255, 200, 60), outline=False)


def acid_bottle(p):
    glass = (205, 235, 225)
    bottle = union(circle_sdf(0, -11.5, 10), rect_sdf(-3.5, -4, 3.5, 17, 1))
    p.shape(bottle, (-10, -22, 10, 17), glass)
    acid = (110, 230, 60)
    p.shape(intersect(circle_sdf(0, -11.5, 8.3), lambda x, y: y + 8 - 0.5 * math.sin(x)), (-9, -20, 9, -7), acid,
            outline=False)
    for x, y, r in [(-3, -14, 1.4), (3, -10, 1.0), (1, -17, 0.9)]:
        p.circle(x, y, r, (190, 255, 150), outline=False)
    p.circle(5, -6, 1.4, WHITE, outline=False, alpha=0.8)
    p.rect(-4.8, 15, 4.8, 22, WOOD, radius=1.5)


def frozen_spear(p):
    ice, deep = (175, 225, 250), (110, 190, 245)
    p.rect(-55, -2.2, 34, 2.2, ice, radius=1.5)
    for x in range(-48, 24, 12):
        p.poly([(x, 2), (x + 3, 5), (x + 5, 2)], (225, 245, 255))
        p.poly([(x + 6, -2), (x + 9, -5), (x + 11, -2)], (225, 245, 255))
    p.poly([(29, 5), (40, 6.5), (56, 0), (40, -6.5), (29, -5), (32, 0)], deep)
    p.poly([(33, 2.5), (40, 4), (52, 0), (40, 0)], (215, 240, 255), outline=False)


def jellyfish(p):
    pink, light = (230, 110, 220), (245, 170, 235)
    for i, y in enumerate((-9, -4.5, 0, 4.5, 9)):
        pts = [(5 - t * 2.2, y * (1 - t / 28) + 1.8 * math.sin(t * 0.6 + i)) for t in range(12)]
        p.polyline(pts, 1.6, light)
    p.shape(intersect(ellipse_sdf(9, 0, 10.5, 14), lambda x, y: 3 - x + 1.2 * math.cos(y * 1.1)),
            (-1, -14, 20, 14), pink, alpha=0.95)
    p.ellipse(12, 4, 3.5, 5, (255, 215, 250), outline=False, alpha=0.8)
    p.polyline([(8, -10), (11, -6), (8, -3), (11, 1)], 1, (255, 240, 90), outline=False)


def marshmallow(p):
    p.rect(-14, -9, 14, 9, (255, 236, 240), radius=4)
    p.shape(intersect(rect_sdf(-14, -9, 14, 9, 4), lambda x, y: x + 7 - 1.5 * math.cos(y * 0.3)),
            (-14, -9, -3, 9), (215, 160, 90), outline=False)
    p.shape(intersect(rect_sdf(-14, -9, 14, 9, 4), lambda x, y: x + 11.5 - 1.2 * math.cos(y * 0.3)),
            (-14, -9, -8, 9), (150, 95, 50), outline=False)
    p.ellipse(9, 0, 3, 8, (255, 215, 225), outline=False)


def syringe(p):
    p.rect(-35, -5, -33, 5, (120, 125, 135), radius=0.8)
    p.rect(-34, -1.2, -19, 1.2, (150, 155, 165))
    p.rect(24, -0.6, 35.5, 0.6, STEEL)
    p.rect(19.5, -2, 24.5, 2, STEEL_DARK, radius=0.5)
    p.rect(-20, -4.5, 20, 4.5, (225, 235, 242), radius=1)
    p.rect(-10, -3.2, 18.5, 3.2, (110, 220, 90), outline=False)
    p.rect(-12, -3.4, -10, 3.4, BLACK, outline=False)
    for x in range(-6, 18, 5):
        p.line(x, 2, x, 4.5, 0.7, (90, 110, 110))
    p.rect(-21.5, -7, -19, 7, (150, 155, 165), radius=0.8)


def cat(p):
    fur, stripe = (245, 150, 50), (190, 90, 25)
    leaping_body(p, fur, (255, 225, 190), (-16, 2, -23, 9, 2.2, 1.8), [(-12, -4, -23, -9), (4, -4, 15, -10)],
                 2.4, (-3, 0, 15, 7.5))
    for x in (-12, -7, -2):
        p.capsule(x, 7, x + 1.5, 3, 1, stripe, outline=False)
    p.poly([(8, 5), (9.5, 13), (14, 8)], fur)
    p.poly([(15, 9), (20.5, 12.5), (20.5, 5)], fur)
    p.circle(14, 2, 7.5, fur)
    p.circle(13, 4, 1.4, BLACK, outline=False)
    p.circle(18, 4, 1.4, BLACK, outline=False)
    p.circle(20.5, 1, 1.2, (250, 130, 150), outline=False)
    for dy in (-0.5, 1.5):
        p.line(20, 0 + dy * 0.3, 24.5, dy, 0.5, BLACK)


def swordfish(p):
    blue, belly = (55, 105, 190), (200, 215, 230)
    p.poly([(-3, 6), (5, 12), (9, 6)], (40, 80, 160))
    p.poly([(-31, 0), (-44, 9), (-40, 0), (-44, -9)], (40, 80, 160))
    p.poly([(20, 2), (50, 0.4), (50, -0.4), (20, -2)], (150, 160, 180))
    p.ellipse(-5, 0, 27, 7.5, blue)
    p.shape(intersect(ellipse_sdf(-5, 0, 27, 7.5), lambda x, y: y + 1), (-32, -8, 22, 0), belly, outline=False)
    p.circle(14, 2, 1.8, WHITE, outline=False)
    p.circle(14.4, 2, 1, BLACK, outline=False)
    p.polyline([(8, 3.5), (6, 0), (8, -3.5)], 0.8, (30, 60, 120), outline=False)
    p.poly([(-3, -4), (1, -9), (4, -4)], (40, 80, 160))


def baguette(p):
    p.capsule(-33, 0, 33, 0, 6.5, (220, 160, 75))
    p.ellipse(0, 1, 33, 3.5, (235, 185, 100), outline=False)
    for x in range(-25, 27, 10):
        p.ellipse(x, 1, 5, 1.6, (160, 100, 40), rotation=25, outline=False)
        p.ellipse(x + 0.6, 1.7, 4, 0.9, (250, 225, 160), rotation=25, outline=False)


def kunai(p):
    p.ring(-17, 0, 3.5, 1.9, STEEL_DARK)
    p.rect(-14, -1.8, 1, 1.8, BLACK, radius=0.5)
    for x in range(-12, 0, 3):
        p.line(x, -1.8, x + 1.5, 1.8, 0.9, (200, 40, 50))
    p.poly([(0, 0), (6, 3.8), (20.5, 0), (6, -3.8)], STEEL)
    p.line(1, 0, 18, 0, 0.8, STEEL_DARK)


def flag(p):
    cloth = [(14 + t, 1.5 + 0.8 * math.sin(t * 0.35)) for t in range(0, 31, 3)]
    cloth += [(44 - t, 14 + 1.3 * math.sin(t * 0.3 + 1)) for t in range(0, 31, 3)]
    p.rect(-50, -1.3, 44, 1.3, (200, 200, 210), radius=1)
    p.poly(cloth, (225, 40, 50))
    p.poly(star_points(29, 8, 4.5, 1.8), WHITE, outline=False)
    p.poly([(43, 2.5), (50, 0), (43, -2.5)], GOLD)


def alien_probe(p):
    p.shape(intersect(circle_sdf(0, 1, 10), lambda x, y: 1 - y), (-10, 1, 10, 11), (150, 235, 210), alpha=0.85)
    p.circle(0, 4, 4, (100, 200, 80), outline=False)
    p.ellipse(-1.5, 4.5, 1.2, 1.8, BLACK, outline=False)
    p.ellipse(1.5, 4.5, 1.2, 1.8, BLACK, outline=False)
    p.ellipse(0, -1, 24, 5.5, (190, 195, 210))
    p.ellipse(0, -3.5, 14, 3, (120, 125, 140), outline=False)
    for x in (-17, -8.5, 0, 8.5, 17):
        p.circle(x, 0, 1.5, (255, 230, 80), outline=False)
    p.rect(-6, -8, 6, -6, (90, 240, 160), radius=1)


def gamepad(p):
    grey = (70, 70, 85)
    body = union(rect_sdf(-15, -3.5, 15, 9.5, 5), capsule_sdf(-12, -0.5, -15, -7.5, 5.5),
                 capsule_sdf(12, -0.5, 15, -7.5, 5.5))
    p.rect(-5, 9, 5, 12.5, grey, radius=1)
    p.shape(body, (-21, -13.5, 21, 9.5), grey)
    p.rect(-12, 1.5, -5, 3.9, BLACK, outline=False)
    p.rect(-9.7, -0.8, -7.3, 6.2, BLACK, outline=False)
    for x, y, c in [(9, 5.5, (240, 200, 40)), (6, 2.5, (60, 140, 240)), (12, 2.5, (230, 50, 50)),
                    (9, -0.5, (60, 200, 80))]:
        p.circle(x, y, 1.7, c, outline=False)
    p.rect(-2.5, 3.5, 2.5, 5, (150, 150, 165), radius=0.7, outline=False)


def turtle_shell(p):
    p.rect(-25, -11, 25, -5, (245, 225, 160), radius=3)
    dome = intersect(ellipse_sdf(0, -7, 24, 18), lambda x, y: -6 - y)
    p.shape(dome, (-24, -6, 24, 11), (60, 170, 70))
    plates = (40, 120, 50)
    p.polyline([(-6, -6), (-7, 2), (0, 6), (7, 2), (6, -6)], 1.4, plates, outline=False)
    p.polyline([(-7, 2), (-16, 4)], 1.4, plates, outline=False)
    p.polyline([(7, 2), (16, 4)], 1.4, plates, outline=False)
    p.polyline([(0, 6), (0, 11)], 1.4, plates, outline=False)
    p.ellipse(-8, 6, 5, 2, (150, 230, 150), rotation=20, outline=False, alpha=0.6)


def emitted_heart(p):
    p.poly(heart_points(0, 0, 18), (235, 40, 80))
    p.circle(-4, 3.5, 1.8, (255, 180, 200), outline=False)


def frozen_shard(p):
    p.poly([(-12, 0), (-6, 3.5), (8, 2.5), (12.5, 0), (8, -2.5), (-6, -3.5)], (170, 225, 255))
    p.poly([(-6, 1.8), (8, 1.2), (11, 0), (-9, 0)], (230, 248, 255), outline=False)


def acid_part(p):
    cx, r = 2, 6
    arc = [(cx + r * math.cos(math.radians(a)), r * math.sin(math.radians(a))) for a in range(-127, 128, 10)]
    p.poly([(-8, 0)] + arc[::-1] + [], (120, 230, 50))
    p.circle(4, 2, 1.5, (210, 255, 180), outline=False)


def fire_blob(p):
    flame(p, 0, -7.5, 15, 16)


# file name, painter, picture bounds (units)
KINDS = [
    ("magicarrow", magic_arrow, (-35, 33, -7, 7)),
    ("mjolnir", mjolnir, (-26, 26, -20, 20)),
    ("nyancat", nyan_cat, (-31, 31, -19, 19)),
    ("dog", dog, (-30, 30, -16, 16)),
    ("shovel", shovel, (-46, 46, -12, 12)),
    ("dubstepgrenade", dubstep_grenade, (-16, 16, -16, 17)),
    ("fireworkarrow", firework_arrow, (-35, 33, -8, 8)),
    ("sword", sword, (-57, 57, -11, 11)),
    ("chainsaw", chainsaw, (-76, 76, -17, 17)),
    ("lightsaber", lightsaber, (-90, 90, -6, 6)),
    ("trondisk", tron_disk, (-26, 26, -26, 26)),
    ("propeller", propeller, (-40, 40, -7, 7)),
    ("card", card, (-16, 16, -21, 21)),
    ("trashcan", trash_can, (-26, 26, -31, 31)),
    ("jokergrenade", joker_grenade, (-16, 16, -16, 17)),
    ("snowball", snowball, (-16, 16, -16, 16)),
    ("watermelon", watermelon, (-26, 26, -26, 27)),
    ("phone", phone, (-11, 11, -21, 21)),
    ("molotov", molotov, (-11, 11, -25, 28)),
    ("trident", trident, (-56, 56, -10, 10)),
    ("burningball", burning_ball, (-23, 23, -23, 23)),
    ("acidbottle", acid_bottle, (-11, 11, -23, 23)),
    ("frozenspear", frozen_spear, (-57, 57, -8, 8)),
    ("lovearrow", love_arrow, (-35, 33, -7, 7)),
    ("jellyfish", jellyfish, (-21, 21, -15, 15)),
    ("marshmallow", marshmallow, (-15, 15, -10, 10)),
    ("syringe", syringe, (-36, 36, -8, 8)),
    ("cat", cat, (-27, 27, -15, 15)),
    ("swordfish", swordfish, (-51, 51, -13, 13)),
    ("baguette", baguette, (-40, 40, -8, 8)),
    ("kunai", kunai, (-21, 21, -5, 5)),
    ("flag", flag, (-51, 51, -16, 16)),
    ("alienprobe", alien_probe, (-25, 25, -10, 12)),
    ("gamepad", gamepad, (-21, 21, -14, 14)),
    ("turtleshell", turtle_shell, (-26, 26, -12, 12)),
    ("emittedheart", emitted_heart, (-11, 11, -11, 11)),
    ("emittedcard", emitted_card, (-16, 16, -21, 21)),
    ("emittedtrondisk", emitted_tron_disk, (-19, 19, -19, 19)),
    ("frozenshard", frozen_shard, (-13, 13, -4.5, 4.5)),
    ("acidpart", acid_part, (-9, 9, -7, 7)),
    ("fireblob", fire_blob, (-9, 9, -9, 9)),
]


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


def picture(name, paint, bounds):
    """Paints one weapon's picture; the bounds are made symmetric about the origin, so the picture is
    centred on it."""
    xmin, xmax, ymin, ymax = bounds
    half_w, half_h = max(-xmin, xmax), max(-ymin, ymax)
    p = Painter((-half_w, half_w, -half_h, half_h), SCALE, outline_px=1.5)
    paint(p)
    p.canvas.save(os.path.join(OUT, name + ".png"))


def main():
    os.makedirs(OUT, exist_ok=True)
    table = []
    for name, paint, bounds, settings in WEAPONS:
        file = name.lower()
        picture(file, paint, bounds)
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
    for file, paint, bounds in KINDS:
        picture(file, paint, bounds)

if __name__ == "__main__":
    main()
