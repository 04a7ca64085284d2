#!/usr/bin/env python3
"""Writes the achievement icons: one page, content/resources/profile/achievement_icons.png, and its
regions, achievement_icons.json, one 64-pixel badge per name of achievements.json's iconSpriteName
lists (a symbol on a coloured disc; a levelled achievement's badges carry one pip per level, up to
its level).
Run: python3 content/tools/make_achievements.py"""
import json
import math
import os

from raster import Painter, shade

HERE = os.path.dirname(os.path.abspath(__file__))
PROFILE = os.path.join(HERE, "..", "resources", "profile")
SIZE = 64  # pixels per badge; the badge spans -32..32 units, one pixel per unit
WHITE, INK, GOLD, RED = (248, 248, 250), (45, 40, 50), (250, 205, 60), (225, 50, 45)
WOOD, STEEL, GREEN = (170, 115, 60), (205, 210, 220), (90, 180, 80)


def star_points(cx, cy, r_out, r_in, n=5, turn=90.0):
    return [(cx + (r_out if i % 2 == 0 else r_in) * math.cos(math.radians(turn + i * 180.0 / n)),
             cy + (r_out if i % 2 == 0 else r_in) * math.sin(math.radians(turn + i * 180.0 / n)))
            for i in range(2 * n)]


def arrow(p, x0, y0, x1, y1, colour=WHITE):
    p.line(x0, y0, x1, y1, 3, colour)
    a = math.atan2(y1 - y0, x1 - x0)
    tip = [(x1 + 5 * math.cos(a), y1 + 5 * math.sin(a)),
           (x1 + 6 * math.cos(a + 2.3), y1 + 6 * math.sin(a + 2.3)),
           (x1 + 6 * math.cos(a - 2.3), y1 + 6 * math.sin(a - 2.3))]
    p.poly(tip, colour, outline=False)


def trophy(p, colour=GOLD):
    # The handles first: the cup covers their inner halves.
    p.ring(-12, 8, 6, 3, colour)
    p.ring(12, 8, 6, 3, colour)
    p.poly([(-12, 16), (12, 16), (7, -2), (-7, -2)], colour)
    p.rect(-2, -10, 2, -2, colour, outline=False)
    p.rect(-9, -16, 9, -10, colour, radius=1)


def apple(p):
    p.circle(-5, -2, 11, RED)
    p.circle(5, -2, 11, RED, outline=False)
    p.line(0, 8, 2, 15, 2.5, WOOD)
    p.ellipse(6, 13, 4, 2, GREEN, rotation=20)


def crown(p, colour=GOLD):
    p.poly([(-15, -9), (15, -9), (17, 10), (8, 1), (0, 14), (-8, 1), (-17, 10)], colour)


def bolt(p, colour=GOLD):
    p.poly([(4, 17), (-9, -1), (-1, -1), (-5, -17), (10, 3), (2, 3)], colour)


def heart(p, colour=RED):
    pts = []
    for i in range(40):
        t = 2 * math.pi * i / 40
        pts.append((0.9 * 16 * math.sin(t) ** 3,
                    0.9 * (13 * math.cos(t) - 5 * math.cos(2 * t) - 2 * math.cos(3 * t) - math.cos(4 * t)) + 2))
    p.poly(pts, colour)


def shield(p, colour=STEEL):
    p.poly([(-13, 14), (13, 14), (12, -2), (0, -17), (-12, -2)], colour)


def sword(p, angle):
    c, s = math.cos(math.radians(angle)), math.sin(math.radians(angle))
    p.line(-14 * c, -14 * s, 16 * c, 16 * s, 4, STEEL)
    p.line(-9 * c + 6 * s, -9 * s - 6 * c, -9 * c - 6 * s, -9 * s + 6 * c, 3, WOOD)


# --- a symbol per achievement ---
def win(p): trophy(p)
def first_win(p): trophy(p, WHITE); p.poly(star_points(0, 6, 6, 2.5), GOLD, outline=False)
def sniper(p):
    p.ring(0, 0, 15, 12, WHITE)
    for dx, dy in ((1, 0), (-1, 0), (0, 1), (0, -1)):
        p.line(dx * 6, dy * 6, dx * 19, dy * 19, 2.5, WHITE)
    p.circle(0, 0, 2.5, RED, outline=False)
def hunter(p):
    p.polyline([(-6, 18), (4, 8), (6, 0), (4, -8), (-6, -18)], 3, WOOD)
    p.line(-6, 18, -6, -18, 1.2, WHITE)
    arrow(p, -14, 0, 12, 0)
def competitor(p): sword(p, 45); sword(p, 135)
def headshot(p):
    p.circle(0, 0, 13, (240, 200, 160))
    p.rect(-13, 3, 13, 8, INK, outline=False)
    arrow(p, -20, 14, 4, 4)
def bullseye(p):
    for r, c in ((17, WHITE), (12, RED), (7, WHITE), (3, RED)):
        p.circle(0, 0, r, c, outline=r == 17)
    arrow(p, 16, 16, 2, 2, INK)
def fatality(p):
    p.circle(0, 4, 13, WHITE)
    p.rect(-7, -14, 7, -4, WHITE, radius=2)
    p.circle(-5, 4, 3.5, INK, outline=False)
    p.circle(5, 4, 3.5, INK, outline=False)
    p.poly([(0, -1), (2, -5), (-2, -5)], INK, outline=False)
def shot_speed(p):
    bolt(p)
    for y in (-8, 0, 8):
        p.line(-18, y, -11, y, 2, WHITE)
def trick_shot(p):
    p.polyline([(-16, -10), (-10, 8), (0, 12), (8, 4)], 3, WHITE)
    arrow(p, 8, 4, 12, -4)
    p.circle(-16, -10, 3, RED, outline=False)
def skill_shot(p): p.poly(star_points(0, 0, 17, 7), GOLD)
def arrow_to_the_knee(p):
    p.polyline([(-6, 18), (-2, 0), (-8, -18)], 8, (70, 90, 160))
    p.circle(-2, 0, 5, (240, 200, 160))
    arrow(p, 16, 8, -4, -1)
def im_a_pro(p): crown(p); p.circle(0, -4, 3, RED, outline=False)
def domination(p):
    p.poly([(-18, -14), (0, 12), (18, -14)], (130, 120, 110))
    p.line(0, 12, 0, 20, 1.8, WHITE)
    p.poly([(0, 20), (10, 17), (0, 14)], RED, outline=False)
def try_hard(p):
    p.poly([(0, 18)] + [(11 * math.cos(t), -4 + 11 * math.sin(t))
                        for t in (math.radians(a) for a in range(30, -211, -20))], (120, 190, 250))
def fruit_slayer(p):
    apple(p)
    p.line(-16, -14, 16, 14, 2.5, WHITE)
def great_hunt(p):
    p.ellipse(0, -6, 7, 10, WOOD)
    for sx in (-1, 1):
        p.polyline([(sx * 4, 2), (sx * 9, 12), (sx * 15, 16)], 2.5, (235, 225, 200))
        p.line(sx * 9, 12, sx * 5, 17, 2, (235, 225, 200))
def unite(p):
    p.ring(-6, 0, 11, 7, GOLD)
    p.ring(6, 0, 11, 7, STEEL)
def come_back(p):
    pts = [(14 * math.cos(math.radians(a)), 14 * math.sin(math.radians(a))) for a in range(60, 360, 15)]
    p.polyline(pts, 4, WHITE)
    arrow(p, pts[-2][0], pts[-2][1], pts[-1][0] + 2, pts[-1][1] + 3)
def sea_rage(p):
    p.line(0, -18, 0, 10, 3, GOLD)
    for x in (-8, 0, 8):
        p.poly([(x - 3, 10), (x, 18), (x + 3, 10)], GOLD, outline=False)
    p.line(-8, 10, 8, 10, 2.5, GOLD)
    p.polyline([(-18, -8), (-12, -4), (-6, -8), (0, -4), (6, -8), (12, -4), (18, -8)], 3, (120, 200, 255))
def kings_and_gods(p):
    crown(p)
    p.poly([(2, 8), (-4, 0), (0, 0), (-2, -7), (5, 2), (1, 2)], WHITE, outline=False)
def heroes_and_villains(p):
    shield(p)
    p.poly([(0, 14), (13, 14), (12, -2), (0, -17)], INK, outline=False)
def music(p):
    p.ellipse(-8, -10, 6, 4.5, WHITE, rotation=20)
    p.ellipse(8, -6, 6, 4.5, WHITE, rotation=20)
    p.line(-3, -9, -3, 14, 2.5, WHITE)
    p.line(13, -5, 13, 18, 2.5, WHITE)
    p.poly([(-4, 15), (14, 19), (14, 13), (-4, 9)], WHITE, outline=False)
def sport(p):
    p.circle(0, 0, 16, WHITE)
    p.poly([(0, 6), (6, 2), (4, -5), (-4, -5), (-6, 2)], INK, outline=False)
def brutal(p):
    p.line(-12, -16, 8, 14, 4, WOOD)
    p.poly([(2, 6), (16, 18), (19, 2), (8, -2)], STEEL)
def girls_power(p): heart(p, (240, 90, 160))
def greatest_warriors(p): shield(p, GOLD); sword(p, 90)
def apple_perfect(p): apple(p); p.poly(star_points(11, 11, 8, 3.5), GOLD)
def apple_usual(p): apple(p)
def tournament(n):
    def draw(p):
        trophy(p, WHITE)
        for i in range(n):
            p.poly(star_points((i - (n - 1) / 2) * 8, 6, 4.5, 2), GOLD, outline=False)
    return draw


# type: (badge colour, symbol)
BADGES = {
    "Win": ((60, 110, 200), win), "Sniper": ((50, 60, 80), sniper), "Hunter": ((60, 130, 70), hunter),
    "Competitor": ((150, 60, 50), competitor), "Headshot": ((110, 60, 150), headshot),
    "Bullseye": ((40, 120, 150), bullseye), "Fatality": ((120, 20, 30), fatality),
    "FirstWin": ((200, 120, 40), first_win), "ShotSpee": ((60, 60, 140), shot_speed),
    "TrickShot": ((150, 90, 160), trick_shot), "SkillShot": ((40, 90, 130), skill_shot),
    "ArrowToTheKnee": ((170, 130, 60), arrow_to_the_knee), "ImAPro": ((90, 40, 120), im_a_pro),
    "Domination": ((70, 110, 170), domination), "TryHard": ((200, 90, 50), try_hard),
    "Fruitslayer": ((60, 140, 60), fruit_slayer), "GreatHunt": ((90, 130, 60), great_hunt),
    "Unite": ((80, 80, 150), unite), "ComeBack": ((40, 140, 120), come_back),
    "SeaRage": ((30, 70, 140), sea_rage), "KingsAndGods": ((130, 50, 140), kings_and_gods),
    "HeroesAndVillains": ((170, 60, 60), heroes_and_villains), "Music": ((200, 60, 130), music),
    "Sport": ((40, 150, 80), sport), "Brutal": ((100, 30, 30), brutal),
    "GirlsPower": ((150, 40, 120), girls_power), "GreatestWarriors": ((120, 80, 40), greatest_warriors),
    "AppleHitPerfect": ((190, 60, 60), apple_perfect), "AppleHitUsual": ((150, 100, 90), apple_usual),
    "TournamentWinEasy": ((170, 110, 70), tournament(1)), "TournamentWinMedium": ((150, 155, 170), tournament(2)),
    "TournamentWinHard": ((210, 170, 40), tournament(3)),
}


def badge(colour, symbol, level, levels):
    p = Painter((-SIZE / 2, SIZE / 2, -SIZE / 2, SIZE / 2), 1, outline_px=1.5)
    p.circle(0, 0, 30, shade(colour, 0.7))
    p.circle(0, 0, 27, colour, outline=False)
    symbol(p)
    if levels > 1:
        for i in range(level + 1):
            p.circle((i - level / 2) * 7, -24, 2.6, GOLD)
    return p.canvas


def main():
    with open(os.path.join(PROFILE, "achievements.json"), encoding="utf-8") as f:
        achievements = json.load(f)["achievements"]
    painted = {}
    for a in achievements:
        colour, symbol = BADGES[a["type"]]
        names = a["iconSpriteName"]
        for level, name in enumerate(names):
            painted[name] = badge(colour, symbol, level, len(names))
    # A grid of touching cells: each badge keeps a transparent margin inside its own.
    columns = 512 // SIZE
    places = {n: (i % columns * SIZE, i // columns * SIZE) for i, n in enumerate(sorted(painted))}
    height = 1 << math.ceil(math.log2((len(painted) + columns - 1) // columns * SIZE))
    page = Painter((0, 512, 0, height), 1).canvas
    for n, c in painted.items():
        page.blit(c, *places[n])
    page.save(os.path.join(PROFILE, "achievement_icons.png"))
    regions = {n: [places[n][0], places[n][1], c.w, c.h] for n, c in sorted(painted.items())}
    with open(os.path.join(PROFILE, "achievement_icons.json"), "w", encoding="utf-8") as f:
        json.dump({"image": "achievement_icons.png", "width": 512, "height": height, "regions": regions}, f,
                  indent=1, sort_keys=True)
        f.write("\n")


if __name__ == "__main__":
    main()
