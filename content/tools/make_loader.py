#!/usr/bin/env python3
"""Writes the start-up pictures: content/resources/loader/Loader.png (the splash, portrait) and
content/resources/loader/Loader_horizontal_4x.png (the tap-to-start overlay, landscape). Both show
two fighters facing each other on a hill at dusk, an axe spinning between them; the texts are drawn
over them by the game. Small pictures: the game scales them to cover the screen.
Run: python3 content/tools/make_loader.py"""
import math
import os

from raster import Painter

HERE = os.path.dirname(os.path.abspath(__file__))
OUT = os.path.join(HERE, "..", "resources", "loader")
SKY_TOP, SKY_LOW = (40, 46, 92), (236, 128, 74)
SUN, HILL, HILL_FAR = (255, 214, 120), (52, 38, 56), (96, 60, 84)
FIRST, SECOND, SKIN = (70, 140, 230), (226, 80, 62), (240, 196, 160)
STEEL, WOOD = (210, 214, 224), (150, 100, 56)


def sky(p, w, h):
    c = p.canvas
    for y in range(c.h):
        k = y / max(1, c.h - 1)
        col = tuple(SKY_TOP[i] * (1 - k) + SKY_LOW[i] * k for i in range(3))
        for x in range(c.w):
            c.blend(x, y, col, 1.0)


def fighter(p, x, ground, facing, colour, size):
    s = size
    p.capsule(x - 0.18 * s * facing, ground, x - 0.05 * s * facing, ground + 0.55 * s, 0.09 * s, (40, 40, 52))
    p.capsule(x + 0.16 * s * facing, ground, x + 0.05 * s * facing, ground + 0.55 * s, 0.09 * s, (40, 40, 52))
    p.capsule(x, ground + 0.6 * s, x, ground + 1.05 * s, 0.2 * s, colour)
    p.capsule(x, ground + 0.95 * s, x + 0.45 * s * facing, ground + 1.25 * s, 0.07 * s, SKIN)
    p.circle(x, ground + 1.35 * s, 0.2 * s, SKIN)
    p.circle(x + 0.08 * s * facing, ground + 1.38 * s, 0.035 * s, (30, 30, 40), outline=False)


def axe(p, cx, cy, size, turn):
    a = math.radians(turn)
    dx, dy = math.cos(a) * size, math.sin(a) * size
    p.capsule(cx - dx * 0.5, cy - dy * 0.5, cx + dx * 0.5, cy + dy * 0.5, size * 0.06, WOOD)
    hx, hy = cx + dx * 0.45, cy + dy * 0.45
    nx, ny = -dy, dx
    blade = [(hx - nx * 0.05, hy - ny * 0.05), (hx + nx * 0.35 - dx * 0.18, hy + ny * 0.35 - dy * 0.18),
             (hx + nx * 0.38 + dx * 0.12, hy + ny * 0.38 + dy * 0.12), (hx + nx * 0.05, hy + ny * 0.05)]
    p.poly(blade, STEEL)


def scene(w, h, path):
    p = Painter((0, w, 0, h), 1.0, outline_px=2.0)
    sky(p, w, h)
    p.circle(w * 0.5, h * 0.42, min(w, h) * 0.16, SUN, outline=False)
    p.ellipse(w * 0.2, h * 0.18, w * 0.45, h * 0.16, HILL_FAR, outline=False)
    p.ellipse(w * 0.85, h * 0.16, w * 0.4, h * 0.14, HILL_FAR, outline=False)
    p.rect(0, 0, w, h * 0.2, HILL, outline=False)
    p.ellipse(w * 0.5, h * 0.2, w * 0.7, h * 0.07, HILL, outline=False)
    size = min(w, h) * 0.3
    ground = h * 0.22
    fighter(p, w * 0.22 if w > h else w * 0.2, ground, 1, FIRST, size)
    fighter(p, w * 0.78 if w > h else w * 0.8, ground, -1, SECOND, size)
    axe(p, w * 0.5, ground + size * 1.5, size * 0.5, 35)
    for i, (x0, x1) in enumerate(((0.36, 0.44), (0.56, 0.64))):
        y = ground + size * (1.35 + 0.12 * i)
        p.line(w * x0, y, w * x1, y + size * 0.05, 2, (255, 240, 220), alpha=0.6)
    p.canvas.save(path)


def main():
    os.makedirs(OUT, exist_ok=True)
    scene(540, 960, os.path.join(OUT, "Loader.png"))
    scene(960, 540, os.path.join(OUT, "Loader_horizontal_4x.png"))


if __name__ == "__main__":
    main()
