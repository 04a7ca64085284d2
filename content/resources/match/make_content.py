#!/usr/bin/env python3
"""Writes the battlefield pictures: terrain pieces, ground tiles, skies, clouds and backdrops of the
desert, the city, Brooklyn and the cemetery. Run from anywhere; the files land in desert/ and city/ beside this script.

Sizes the terrain relies on (one unit per pixel): tiles 63 x 120 (a level is one tile high),
straight pieces 65 x 60, slopes four tiles wide plus the 2-unit overlap, 254 x 180. The slopes'
surface follows the game's slope rule: flat for the first and last two sevenths, 45 degrees between."""
import math, os, random, struct, zlib

HERE = os.path.dirname(os.path.abspath(__file__))
TILE_W, TILE_H = 63, 120
STRAIGHT_W, STRAIGHT_H = 65, 60
SLOPE_W, SLOPE_H = 254, 180


class Image:
    def __init__(self, w, h):
        self.w, self.h = w, h
        self.px = bytearray(w * h * 4)

    def put(self, x, y, c):  # y from the bottom
        if 0 <= x < self.w and 0 <= y < self.h:
            i = ((self.h - 1 - y) * self.w + x) * 4
            a = c[3] / 255 if len(c) > 3 else 1.0
            if a >= 1 or self.px[i + 3] == 0:
                self.px[i:i + 4] = bytes((c[0], c[1], c[2], int(a * 255) if self.px[i + 3] == 0 else 255))
            else:
                for k in range(3):
                    self.px[i + k] = int(self.px[i + k] * (1 - a) + c[k] * a)

    def save(self, path):
        raw = b"".join(b"\x00" + bytes(self.px[y * self.w * 4:(y + 1) * self.w * 4]) for y in range(self.h))

        def chunk(tag, data):
            return struct.pack(">I", len(data)) + tag + data + struct.pack(">I", zlib.crc32(tag + data) & 0xFFFFFFFF)

        with open(path, "wb") as f:
            f.write(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", self.w, self.h, 8, 6, 0, 0, 0))
                    + chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b""))


def mix(a, b, t):
    return tuple(int(a[k] + (b[k] - a[k]) * t) for k in range(3))


def surface(kind, w, h, dx):
    """The surface height of a piece at dx from its left edge (the game's rule)."""
    if kind == "right":
        return h if dx <= 2 * w / 7 else (w - dx if dx <= 5 * w / 7 else h / 3)
    if kind == "left":
        return h / 3 if dx <= 2 * w / 7 else (dx if dx <= 5 * w / 7 else h)
    return h


def ground_piece(kind, w, h, body, top, crest, rng, pebbles, body_at=None):
    """A surface piece: body colour (or the painter `body_at`) below the surface, a band of `top`
    colour along it."""
    img = Image(w, h)
    for x in range(w):
        s = int(round(surface(kind, w, h, x + 0.5)))
        for y in range(min(s, h)):
            depth = s - y
            if depth <= 4:
                c = crest
            elif depth <= 22:
                c = top
            elif body_at:
                c = body_at(x, y)
            else:
                c = mix(body, (0, 0, 0), 0.08 * ((y // 9) % 2))
            img.put(x, y, c)
    for _ in range(pebbles):
        x = rng.randrange(4, w - 4)
        s = int(surface(kind, w, h, x))
        y = rng.randrange(4, max(5, s - 26))
        for dx in (-1, 0, 1):
            for dy in (-1, 0):
                img.put(x + dx, y + dy, mix(body, (0, 0, 0), 0.3))
    return img


def tile(body, rng, marks, mark_colour):
    img = Image(TILE_W, TILE_H)
    for y in range(TILE_H):
        band = 0.07 * ((y // 12) % 2)
        for x in range(TILE_W):
            img.put(x, y, mix(body, (0, 0, 0), band))
    for _ in range(marks):
        x, y = rng.randrange(6, TILE_W - 6), rng.randrange(6, TILE_H - 6)
        for dx in range(-2, 3):
            for dy in range(-1, 2):
                img.put(x + dx, y + dy, mark_colour)
    return img


def brick_at(body, mortar):
    def at(x, y):
        row = y // 20
        off = 16 if row % 2 else 0
        if y % 20 == 0 or (x + off) % 32 == 0:
            return mortar
        return mix(body, (0, 0, 0), ((x + off) // 32 + row) % 3 * 0.05)
    return at


def bricks(body, mortar, rng, cracked):
    img = Image(TILE_W, TILE_H)
    at = brick_at(body, mortar)
    for y in range(TILE_H):
        for x in range(TILE_W):
            img.put(x, y, at(x, y))
    if cracked:
        x, y = 20, 90
        for _ in range(40):
            img.put(x, y, mortar)
            x += rng.choice((0, 1))
            y -= 1
    return img


def gradient(bottom, top, size=64):
    img = Image(size, size)
    for y in range(size):
        c = mix(bottom, top, y / (size - 1))
        for x in range(size):
            img.put(x, y, c)
    return img


def cloud(w, h, rng, colour=(255, 255, 255)):
    img = Image(w, h)
    blobs = [(w * 0.3, h * 0.4, h * 0.35), (w * 0.55, h * 0.55, h * 0.42), (w * 0.75, h * 0.4, h * 0.3)]
    for _ in range(2):
        blobs.append((rng.uniform(w * 0.3, w * 0.7), h * 0.35, h * 0.28))
    for y in range(h):
        for x in range(w):
            inside = any((x - cx) ** 2 + (y - cy) ** 2 <= r * r for cx, cy, r in blobs)
            if inside and y >= h * 0.12:
                shade = 0.12 if y < h * 0.3 else 0.0
                img.put(x, y, mix(colour, (190, 200, 225), shade) + (235,))
    return img


def silhouette(w, h, heights, colour, windows=None, rng=None):
    """A row of shapes: `heights` is a list of (x0, x1, top, kind) with kind 'box', 'mesa' or 'dune'."""
    img = Image(w, h)
    for x0, x1, top, kind in heights:
        for x in range(max(0, x0), min(w, x1)):
            t = (x - x0) / max(1, x1 - x0)
            if kind == "dune":
                s = top * math.sin(math.pi * t) ** 0.8
            elif kind == "mesa":
                s = top if 0.15 < t < 0.85 else top * (t / 0.15 if t <= 0.15 else (1 - t) / 0.15)
            else:
                s = top
            for y in range(int(s)):
                img.put(x, y, colour)
        if windows and kind == "box":
            for wy in range(14, int(top) - 10, 22):
                for wx in range(x0 + 8, x1 - 10, 16):
                    if rng.random() < 0.45:
                        for dy in range(10):
                            for dx in range(7):
                                img.put(wx + dx, wy + dy, windows)
    return img


def sun(r, colour):
    img = Image(2 * r, 2 * r)
    for y in range(2 * r):
        for x in range(2 * r):
            d = math.hypot(x - r + 0.5, y - r + 0.5)
            if d <= r:
                img.put(x, y, colour + (255 if d < r - 1 else 140,))
    return img


def bird(colour):
    img = Image(40, 16)
    for x in range(40):
        y = int(10 - abs(x - 20) * 0.45 + 3 * math.sin(x / 40 * math.pi))
        for dy in range(3):
            img.put(x, y + dy, colour)
    return img


def write(folder, name, img):
    os.makedirs(os.path.join(HERE, folder), exist_ok=True)
    img.save(os.path.join(HERE, folder, name + ".png"))


def earth_ground(folder, rng, soil, top, crest, pebbles, marks, mark_colour, filler_shade):
    """Surface pieces over plain earth, its two tiles and the darker filler."""
    flat, slopes = pebbles
    write(folder, "straight_0", ground_piece("flat", STRAIGHT_W, STRAIGHT_H, soil, top, crest, rng, 0))
    write(folder, "straight_1", ground_piece("flat", STRAIGHT_W, STRAIGHT_H, soil, top, crest, rng, flat))
    write(folder, "slope_right", ground_piece("right", SLOPE_W, SLOPE_H, soil, top, crest, rng, slopes))
    write(folder, "slope_left", ground_piece("left", SLOPE_W, SLOPE_H, soil, top, crest, rng, slopes))
    write(folder, "tile_0", tile(soil, rng, 0, soil))
    write(folder, "tile_1", tile(soil, rng, marks, mark_colour))
    write(folder, "filler", tile(mix(soil, (0, 0, 0), filler_shade), rng, 0, soil))


def desert():
    rng = random.Random(2)
    sand, top, crest = (222, 172, 102), (240, 200, 128), (250, 222, 160)
    rock = (196, 140, 80)
    earth_ground("desert", rng, rock, top, crest, (3, 6), 3, (160, 110, 62), 0.25)
    write("desert", "sky", gradient((252, 214, 150), (110, 170, 230)))
    write("desert", "cloud_0", cloud(180, 70, rng))
    write("desert", "cloud_1", cloud(120, 50, rng))
    write("desert", "sun", sun(60, (255, 236, 170)))
    write("desert", "mesas", silhouette(700, 260, [(20, 260, 220, "mesa"), (300, 420, 150, "mesa"),
                                                 (470, 690, 250, "mesa")], (196, 120, 110)))
    write("desert", "dunes", silhouette(600, 140, [(-60, 320, 120, "dune"), (240, 660, 100, "dune")],
                                        (232, 180, 110)))
    write("desert", "vulture", bird((70, 50, 40)))


def city():
    rng = random.Random(5)
    kerb, top, crest = (120, 120, 130), (150, 150, 160), (190, 190, 200)
    asphalt = (70, 72, 84)
    wall = brick_at((150, 70, 60), (90, 60, 60))
    write("city", "straight_0", ground_piece("flat", STRAIGHT_W, STRAIGHT_H, asphalt, top, crest, rng, 0, wall))
    write("city", "straight_1", ground_piece("flat", STRAIGHT_W, STRAIGHT_H, asphalt, top, crest, rng, 0, wall))
    write("city", "slope_right", ground_piece("right", SLOPE_W, SLOPE_H, asphalt, top, crest, rng, 0, wall))
    write("city", "slope_left", ground_piece("left", SLOPE_W, SLOPE_H, asphalt, top, crest, rng, 0, wall))
    write("city", "tile_0", bricks((150, 70, 60), (90, 60, 60), rng, False))
    write("city", "tile_1", bricks((150, 70, 60), (90, 60, 60), rng, True))
    write("city", "filler", bricks((100, 50, 48), (70, 45, 45), rng, False))
    write("city", "sky", gradient((250, 160, 120), (70, 60, 140)))
    write("city", "cloud_0", cloud(200, 60, rng, (255, 220, 220)))
    write("city", "cloud_1", cloud(130, 46, rng, (255, 220, 220)))
    write("city", "sun", sun(50, (255, 210, 150)))
    far = [(x, x + w, h, "box") for x, w, h in [(0, 70, 260), (75, 50, 320), (130, 90, 220), (225, 60, 380),
                                                (290, 80, 250), (375, 55, 300), (435, 95, 210), (535, 60, 340),
                                                (600, 95, 270)]]
    write("city", "skyline_far", silhouette(700, 400, far, (78, 64, 130), (250, 220, 140), rng))
    near = [(x, x + w, h, "box") for x, w, h in [(0, 110, 200), (115, 80, 280), (200, 120, 160), (325, 90, 240),
                                                (420, 130, 190), (555, 95, 260)]]
    write("city", "skyline_near", silhouette(650, 300, near, (48, 40, 90), (255, 230, 120), rng))
    write("city", "pigeon", bird((40, 36, 60)))


def bridge(w, h, colour, cable):
    """A suspension bridge: two towers, the deck and the hanging cables."""
    img = Image(w, h)
    deck = int(h * 0.28)
    for x in range(w):
        for y in range(deck - 8, deck):
            img.put(x, y, colour)
    towers = [int(w * 0.22), int(w * 0.72)]
    for tx in towers:
        for x in range(tx - 14, tx + 14):
            for y in range(0, h - 10):
                gap = abs(x - tx) < 6 and (h * 0.45 < y < h * 0.6 or h * 0.72 < y < h * 0.85)
                if not gap:
                    img.put(x, y, colour)
    for x in range(w):
        # The main cable sags between the towers and falls to the deck outside them.
        a, b = towers
        if a <= x <= b:
            t = (x - a) / (b - a)
            y = int(h - 14 - (h * 0.62) * 4 * t * (1 - t))
        elif x < a:
            y = int(deck + (h - 14 - deck) * x / a)
        else:
            y = int(deck + (h - 14 - deck) * (w - x) / (w - b))
        for dy in range(3):
            img.put(x, y + dy, cable)
        if x % 12 == 0:
            for yy in range(deck, y):
                img.put(x, yy, cable)
    return img


def brownstones(w, h, rng, colour, trim, windows):
    img = Image(w, h)
    x = 0
    while x < w:
        bw, bh = rng.randrange(70, 110), rng.randrange(int(h * 0.55), h - 4)
        c = mix(colour, (0, 0, 0), rng.uniform(0, 0.2))
        for xx in range(x, min(w, x + bw)):
            for y in range(bh):
                img.put(xx, y, trim if y > bh - 8 else c)
        for wy in range(26, bh - 20, 34):
            for wx in range(x + 10, x + bw - 16, 22):
                lit = windows if rng.random() < 0.5 else mix(c, (0, 0, 0), 0.35)
                for dy in range(18):
                    for dx in range(11):
                        img.put(wx + dx, wy + dy, lit)
        for dy in range(22):  # the stoop door
            for dx in range(12):
                img.put(x + bw // 2 - 6 + dx, dy, mix(c, (0, 0, 0), 0.5))
        x += bw + 2
    return img


def graveyard(w, h, rng, hill, stone, trees):
    """A hill with headstones, crosses and a bare tree or two."""
    img = Image(w, h)
    base = []
    for x in range(w):
        s = h * 0.35 + h * 0.12 * math.sin(x / w * math.pi * 2 + 0.6)
        base.append(int(s))
        for y in range(int(s)):
            img.put(x, y, hill)
    for _ in range(9):
        x0 = rng.randrange(10, w - 30)
        gy = base[x0] - 4
        if rng.random() < 0.4:
            for y in range(gy, gy + 40):
                for x in range(x0 + 7, x0 + 13):
                    img.put(x, y, stone)
            for y in range(gy + 24, gy + 30):
                for x in range(x0, x0 + 20):
                    img.put(x, y, stone)
        else:
            sw, sh = rng.randrange(18, 28), rng.randrange(26, 40)
            for x in range(x0, x0 + sw):
                for y in range(gy, gy + sh):
                    r = sw / 2
                    dy = y - (gy + sh - r)
                    if dy <= 0 or (x - x0 - r) ** 2 + dy * dy <= r * r:
                        img.put(x, y, stone)
    for _ in range(trees):
        tx = rng.randrange(40, w - 40)
        ty = base[tx] - 2

        def branch(x, y, angle, length, width, depth):
            for k in range(int(length)):
                px, py = x + math.cos(angle) * k, y + math.sin(angle) * k
                for dx in range(-width, width + 1):
                    img.put(int(px) + dx, int(py), stone)
            if depth > 0:
                ex, ey = x + math.cos(angle) * length, y + math.sin(angle) * length
                for turn in (-0.5, 0.45):
                    branch(ex, ey, angle + turn + rng.uniform(-0.2, 0.2), length * 0.68, max(0, width - 1), depth - 1)

        branch(tx, ty, math.pi / 2, h * 0.28, 3, 4)
    return img


def brooklyn():
    rng = random.Random(7)
    soil, top, crest = (120, 84, 56), (92, 170, 70), (140, 210, 100)
    earth_ground("brooklyn", rng, soil, top, crest, (3, 5), 3, (96, 66, 44), 0.25)
    write("brooklyn", "sky", gradient((200, 225, 245), (80, 140, 215)))
    write("brooklyn", "cloud_0", cloud(190, 64, rng))
    write("brooklyn", "cloud_1", cloud(120, 48, rng))
    write("brooklyn", "sun", sun(55, (255, 245, 200)))
    write("brooklyn", "bridge", bridge(800, 300, (110, 120, 150), (150, 160, 190)))
    write("brooklyn", "brownstones", brownstones(640, 260, rng, (150, 80, 60), (220, 200, 170), (250, 230, 150)))
    write("brooklyn", "gull", bird((245, 245, 250)))


def cemetry():
    rng = random.Random(9)
    soil, top, crest = (70, 60, 66), (76, 104, 72), (110, 140, 96)
    earth_ground("cemetry", rng, soil, top, crest, (4, 6), 4, (100, 96, 104), 0.3)
    write("cemetry", "sky", gradient((120, 90, 140), (24, 22, 60)))
    write("cemetry", "cloud_0", cloud(200, 60, rng, (150, 140, 170)))
    write("cemetry", "cloud_1", cloud(140, 50, rng, (150, 140, 170)))
    write("cemetry", "sun", sun(45, (240, 240, 215)))  # the moon
    write("cemetry", "hills_far", graveyard(700, 260, rng, (62, 54, 96), (50, 44, 80), 1))
    write("cemetry", "hills_near", graveyard(620, 220, rng, (44, 50, 60), (36, 40, 50), 2))
    write("cemetry", "bat", bird((20, 18, 30)))


desert()
city()
brooklyn()
cemetry()
