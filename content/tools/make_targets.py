#!/usr/bin/env python3
"""Writes the pictures of bird hunt's and apple shoot's targets into content/resources/modes/: the bird's
two wing frames and its fallen look (facing -x, the way an unflipped bird flies), the coin and clock
power-ups, the meat a fallen bird leaves and the six fruits. Two pixels per unit, centred on the
object's origin. Run: python3 content/tools/make_targets.py"""
import math
import os

from raster import Painter

OUT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "resources", "modes")
SCALE = 2

FEATHER, FEATHER_DARK, BELLY = (70, 110, 200), (40, 70, 150), (235, 225, 200)
BEAK, EYE_WHITE, EYE = (250, 170, 40), (255, 255, 255), (20, 20, 30)


def bird_body(p, wing_up):
    p.poly([(28, 4), (46, 16), (46, -8)], FEATHER_DARK)                     # tail
    p.ellipse(4, 0, 28, 18, FEATHER)                                        # body
    p.ellipse(0, -6, 18, 9, BELLY, outline=False)
    p.circle(-24, 10, 13, FEATHER)                                          # head
    p.poly([(-35, 14), (-50, 8), (-35, 4)], BEAK)                           # beak
    p.circle(-27, 13, 4.5, EYE_WHITE, outline=False)
    p.circle(-28.5, 13, 2.2, EYE, outline=False)
    if wing_up:
        p.poly([(-4, 8), (20, 10), (26, 40), (6, 34)], FEATHER_DARK)
    else:
        p.poly([(-4, 2), (20, 4), (24, -26), (4, -22)], FEATHER_DARK)


def bird_up(p):
    bird_body(p, True)


def bird_down(p):
    bird_body(p, False)


def bird_dead(p):
    p.poly([(28, -4), (46, -16), (46, 8)], FEATHER_DARK)
    p.ellipse(4, 0, 28, 18, FEATHER)
    p.ellipse(0, 6, 18, 9, BELLY, outline=False)
    p.circle(-24, -8, 13, FEATHER)
    p.poly([(-35, -12), (-50, -6), (-35, -2)], BEAK)
    p.line(-31, -15, -24, -8, 2.2, EYE)                                     # crossed-out eye
    p.line(-31, -8, -24, -15, 2.2, EYE)
    p.poly([(-2, -6), (18, -8), (22, -30), (6, -26)], FEATHER_DARK)
    p.line(-6, 18, -10, 26, 2.5, BEAK)                                      # legs up
    p.line(8, 18, 10, 26, 2.5, BEAK)


def coin(p):
    p.circle(0, 0, 26, (230, 175, 30))
    p.circle(0, 0, 20, (250, 205, 60), outline=False)
    pts = []
    for k in range(10):
        r = 13 if k % 2 == 0 else 5.5
        a = math.radians(90 + k * 36)
        pts.append((r * math.cos(a), r * math.sin(a)))
    p.poly(pts, (255, 240, 150))


def clock(p):
    p.rect(-5, 24, 5, 32, (150, 160, 175), radius=2)
    p.circle(0, 0, 26, (60, 170, 90))
    p.circle(0, 0, 20, (245, 250, 245), outline=False)
    for k in range(12):
        a = math.radians(k * 30)
        p.line(17 * math.cos(a), 17 * math.sin(a), 20 * math.cos(a), 20 * math.sin(a), 1.5, (40, 50, 60))
    p.line(0, 0, 0, 14, 3, (30, 30, 40))
    p.line(0, 0, 10, -4, 3, (200, 50, 40))
    p.circle(0, 0, 2.5, (30, 30, 40), outline=False)


def meat(p):
    p.capsule(6, -4, 24, 10, 4, (240, 235, 220))
    p.circle(26, 13, 5, (240, 235, 220))
    p.circle(21, 15, 4.5, (240, 235, 220))
    p.ellipse(-6, -8, 18, 13, (175, 90, 50), rotation=0.5)
    p.ellipse(-9, -6, 10, 6, (205, 120, 70), rotation=0.5, outline=False)


def fruit_apple(colour, highlight):
    def paint(p):
        p.circle(-7, -1, 15, colour)
        p.circle(7, -1, 15, colour)
        p.ellipse(0, -4, 18, 14, colour, outline=False)
        p.line(0, 12, 2, 21, 3, (110, 70, 40))
        p.ellipse(8, 19, 7, 3.5, (70, 160, 60), rotation=0.4)
        p.ellipse(-8, 5, 4, 6, highlight, outline=False, rotation=-0.4)
    return paint


def lemon(p):
    p.ellipse(0, 0, 22, 15, (250, 220, 50))
    p.circle(-21, 0, 4, (250, 220, 50))
    p.circle(21, 0, 4, (250, 220, 50))
    p.ellipse(-6, 5, 6, 3, (255, 245, 160), outline=False)


def orange(p):
    p.circle(0, 0, 18, (245, 140, 30))
    for x, y in [(-6, 4), (5, 8), (8, -4), (-3, -8), (-10, -3), (2, 0)]:
        p.circle(x, y, 1.2, (215, 110, 20), outline=False)
    p.ellipse(4, 18, 6, 3, (70, 160, 60), rotation=0.3)
    p.ellipse(-7, 6, 4, 5, (255, 190, 110), outline=False)


def pear(p):
    p.circle(0, -8, 15, (190, 210, 70))
    p.circle(0, 8, 9, (190, 210, 70))
    p.ellipse(0, 0, 12, 12, (190, 210, 70), outline=False)
    p.line(0, 16, 2, 24, 3, (110, 70, 40))
    p.ellipse(-6, -4, 3.5, 6, (230, 240, 150), outline=False)


def pineapple(p):
    for k, a in enumerate((-0.5, -0.2, 0.0, 0.2, 0.5)):
        p.poly([(-3 + 2 * k - 4, 14), (-3 + 2 * k + 4, 14), (-3 + 2 * k + 20 * math.sin(a), 34)], (60, 150, 60))
    p.ellipse(0, -4, 15, 20, (220, 170, 50))
    for y in (-16, -8, 0, 8):
        p.line(-12, y - 4, 12, y + 4, 1.5, (170, 120, 30))
        p.line(-12, y + 4, 12, y - 4, 1.5, (170, 120, 30))


PICTURES = [
    ("bird_up", bird_up, (-52, 48, -30, 42)),
    ("bird_down", bird_down, (-52, 48, -30, 42)),
    ("bird_dead", bird_dead, (-52, 48, -32, 30)),
    ("powerup_coin", coin, (-28, 28, -28, 28)),
    ("powerup_time", clock, (-28, 28, -28, 34)),
    ("bird_meat", meat, (-26, 32, -24, 20)),
    ("fruit_apple", fruit_apple((215, 35, 40), (250, 150, 150)), (-24, 24, -20, 24)),
    ("fruit_applegreen", fruit_apple((110, 195, 60), (200, 240, 160)), (-24, 24, -20, 24)),
    ("fruit_lemon", lemon, (-27, 27, -17, 17)),
    ("fruit_orange", orange, (-20, 20, -20, 22)),
    ("fruit_pear", pear, (-17, 17, -25, 26)),
    ("fruit_pineapple", pineapple, (-17, 17, -26, 36)),
]


def picture(name, paint, bounds):
    xmin, xmax, ymin, ymax = bounds
    half_w, half_h = max(-xmin, xmax), max(-ymin, ymax)
    p = Painter((-half_w, half_w, -half_h, half_h), SCALE, outline_px=1.5)
    paint(p)
    p.canvas.save(os.path.join(OUT, name + ".png"))


def main():
    os.makedirs(OUT, exist_ok=True)
    for name, paint, bounds in PICTURES:
        picture(name, paint, bounds)


if __name__ == "__main__":
    main()
