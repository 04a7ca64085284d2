"""The catalogue's fighters past the first four, described by their looks rather than painted one by
one: hair, face, headgear, clothes and what they carry on the back, each a small painter shared by
everyone who wears it. make_characters.py draws them with the same builds, skeletons and animations
as the hand-painted four.

Heads are drawn with x to the front and y up, the head a circle of radius R centred at (0, R); the
region spans x -1.9R..1.9R and y -0.9R..3.2R. Torsos span x -0.95W..0.95W and y -12..L+14."""
import math

from raster import circle_sdf, intersect, shade

SKIN = (240, 196, 160)
WHITE = (250, 250, 250)
BLACK = (40, 36, 44)
GOLD = (235, 190, 60)


def _cap_sdf(R, low, front, grow=1.06):
    """The top of the head above `low` (times R) and behind `front` (times R)."""
    return intersect(circle_sdf(0, R, R * grow), lambda x, y: low * R - y, lambda x, y: x - front * R)


def cap(p, R, colour, low=1.35, front=0.55, grow=1.06):
    p.shape(_cap_sdf(R, low, front, grow), (-R * 1.1, R * low, R * front, R * 2.1), colour)


# --- hair: drawn behind the face ("back") and over the top of the head ("top") ---
def hair_back(p, R, style, c):
    if style == "long":
        p.ellipse(-R * 0.45, R * 0.55, R * 0.85, R * 1.35, c)
    elif style == "ponytail":
        p.capsule(-R * 0.8, R * 1.45, -R * 1.55, R * 0.15, R * 0.32, c, r1=R * 0.2)
    elif style == "bun":
        p.circle(-R * 0.75, R * 1.85, R * 0.45, c)
    elif style == "afro":
        p.circle(-R * 0.12, R * 1.45, R * 1.38, c)
    elif style == "curly":
        for i, a in enumerate(range(200, -10, -30)):
            p.circle(R * 1.0 * math.cos(math.radians(a)) - R * 0.05, R + R * 1.0 * math.sin(math.radians(a)),
                     R * (0.42 if i % 2 else 0.36), c)
    elif style == "wild":
        for a in range(210, 20, -28):
            x, y = R * 1.05 * math.cos(math.radians(a)), R + R * 1.05 * math.sin(math.radians(a))
            p.poly([(x * 0.7, R + (y - R) * 0.7), (x * 1.55, R + (y - R) * 1.55), (x * 0.9 + R * 0.25, R + (y - R) * 0.9)], c)


def hair_top(p, R, style, c):
    if style in ("short", "long", "ponytail", "bun", "wild"):
        cap(p, R, c, low=1.4 if style != "short" else 1.5)
    elif style == "curly":
        for x in (-0.6, -0.15, 0.3):
            p.circle(R * x, R * 1.85, R * 0.36, c)
    elif style == "spiky":
        pts = [(-R * 1.0, R * 1.3)]
        for i in range(5):
            x = -R * 0.95 + i * R * 0.38
            pts += [(x + R * 0.1, R * (2.45 - abs(i - 1.5) * 0.12)), (x + R * 0.3, R * 1.8)]
        pts += [(R * 0.65, R * 1.55), (R * 0.2, R * 1.7)]
        p.poly(pts, c)
    elif style == "slick":
        cap(p, R, c, low=1.55, front=0.75, grow=1.03)


# --- the face's extras ---
def facial(p, R, style, c):
    if style == "beard":
        p.ellipse(R * 0.35, R * 0.45, R * 0.85, R * 0.62, c)
        p.ellipse(R * 0.85, R * 0.7, R * 0.45, R * 0.16, shade(c, 0.92), rotation=-10)
    elif style == "long_beard":
        p.poly([(-R * 0.3, R * 0.9), (R * 1.0, R * 0.7), (R * 0.55, -R * 0.55), (R * 0.1, -R * 0.8)], c)
        p.ellipse(R * 0.85, R * 0.7, R * 0.45, R * 0.16, shade(c, 0.92), rotation=-10)
    elif style == "moustache":
        p.ellipse(R * 0.78, R * 0.66, R * 0.45, R * 0.15, c, rotation=-8)
    elif style == "curled":
        p.ellipse(R * 0.78, R * 0.66, R * 0.4, R * 0.12, c, rotation=-8)
        p.circle(R * 1.12, R * 0.8, R * 0.1, c)
    elif style == "goatee":
        p.ellipse(R * 0.6, R * 0.2, R * 0.3, R * 0.2, c, rotation=-20)
    elif style == "stubble":
        p.ellipse(R * 0.45, R * 0.45, R * 0.55, R * 0.35, c, outline=False, alpha=0.35)


def eyes(p, R, style, c):
    if style == "patch":
        p.line(-R * 0.6, R * 1.65, R * 0.95, R * 1.15, R * 0.1, BLACK)
        p.ellipse(R * 0.5, R * 1.12, R * 0.24, R * 0.26, BLACK)
    elif style == "shades":
        p.rect(R * 0.2, R * 0.98, R * 0.95, R * 1.3, c, radius=R * 0.12)
        p.line(-R * 0.15, R * 1.2, R * 0.25, R * 1.18, R * 0.08, BLACK)
    elif style == "glasses":
        p.ring(R * 0.5, R * 1.12, R * 0.3, R * 0.22, c, outline=False)
        p.line(-R * 0.15, R * 1.2, R * 0.22, R * 1.16, R * 0.07, c)
    elif style == "alien":
        p.ellipse(R * 0.48, R * 1.12, R * 0.3, R * 0.42, BLACK, rotation=-20)
        p.circle(R * 0.58, R * 1.28, R * 0.08, WHITE, outline=False)
    elif style == "mask":
        # A hood over everything but a slit for the eyes.
        p.shape(lambda x, y: max(circle_sdf(0, R, R * 1.05)(x, y), -(abs(y - R * 1.14) - R * 0.2)),
                (-R * 1.1, -R * 0.1, R * 1.1, R * 2.1), c)
        p.ellipse(R * 0.45, R * 1.12, R * 0.17, R * 0.16, WHITE, outline=False)
        p.ellipse(R * 0.52, R * 1.12, R * 0.09, R * 0.11, (30, 30, 40), outline=False)
    elif style == "clown":
        p.poly([(R * 0.45, R * 0.58), (R * 0.95, R * 0.48), (R * 0.85, R * 0.36), (R * 0.5, R * 0.44)], (200, 30, 40))
        p.ellipse(R * 0.47, R * 1.12, R * 0.26, R * 0.3, (60, 40, 70), outline=False, alpha=0.5)


# --- headgear ---
def headgear(p, R, kind, c, c2):
    if kind == "beanie":
        cap(p, R, c, low=1.3, front=0.85, grow=1.1)
        p.rect(-R * 1.1, R * 1.28, R * 0.9, R * 1.55, c2, radius=2)
        p.circle(-R * 0.15, R * 2.2, R * 0.22, c2)
    elif kind == "cap":
        cap(p, R, c, low=1.45, front=1.0, grow=1.08)
        p.poly([(R * 0.55, R * 1.5), (R * 1.75, R * 1.42), (R * 1.65, R * 1.58), (R * 0.6, R * 1.7)], c2)
    elif kind == "backcap":
        cap(p, R, c, low=1.45, front=1.0, grow=1.08)
        p.poly([(-R * 0.55, R * 1.5), (-R * 1.75, R * 1.42), (-R * 1.65, R * 1.58), (-R * 0.6, R * 1.7)], c2)
    elif kind == "tophat":
        p.ellipse(0, R * 1.72, R * 1.45, R * 0.18, c)
        p.rect(-R * 0.85, R * 1.7, R * 0.85, R * 3.05, c, radius=2)
        p.rect(-R * 0.85, R * 1.8, R * 0.85, R * 2.15, c2, outline=False)
    elif kind == "cowboy":
        p.poly([(-R * 0.8, R * 1.65), (-R * 0.7, R * 2.5), (-R * 0.1, R * 2.35), (R * 0.6, R * 2.55), (R * 0.8, R * 1.65)], c)
        p.rect(-R * 0.8, R * 1.65, R * 0.8, R * 1.9, c2, outline=False)
        p.poly([(-R * 1.85, R * 1.85), (-R * 1.2, R * 1.55), (R * 1.2, R * 1.55), (R * 1.85, R * 1.85), (R * 1.2, R * 1.72),
                (-R * 1.2, R * 1.72)], c)
    elif kind == "tricorn":
        p.poly([(-R * 1.6, R * 1.6), (-R * 0.9, R * 2.6), (0, R * 2.2), (R * 0.9, R * 2.6), (R * 1.6, R * 1.6), (0, R * 1.35)], c)
        p.circle(0, R * 1.95, R * 0.22, WHITE)
        p.line(-R * 1.5, R * 1.62, R * 1.5, R * 1.62, R * 0.12, c2)
    elif kind == "headband":
        p.capsule(-R * 0.9, R * 1.55, -R * 1.75, R * 1.0, R * 0.14, c2, r1=R * 0.08)
        p.capsule(-R * 0.9, R * 1.55, -R * 1.6, R * 0.7, R * 0.14, c2, r1=R * 0.08)
        p.shape(intersect(circle_sdf(0, R, R * 1.07), lambda x, y: abs(y - R * 1.55) - R * 0.15),
                (-R * 1.1, R * 1.3, R * 1.1, R * 1.8), c2)
    elif kind == "crown":
        pts = [(-R * 0.95, R * 1.55)]
        for i in range(5):
            x = -R * 0.95 + i * R * 0.475
            pts += [(x + R * 0.24, R * 2.6), (x + R * 0.475, R * 1.95)]
        pts[-1] = (R * 0.95, R * 1.55)
        p.poly(pts, c)
        p.circle(0, R * 1.8, R * 0.14, c2)
    elif kind == "wings":
        p.poly([(-R * 1.05, R * 1.15)] + [(R * 1.02 * math.cos(math.radians(a)), R * 1.05 + R * 1.02 * math.sin(math.radians(a)))
                                          for a in range(180, -1, -15)] + [(R * 0.95, R * 1.1)], c)
        for s in (1, -1):
            x0 = -R * 0.4 if s > 0 else R * 0.3
            p.poly([(x0, R * 1.6), (x0 - R * 1.1, R * 2.95), (x0 - R * 0.7, R * 2.3), (x0 - R * 1.35, R * 2.35),
                    (x0 - R * 0.85, R * 1.85), (x0 - R * 1.3, R * 1.75), (x0 - R * 0.1, R * 1.3)], c2)
    elif kind == "crest":
        # A bronze helmet open at the face: the dome, the neck guard and a cheek piece.
        cap(p, R, c, low=1.42, front=1.2, grow=1.08)
        p.poly([(-R * 1.08, R * 1.5), (-R * 1.08, R * 0.45), (-R * 0.55, R * 0.35), (-R * 0.35, R * 1.5)], c)
        p.rect(R * 0.02, R * 0.45, R * 0.26, R * 1.5, c, radius=R * 0.1)
        p.poly([(-R * 1.5, R * 1.7), (-R * 1.0, R * 2.85), (R * 0.2, R * 3.0), (R * 1.0, R * 2.5), (R * 0.6, R * 2.0),
                (-R * 0.4, R * 2.2)], c2)
    elif kind == "witch":
        p.ellipse(0, R * 1.6, R * 1.8, R * 0.2, c)
        p.poly([(-R * 0.9, R * 1.6), (R * 0.9, R * 1.6), (R * 0.1, R * 2.7), (-R * 0.9, R * 3.1), (-R * 0.35, R * 2.55)], c)
        p.rect(-R * 0.85, R * 1.62, R * 0.85, R * 1.85, c2, outline=False)
    elif kind == "headphones":
        p.shape(lambda x, y: abs(math.hypot(x, y - R) - R * 1.12) - R * 0.1, (-R * 1.3, R, R * 1.3, R * 2.3), c)
        p.ellipse(-R * 0.22, R * 1.0, R * 0.3, R * 0.45, c2)
        p.ellipse(-R * 0.22, R * 1.0, R * 0.14, R * 0.26, shade(c2, 0.7), outline=False)
    elif kind == "santa":
        p.poly([(-R * 1.0, R * 1.5), (R * 0.9, R * 1.5), (R * 0.1, R * 2.5), (-R * 1.4, R * 2.35), (-R * 1.75, R * 1.2)], c)
        p.circle(-R * 1.65, R * 1.1, R * 0.28, WHITE)
        p.rect(-R * 1.1, R * 1.3, R * 1.0, R * 1.65, WHITE, radius=R * 0.15)
    elif kind == "laurel":
        for i, a in enumerate(range(160, 20, -22)):
            x, y = R * 1.02 * math.cos(math.radians(a)), R * 0.95 + R * 0.75 * math.sin(math.radians(a))
            p.ellipse(x, y, R * 0.3, R * 0.13, c, rotation=a - 90 + (20 if i % 2 else -20))
    elif kind == "antennae":
        for x, lean in ((-R * 0.3, -0.35), (R * 0.25, 0.25)):
            p.line(x, R * 1.9, x + R * lean, R * 2.9, R * 0.1, c)
            p.circle(x + R * lean, R * 2.9, R * 0.2, c2)
    elif kind == "twigs":
        cap(p, R, c, low=1.2, front=0.7, grow=1.12)
        for x0, a in ((-0.5, 120), (0.0, 80), (0.4, 60)):
            x1, y1 = R * x0 + R * 0.9 * math.cos(math.radians(a)), R * 2.0 + R * 0.9 * math.sin(math.radians(a))
            p.line(R * x0, R * 1.95, x1, y1, R * 0.12, c2)
            p.ellipse(x1, y1, R * 0.22, R * 0.12, c, rotation=a)
    elif kind == "hood":
        p.poly([(-R * 1.2, R * 0.2), (-R * 1.25, R * 1.6), (-R * 0.6, R * 2.2), (R * 0.5, R * 2.15), (R * 1.05, R * 1.5),
                (R * 0.8, R * 1.45), (R * 0.2, R * 1.8), (-R * 0.6, R * 1.2), (-R * 0.85, R * 0.1)], c)
    elif kind == "cat_ears":
        for x in (-0.55, 0.25):
            p.poly([(R * (x - 0.3), R * 1.8), (R * (x - 0.05), R * 2.55), (R * (x + 0.3), R * 1.85)], c)
            p.poly([(R * (x - 0.15), R * 1.9), (R * (x - 0.03), R * 2.3), (R * (x + 0.15), R * 1.92)], c2, outline=False)
    elif kind == "halo":
        p.ring(-R * 0.1, R * 2.55, R * 0.7, R * 0.48, c, outline=False)


def make_head(look):
    skin = look.get("skin", SKIN)

    def fn(p, R):
        hair = look.get("hair")
        if hair:
            hair_back(p, R, *hair)
        face(p, R, skin, look)
        if look.get("facial"):
            facial(p, R, *look["facial"])
        if hair:
            hair_top(p, R, *hair)
        if look.get("eyes"):
            eyes(p, R, *look["eyes"])
        if look.get("hat"):
            headgear(p, R, *look["hat"])

    return fn


def face(p, R, skin, look):
    p.circle(0, R, R, skin)
    p.ellipse(-R * 0.12, R * 0.95, R * 0.2, R * 0.28, shade(skin, 0.86))
    if look.get("eyes", ("",))[0] not in ("alien", "mask"):
        p.ellipse(R * 0.45, R * 1.12, R * 0.17, R * 0.22, WHITE, outline=False)
        p.ellipse(R * 0.52, R * 1.12, R * 0.09, R * 0.13, look.get("iris", (30, 30, 40)), outline=False)
    brow = look.get("brow", 0.0)
    p.line(R * 0.25, R * (1.42 + brow), R * 0.68, R * (1.42 - brow), R * 0.12, look.get("brow_colour", (70, 45, 30)))
    if look.get("lashes"):
        p.line(R * 0.28, R * 1.5, R * 0.7, R * 1.48, R * 0.18, (40, 30, 40))
    p.ellipse(R * 0.98, R * 0.9, R * 0.2, R * 0.16, look.get("nose", skin))
    p.line(R * 0.55, R * 0.5, R * 0.82, R * 0.55, R * 0.1, look.get("lips", (140, 60, 60)))


# --- torsos: a garment with trims, worn over what hangs on the back ---
def make_torso(look):
    t = look["torso"]

    def fn(p, L, W):
        back = t.get("back")
        if back:
            carried(p, L, W, *back)
        main, second = t["colour"], t.get("second", t["colour"])
        style = t.get("style", "shirt")
        if style == "robe":
            p.poly([(-W / 2, L * 0.6), (W / 2, L * 0.6), (W * 0.75, -11.5), (-W * 0.7, -11.5)], main)
        elif style == "coat":
            p.poly([(-W / 2, L * 0.5), (W * 0.45, L * 0.5), (W * 0.5, -11.5), (-W * 0.75, -11.5)], main)
        elif style == "skirt":
            p.poly([(-W / 2, 6), (W / 2, 6), (W * 0.7, -11), (-W * 0.6, -11)], second)
        elif style == "tail":
            p.poly([(-W / 2, 8), (W / 2, 8), (W * 0.4, -11.5), (-W * 0.45, -11.5)], second)
        p.rect(-W / 2, -6, W / 2, L + 4, main, radius=W * 0.35)
        if t.get("belly"):
            p.ellipse(W * 0.08, L * 0.38, W * 0.55, L * 0.42, main)
        if t.get("stripes"):
            for i in range(1, 4):
                y = -6 + i * (L + 10) / 4
                p.line(-W / 2 + 2, y, W / 2 - 2, y, 2.2, t["stripes"], alpha=0.8)
            for x in (-W * 0.2, W * 0.2):
                p.line(x, -4, x, L + 2, 2.2, t["stripes"], alpha=0.8)
        if style == "vest":
            p.rect(-W / 2, -4, W * 0.05, L + 3, second, radius=W * 0.2)
        if t.get("front"):  # an opening down the front showing the shirt
            p.rect(W * 0.12, 2, W * 0.45, L + 2, t["front"], radius=3)
        if t.get("plate"):
            p.ellipse(W * 0.12, L * 0.62, W * 0.42, L * 0.3, t["plate"])
        if t.get("shell"):
            p.circle(W * 0.3, L * 0.68, W * 0.22, t["shell"])
        if t.get("sash"):
            p.line(-W * 0.45, L + 1, W * 0.45, L * 0.15, 5, t["sash"])
        if t.get("belt"):
            colour, buckle = t["belt"]
            p.rect(-W / 2 + 1, 3, W / 2 - 1, 10, colour, outline=False)
            p.rect(W * 0.08, 2.5, W * 0.34, 10.5, buckle, radius=1)
        if t.get("trim"):
            p.rect(-W / 2, -6, W / 2, 1, t["trim"], radius=3)
            p.rect(W * 0.2, 0, W * 0.36, L + 3, t["trim"], outline=False)
        if t.get("emblem"):
            p.circle(W * 0.15, L * 0.6, W * 0.16, t["emblem"])
        if t.get("collar"):
            for i in range(6):
                p.circle(-W * 0.38 + i * W * 0.15, L + 2 - abs(i - 2.5) * 1.2, W * 0.12, t["collar"])
        if t.get("bowtie"):
            c = t["bowtie"]
            p.poly([(W * 0.25, L - 1), (W * 0.45, L + 4), (W * 0.45, L - 6)], c)
            p.poly([(W * 0.25, L - 1), (W * 0.05, L + 4), (W * 0.05, L - 6)], c)
        if t.get("scarf"):
            p.rect(-W * 0.45, L - 3, W * 0.5, L + 5, t["scarf"], radius=3)
            p.poly([(W * 0.2, L - 2), (W * 0.5, L - 14), (W * 0.35, L - 16)], t["scarf"])

    return fn


def carried(p, L, W, kind, c, c2=None):
    if kind == "cape":
        p.poly([(-W * 0.35, L + 2), (-W * 0.95, -10), (-W * 0.2, -11.5), (W * 0.1, L)], c)
    elif kind == "quiver":
        p.rect(-W * 0.75, L * 0.15, -W * 0.35, L + 10, c, radius=3)
        for i in range(3):
            p.poly([(-W * 0.7 + i * 4, L + 9), (-W * 0.75 + i * 4, L + 15), (-W * 0.55 + i * 4, L + 13)], c2)
    elif kind == "wings":
        p.poly([(-W * 0.2, L * 0.8), (-W * 0.95, L + 13), (-W * 0.9, L * 0.75), (-W * 0.95, L * 0.45),
                (-W * 0.75, L * 0.2), (-W * 0.3, L * 0.4)], c)
    elif kind == "sack":
        p.ellipse(-W * 0.55, L * 0.6, W * 0.42, L * 0.5, c)
        p.line(-W * 0.6, L + 2, -W * 0.3, L + 10, 3, c2)
    elif kind == "tank":
        p.rect(-W * 0.8, L * 0.1, -W * 0.35, L * 0.95, c, radius=W * 0.2)
        p.rect(-W * 0.72, L * 0.95, -W * 0.48, L + 6, c2, radius=2)
    elif kind == "moss":
        for i in range(5):
            p.circle(-W * 0.55 + (i % 2) * 4, L * (0.15 + i * 0.2), W * 0.22, c)


def make_bow(b, colour=(150, 95, 45), string=(240, 240, 230)):
    lb = b["lower"]

    def fn(p):
        pts = [(lb + 6 - 14 * math.cos(math.radians(a)) + 6, 44 * math.sin(math.radians(a)))
               for a in range(-80, 81, 10)]
        for i in range(len(pts) - 1):
            p.capsule(pts[i][0], pts[i][1], pts[i + 1][0], pts[i + 1][1], 2.6, colour)
        p.line(pts[0][0], pts[0][1], pts[-1][0], pts[-1][1], 1, string)

    bounds = (lb - 6, lb + 16, -48, 48)
    return {"bow": (bounds, fn, ((bounds[0] + bounds[1]) / 2, 0, 0))}


def limbs(sleeve, forearm=None, hand=SKIN, legs=(60, 70, 110), shin=None, boot=(70, 50, 40), **bands):
    out = dict(sleeve=sleeve, forearm=forearm or sleeve, hand=hand, thigh=legs, shin=shin or legs, boot=boot)
    out.update(bands)
    return out


# The catalogue's fighters past the first four: build, voice, throwing style and looks. Their
# weapons are shared out in make_characters.py.
LOOKS = [
    dict(id="lumberjack", build="Beefy", voice="ManBeefy", style="hand",
         head=dict(hair=("short", (120, 70, 35)), facial=("beard", (130, 75, 35)), hat=("beanie", (200, 40, 40), (240, 240, 240))),
         torso=dict(colour=(200, 45, 40), stripes=(60, 20, 25), belt=((80, 55, 35), (200, 200, 200))),
         limbs=limbs((200, 45, 40), lower_band=(0.55, 1.0, SKIN), legs=(60, 90, 150), boot=(110, 75, 40), boot_from=0.4)),
    dict(id="pirate", build="Normal", voice="ManNormal", style="hand",
         head=dict(hair=("long", (35, 30, 30)), facial=("beard", (40, 35, 35)), eyes=("patch", BLACK),
                   hat=("tricorn", (45, 40, 50), GOLD)),
         torso=dict(colour=(40, 70, 150), style="coat", front=(245, 245, 235), belt=((100, 60, 30), GOLD)),
         limbs=limbs((40, 70, 150), lower_band=(0.7, 1.0, GOLD), legs=(235, 230, 215), shin=(235, 230, 215), boot=(50, 35, 30),
                     boot_from=0.3)),
    dict(id="gamer", build="Plumpy", voice="ManPlumpy", style="hand",
         head=dict(hair=("short", (90, 60, 40)), eyes=("glasses", (40, 40, 40)), hat=("headphones", (40, 40, 50), (80, 220, 120))),
         torso=dict(colour=(70, 190, 110), belly=True, emblem=(250, 250, 250)),
         limbs=limbs((70, 190, 110), forearm=SKIN, legs=(70, 80, 120), boot=(240, 240, 240), sole=(220, 60, 60))),
    dict(id="ninja", build="Normal", voice="ManNormal", style="hand",
         head=dict(eyes=("mask", (35, 35, 45)), hat=("headband", None, (210, 30, 40))),
         torso=dict(colour=(35, 35, 45), belt=((200, 30, 40), (200, 30, 40))),
         limbs=limbs((35, 35, 45), hand=(35, 35, 45), legs=(35, 35, 45), boot=(55, 55, 65), lower_band=(0.6, 0.9, (90, 90, 100)))),
    dict(id="dj", build="Normal", voice="ManNormal", style="hand", skin=(150, 100, 70),
         head=dict(skin=(150, 100, 70), hair=("afro", (40, 30, 30)), eyes=("shades", (30, 30, 40)),
                   hat=("headphones", (240, 60, 180), (40, 40, 50)), lips=(90, 40, 40)),
         torso=dict(colour=(130, 60, 190), style="vest", second=(250, 230, 60), emblem=(40, 40, 50)),
         limbs=limbs((130, 60, 190), forearm=(150, 100, 70), hand=(150, 100, 70), legs=(40, 40, 50), boot=(250, 230, 60))),
    dict(id="mermaid", build="Woman", voice="Woman", style="hand",
         head=dict(hair=("long", (230, 80, 50)), lashes=True, iris=(30, 110, 140), lips=(210, 60, 90)),
         torso=dict(colour=SKIN, shell=(180, 90, 200), style="tail", second=(40, 170, 150)),
         limbs=limbs(SKIN, legs=(40, 170, 150), boot=(90, 210, 200), boot_from=0.45, thigh_band=(0.2, 0.6, (30, 140, 125)))),
    dict(id="joker", build="Normal", voice="ManNormal", style="hand",
         head=dict(skin=(245, 242, 235), hair=("wild", (60, 170, 60)), eyes=("clown", None), brow_colour=(60, 140, 60),
                   lips=(200, 30, 40), brow=0.15),
         torso=dict(colour=(120, 50, 150), style="coat", front=(80, 170, 80), bowtie=(240, 150, 40)),
         limbs=limbs((120, 50, 150), hand=(245, 242, 235), legs=(120, 50, 150), boot=(60, 40, 50), lower_band=(0.75, 1.0, (80, 170, 80)))),
    dict(id="sorceress", build="Woman", voice="Woman", style="bow", bow=((90, 40, 120), (220, 180, 255)),
         head=dict(hair=("long", (40, 30, 50)), lashes=True, iris=(120, 40, 160), lips=(150, 40, 110),
                   hat=("witch", (80, 40, 120), (230, 190, 60))),
         torso=dict(colour=(110, 50, 160), style="robe", emblem=(240, 210, 80), belt=((60, 30, 80), (240, 210, 80))),
         limbs=limbs((110, 50, 160), lower_band=(0.5, 1.0, SKIN), legs=(80, 40, 120), boot=(60, 30, 70))),
    dict(id="thor", build="Beefy", voice="ManBeefy", style="hand",
         head=dict(hair=("long", (240, 200, 90)), facial=("beard", (230, 180, 70)), brow=0.12,
                   hat=("wings", (180, 185, 200), (250, 250, 255))),
         torso=dict(colour=(70, 75, 95), back=("cape", (200, 35, 45)), plate=(170, 175, 190), belt=((60, 50, 45), GOLD)),
         limbs=limbs(SKIN, upper_band=(0.0, 0.3, (70, 75, 95)), lower_band=(0.4, 0.85, (170, 175, 190)), legs=(70, 75, 95),
                     boot=(120, 80, 50), boot_from=0.35)),
    dict(id="cowboy", build="Normal", voice="ManNormal", style="hand",
         head=dict(hair=("short", (110, 70, 40)), facial=("moustache", (110, 70, 40)), hat=("cowboy", (150, 100, 55), (80, 50, 30))),
         torso=dict(colour=(90, 130, 200), style="vest", second=(140, 90, 50), scarf=(210, 40, 40),
                    belt=((90, 55, 30), (220, 200, 120))),
         limbs=limbs((90, 130, 200), legs=(60, 80, 130), boot=(130, 80, 40), boot_from=0.35)),
    dict(id="spartan", build="Normal", voice="ManNormal", style="bow", bow=((120, 80, 40), (240, 240, 230)),
         head=dict(facial=("stubble", (60, 40, 30)), brow=0.12, hat=("crest", (200, 150, 60), (200, 30, 35))),
         torso=dict(colour=(205, 155, 65), back=("cape", (190, 30, 35)), style="skirt", second=(150, 40, 40),
                    plate=(225, 180, 85)),
         limbs=limbs(SKIN, legs=SKIN, boot=(130, 85, 45), boot_from=0.45, lower_band=(0.55, 0.85, (205, 155, 65)))),
    dict(id="poseidon", build="Beefy", voice="ManBeefy", style="hand",
         head=dict(hair=("long", (235, 235, 240)), facial=("long_beard", (235, 235, 240)), iris=(30, 120, 170),
                   hat=("crown", GOLD, (40, 160, 200))),
         torso=dict(colour=(40, 150, 160), style="robe", sash=GOLD, plate=(60, 180, 190)),
         limbs=limbs(SKIN, upper_band=(0.0, 0.3, (40, 150, 160)), lower_band=(0.55, 0.8, GOLD), legs=(40, 150, 160),
                     boot=(200, 160, 80), boot_from=0.6)),
    dict(id="zeus", build="Plumpy", voice="ManPlumpy", style="hand",
         head=dict(hair=("curly", (245, 245, 250)), facial=("long_beard", (245, 245, 250)), brow=0.1,
                   brow_colour=(200, 200, 210), hat=("laurel", (90, 170, 60), None)),
         torso=dict(colour=(245, 245, 240), belly=True, sash=(60, 90, 200), trim=GOLD),
         limbs=limbs(SKIN, legs=(245, 245, 240), boot=(200, 160, 80), boot_from=0.6)),
    dict(id="jedi", build="Normal", voice="ManNormal", style="hand", skin=(215, 165, 125),
         head=dict(skin=(215, 165, 125), hair=("short", (100, 65, 40)), facial=("goatee", (100, 65, 40)),
                   hat=("hood", (120, 80, 50), None)),
         torso=dict(colour=(225, 205, 165), style="robe", back=("cape", (120, 80, 50)), sash=(140, 95, 55),
                    belt=((90, 60, 35), (200, 200, 200))),
         limbs=limbs((120, 80, 50), hand=(215, 165, 125), legs=(225, 205, 165), boot=(80, 55, 35))),
    dict(id="catlady", build="Plumpy", voice="Woman", style="hand",
         head=dict(hair=("bun", (190, 190, 200)), eyes=("glasses", (200, 60, 140)), lashes=True, lips=(200, 70, 110),
                   hat=("cat_ears", (250, 170, 60), (250, 200, 200))),
         torso=dict(colour=(240, 130, 170), belly=True, style="skirt", second=(200, 90, 140), collar=(250, 250, 250)),
         limbs=limbs((240, 130, 170), lower_band=(0.6, 1.0, SKIN), legs=SKIN, shin=SKIN, boot=(200, 60, 120), boot_from=0.6)),
    dict(id="alien", build="Normal", voice="ManNormal", style="hand",
         head=dict(skin=(140, 210, 120), eyes=("alien", None), lips=(80, 130, 70), brow_colour=(140, 210, 120),
                   hat=("antennae", (110, 180, 95), (250, 120, 200))),
         torso=dict(colour=(190, 200, 215), emblem=(250, 120, 200), belt=((110, 120, 140), (250, 120, 200))),
         limbs=limbs((190, 200, 215), hand=(140, 210, 120), legs=(190, 200, 215), boot=(110, 120, 140))),
    dict(id="claus", build="Plumpy", voice="ManPlumpy", style="hand",
         head=dict(facial=("long_beard", (250, 250, 250)), nose=(240, 150, 140), brow_colour=(240, 240, 240),
                   hat=("santa", (210, 30, 40), None)),
         torso=dict(colour=(210, 30, 40), belly=True, back=("sack", (150, 110, 60), (110, 80, 40)), trim=WHITE,
                    belt=((40, 35, 35), GOLD)),
         limbs=limbs((210, 30, 40), hand=WHITE, legs=(210, 30, 40), boot=(40, 35, 35), boot_from=0.4,
                     lower_band=(0.75, 1.0, WHITE))),
    dict(id="cupid", build="Woman", voice="ManNormal", style="bow", bow=((240, 190, 60), (255, 200, 220)),
         head=dict(hair=("curly", (245, 205, 90)), iris=(60, 120, 200), hat=("halo", (255, 225, 90), None)),
         torso=dict(colour=(250, 245, 240), back=("wings", (255, 255, 255)), style="skirt", second=(250, 160, 190),
                    sash=(250, 140, 180)),
         limbs=limbs(SKIN, legs=SKIN, boot=(250, 160, 190), boot_from=0.6)),
    dict(id="dogwalker", build="Woman", voice="Woman", style="hand", skin=(125, 85, 60),
         head=dict(skin=(125, 85, 60), hair=("ponytail", (40, 30, 25)), lashes=True, lips=(150, 60, 70),
                   hat=("cap", (40, 150, 200), (30, 110, 160))),
         torso=dict(colour=(40, 180, 170), emblem=(250, 250, 250), back=("tank", (250, 190, 60), (200, 140, 40))),
         limbs=limbs((40, 180, 170), forearm=(125, 85, 60), hand=(125, 85, 60), legs=(50, 60, 90), boot=(250, 250, 250),
                     sole=(40, 150, 200))),
    dict(id="magician", build="Normal", voice="ManNormal", style="hand",
         head=dict(hair=("slick", (30, 25, 30)), facial=("curled", (30, 25, 30)), brow=0.1,
                   hat=("tophat", (30, 28, 35), (190, 30, 40))),
         torso=dict(colour=(30, 28, 35), style="coat", back=("cape", (190, 30, 40)), front=WHITE, bowtie=(190, 30, 40)),
         limbs=limbs((30, 28, 35), hand=WHITE, legs=(30, 28, 35), boot=(20, 20, 25), lower_band=(0.8, 1.0, WHITE))),
    dict(id="mossbarrow", build="Beefy", voice="ManBeefy", style="hand", skin=(175, 185, 135),
         head=dict(skin=(175, 185, 135), hair=("wild", (80, 130, 60)), facial=("long_beard", (90, 140, 65)), brow=0.15,
                   brow_colour=(70, 110, 50), nose=(160, 150, 110), hat=("twigs", (90, 150, 60), (110, 80, 50))),
         torso=dict(colour=(130, 100, 70), back=("moss", (90, 140, 60)), style="tail", second=(110, 85, 60),
                    belt=((80, 130, 60), (110, 80, 50)), collar=(90, 150, 60)),
         limbs=limbs((130, 100, 70), forearm=(175, 185, 135), hand=(175, 185, 135), legs=(110, 85, 60), boot=(90, 140, 60),
                     boot_from=0.5)),
]
