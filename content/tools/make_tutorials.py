#!/usr/bin/env python3
"""Writes the tutorial overlay's skeletons into content/resources/tutorial/: one picture page
(tutorial.png) and three skeletons that share it:
- aiming.json: the aiming tutorial, "shoot_1_no_cards" (a finger drags back from the archer and the
  dotted path shows; event "Aiming_End") and its shooting halves "shoot_2" (at a fighter),
  "shoot_2_apple" (at an apple on a head) and "shoot_2_bird" (at a bird), each ending with
  "Shooting_End";
- activation.json: a weapon kind's tutorial, "tutorial": the weapon flies, a finger taps the screen
  and the weapon bursts; event "Tutorial_End";
- hint.json: the hint bubble, "appear" (event "Appear_End"), "idle" and "disappear" (event
  "Disappear_End").
Units are the HUD's pixels, y up. Run: python3 content/tools/make_tutorials.py"""
import json
import math
import os

from raster import Canvas, Painter, pack, shade

HERE = os.path.dirname(os.path.abspath(__file__))
OUT = os.path.join(HERE, "..", "resources", "tutorial")
WHITE, INK, GOLD, RED = (248, 248, 250), (40, 36, 48), (250, 205, 60), (225, 60, 50)
SKIN, SHIRT, TROUSERS = (240, 196, 150), (70, 130, 210), (60, 60, 80)
FOE, WOOD, STEEL, GREEN, SKY = (200, 80, 70), (170, 115, 60), (215, 220, 230), (90, 180, 80), (60, 70, 100)


def picture(bounds, paint, scale=1.0):
    p = Painter(bounds, scale)
    paint(p)
    return p.canvas


def panel(p):
    p.rect(-300, -170, 300, 170, (28, 34, 52), radius=28, alpha=0.92)
    p.rect(-286, -156, 286, 156, (44, 54, 80), radius=20, outline=False)
    p.rect(-286, -156, 286, -110, (62, 110, 70), radius=12, outline=False)  # the grass


def figure(colour):
    def paint(p):
        p.capsule(-10, -60, -16, -100, 7, TROUSERS)
        p.capsule(10, -60, 16, -100, 7, TROUSERS)
        p.capsule(0, -60, 0, 10, 17, colour)
        p.circle(0, 34, 20, SKIN)
        p.ellipse(6, 38, 3, 4, INK, outline=False)
    return paint


def archer(p):
    figure(SHIRT)(p)
    p.capsule(0, 0, 30, 14, 6, SHIRT)  # the throwing arm, back
    p.circle(32, 15, 7, SKIN)


def hand(p):
    # A pointing finger seen from the side, its tip at the origin's top.
    p.capsule(0, 0, 0, -34, 9, SKIN)
    p.rect(-20, -70, 16, -30, SKIN, radius=12)
    p.capsule(-14, -36, -14, -52, 6, SKIN)
    p.capsule(10, -40, 10, -56, 6, SKIN)
    p.rect(-16, -92, 12, -66, WHITE, radius=4)


def arrow(p):
    p.line(-34, 0, 26, 0, 5, WOOD)
    p.poly([(38, 0), (22, 9), (22, -9)], STEEL)
    p.poly([(-34, 0), (-44, 9), (-40, 0), (-44, -9)], RED)


def dot(p):
    p.circle(0, 0, 7, WHITE, outline=False, alpha=0.9)


def apple(p):
    p.circle(-7, 0, 14, RED)
    p.circle(7, 0, 14, RED, outline=False)
    p.line(0, 10, 3, 20, 3, WOOD)
    p.ellipse(8, 18, 6, 3, GREEN, rotation=20)


def bird(p):
    p.ellipse(0, 0, 26, 15, (120, 90, 70))
    p.poly([(-4, 6), (12, 30), (16, 4)], (150, 115, 90))
    p.circle(20, 8, 10, (120, 90, 70))
    p.poly([(28, 10), (40, 6), (28, 4)], GOLD)
    p.circle(22, 10, 2.5, INK, outline=False)


def star_points(cx, cy, r_out, r_in, n=8):
    return [(cx + (r_out if i % 2 == 0 else r_in) * math.cos(math.radians(90 + i * 180.0 / n)),
             cy + (r_out if i % 2 == 0 else r_in) * math.sin(math.radians(90 + i * 180.0 / n)))
            for i in range(2 * n)]


def burst(p):
    p.poly(star_points(0, 0, 46, 20), GOLD)
    p.poly(star_points(0, 0, 26, 12), WHITE, outline=False)


def ring(p):
    p.ring(0, 0, 30, 24, WHITE, outline=False, alpha=0.85)


def disk(p):
    # The generic weapon of a kind's tutorial: a spinning disc with a bright edge.
    p.circle(0, 0, 26, STEEL)
    p.ring(0, 0, 26, 18, GOLD, outline=False)
    p.circle(0, 0, 6, INK, outline=False)


def bubble(p):
    p.circle(0, 0, 62, WHITE)
    p.poly([(-20, -52), (-44, -84), (6, -58)], WHITE, outline=False)
    p.circle(0, 0, 54, (236, 240, 248), outline=False)


PICTURES = {
    "panel": ((-302, 302, -172, 172), panel),
    "archer": ((-40, 48, -112, 60), archer),
    "foe": ((-40, 40, -112, 60), figure(FOE)),
    "hand": ((-24, 24, -96, 12), hand),
    "arrow": ((-48, 42, -12, 12), arrow),
    "dot": ((-9, 9, -9, 9), dot),
    "apple": ((-24, 24, -18, 26), apple),
    "bird": ((-30, 44, -18, 34), bird),
    "burst": ((-50, 50, -50, 50), burst),
    "ring": ((-33, 33, -33, 33), ring),
    "disk": ((-30, 30, -30, 30), disk),
    "bubble": ((-66, 66, -88, 66), bubble),
}


def page():
    canvases = {name: picture(bounds, paint) for name, (bounds, paint) in PICTURES.items()}
    places, height = pack([(n, c.w, c.h) for n, c in canvases.items()], 1024)
    sheet = Canvas(1024, height)
    regions = {}
    for name, c in canvases.items():
        x, y = places[name]
        sheet.blit(c, x, y)
        regions[name] = [x, y, c.w, c.h]
    return sheet, regions


def centre(name):
    """Where a picture's bounds put its origin, from the picture's centre (attachments are centred)."""
    x0, x1, y0, y1 = PICTURES[name][0]
    return -(x0 + x1) / 2, -(y0 + y1) / 2


def region(name, **extra):
    dx, dy = centre(name)
    att = {"type": "region", "path": name, "x": -dx, "y": -dy}
    att.update(extra)
    return att


SETUP = {"translate": {"x": 0, "y": 0}, "rotate": {"angle": 0}, "scale": {"x": 1, "y": 1}}


def settle(animations):
    """Keys every timeline any animation moves in every animation, at the setup pose where one does
    not move it: a bone keeps its last pose when the next animation leaves it alone."""
    moved = {}
    for anim in animations.values():
        for bone, timelines in anim.get("bones", {}).items():
            moved.setdefault(bone, set()).update(timelines)
    for anim in animations.values():
        bones = anim.setdefault("bones", {})
        for bone, kinds in moved.items():
            for kind in kinds:
                if kind not in bones.setdefault(bone, {}):
                    bones[bone][kind] = [dict(time=0, **SETUP[kind])]


def skeleton(name, atlas, bones, slots, animations, events):
    settle(animations)
    skin = {}
    for slot in slots:
        for att in slot.pop("attachments"):
            skin.setdefault(slot["name"], {})[att] = region(att)
    return {"name": name, "atlas": atlas, "bones": bones, "slots": slots,
            "skins": {"default": skin}, "events": {e: {} for e in events}, "animations": animations}


ARCHER = (-200, -70)
TARGET = (200, -70)


def arc(t, start, end, height):
    x = start[0] + (end[0] - start[0]) * t
    y = start[1] + (end[1] - start[1]) * t + 4 * height * t * (1 - t)
    return x, y


def aiming(atlas):
    bones = [{"name": "root"}, {"name": "panel", "parent": "root"},
             {"name": "archer", "parent": "root", "x": ARCHER[0], "y": ARCHER[1]},
             {"name": "target", "parent": "root", "x": TARGET[0], "y": TARGET[1]},
             {"name": "prize", "parent": "target", "y": 88},
             {"name": "hand", "parent": "root", "x": ARCHER[0] + 40, "y": ARCHER[1] + 40},
             {"name": "arrow", "parent": "root", "x": ARCHER[0] + 40, "y": ARCHER[1] + 20},
             {"name": "flash", "parent": "root", "x": TARGET[0], "y": TARGET[1] + 20}]
    dots = []
    for i in range(6):
        x, y = arc((i + 1) / 8.0, (ARCHER[0] + 40, ARCHER[1] + 20), TARGET, 150)
        bones.append({"name": "dot%d" % i, "parent": "root", "x": x, "y": y})
        dots.append({"name": "dot%d" % i, "bone": "dot%d" % i, "attachments": ["dot"]})
    slots = ([{"name": "panel", "bone": "panel", "attachment": "panel", "attachments": ["panel"]},
              {"name": "archer", "bone": "archer", "attachment": "archer", "attachments": ["archer"]},
              {"name": "target", "bone": "target", "attachment": "foe", "attachments": ["foe", "bird"]},
              {"name": "prize", "bone": "prize", "attachments": ["apple"]}]
             + dots
             + [{"name": "arrow", "bone": "arrow", "attachment": "arrow", "attachments": ["arrow"]},
                {"name": "flash", "bone": "flash", "attachments": ["burst"]},
                {"name": "hand", "bone": "hand", "attachments": ["hand"]}])

    def hide_dots(time):
        return {"dot%d" % i: {"attachment": [{"time": time, "name": None}]} for i in range(6)}

    # The aiming half: the finger lands on the archer, drags back and down, the path shows.
    aim_slots = {"hand": {"attachment": [{"time": 0, "name": None}, {"time": 0.2, "name": "hand"}]},
                 "arrow": {"attachment": [{"time": 0, "name": "arrow"}]},
                 "flash": {"attachment": [{"time": 0, "name": None}]},
                 "prize": {"attachment": [{"time": 0, "name": None}]},
                 "target": {"attachment": [{"time": 0, "name": "foe"}]}}
    for i in range(6):
        aim_slots["dot%d" % i] = {"attachment": [{"time": 0, "name": None}, {"time": 0.7 + 0.08 * i, "name": "dot"}]}
    shoot_1 = {"bones": {"hand": {"translate": [{"time": 0, "x": 0, "y": 0}, {"time": 0.4, "x": 0, "y": 0},
                                                {"time": 1.3, "x": -90, "y": -70, "curve": "stepped"},
                                                {"time": 2.0, "x": -90, "y": -70}]},
                         "arrow": {"rotate": [{"time": 0.4, "angle": 0}, {"time": 1.3, "angle": 38}]}},
               "slots": aim_slots, "events": [{"time": 2.0, "name": "Aiming_End"}], "duration": 2.0}

    def shoot_2(target_attachment, prize, hit):
        start = (ARCHER[0] + 40, ARCHER[1] + 20)
        end = (hit[0], hit[1])
        keys, turns = [], []
        n = 8
        for i in range(n + 1):
            t = i / float(n)
            x, y = arc(t, start, end, 150)
            keys.append({"time": round(0.1 + 0.9 * t, 3), "x": x - start[0], "y": y - start[1]})
            x2, y2 = arc(min(1.0, t + 0.05), start, end, 150)
            x1, y1 = arc(max(0.0, t - 0.05), start, end, 150)
            turns.append({"time": round(0.1 + 0.9 * t, 3), "angle": math.degrees(math.atan2(y2 - y1, x2 - x1))})
        slots = hide_dots(0)
        slots.update({"hand": {"attachment": [{"time": 0, "name": None}]},
                      "arrow": {"attachment": [{"time": 0, "name": "arrow"}, {"time": 1.05, "name": None}]},
                      "flash": {"attachment": [{"time": 0, "name": None}, {"time": 1.0, "name": "burst"},
                                               {"time": 1.4, "name": None}]},
                      "prize": {"attachment": [{"time": 0, "name": prize}, {"time": 1.0, "name": None}]},
                      "target": {"attachment": [{"time": 0, "name": target_attachment}]}})
        bones = {"arrow": {"translate": keys, "rotate": turns},
                 "flash": {"translate": [{"time": 0, "x": hit[0] - TARGET[0], "y": hit[1] - TARGET[1] - 20}],
                           "scale": [{"time": 1.0, "x": 0.4, "y": 0.4}, {"time": 1.2, "x": 1.2, "y": 1.2},
                                     {"time": 1.4, "x": 0.8, "y": 0.8}]},
                 "target": {"rotate": [{"time": 0, "angle": 0}, {"time": 1.0, "angle": 0},
                                       {"time": 1.15, "angle": -14}, {"time": 1.5, "angle": 0}]}}
        return {"bones": bones, "slots": slots, "events": [{"time": 1.8, "name": "Shooting_End"}], "duration": 1.8}

    animations = {"shoot_1_no_cards": shoot_1,
                  "shoot_2": shoot_2("foe", None, (TARGET[0], TARGET[1] + 10)),
                  "shoot_2_apple": shoot_2("foe", "apple", (TARGET[0], TARGET[1] + 88)),
                  "shoot_2_bird": shoot_2("bird", None, (TARGET[0], TARGET[1] + 90))}
    animations["shoot_2_bird"]["bones"]["target"]["translate"] = [{"time": 0, "x": 0, "y": 90}]
    return skeleton("aiming", atlas, bones, slots, animations, ["Aiming_End", "Shooting_End"])


def activation(atlas):
    bones = [{"name": "root"}, {"name": "panel", "parent": "root"},
             {"name": "weapon", "parent": "root", "x": -220, "y": -40},
             {"name": "flash", "parent": "weapon"},
             {"name": "hand", "parent": "root", "x": 150, "y": -40},
             {"name": "ring", "parent": "root", "x": 150, "y": -40}]
    slots = [{"name": "panel", "bone": "panel", "attachment": "panel", "attachments": ["panel"]},
             {"name": "weapon", "bone": "weapon", "attachment": "disk", "attachments": ["disk"]},
             {"name": "flash", "bone": "flash", "attachments": ["burst"]},
             {"name": "ring", "bone": "ring", "attachments": ["ring"]},
             {"name": "hand", "bone": "hand", "attachments": ["hand"]}]
    path = [{"time": round(t * 1.2, 3), "x": 300 * t, "y": 4 * 110 * t * (1 - t)} for t in [i / 6.0 for i in range(7)]]
    tutorial = {"bones": {"weapon": {"translate": path,
                                     "rotate": [{"time": 0, "angle": 0}, {"time": 0.6, "angle": -170},
                                                {"time": 1.2, "angle": -340}]},
                          "flash": {"scale": [{"time": 0.7, "x": 0.3, "y": 0.3}, {"time": 0.9, "x": 1.3, "y": 1.3},
                                              {"time": 1.2, "x": 0.9, "y": 0.9}]},
                          "hand": {"translate": [{"time": 0, "x": 0, "y": -20}, {"time": 0.5, "x": 0, "y": 0},
                                                 {"time": 0.6, "x": 0, "y": -14}, {"time": 0.8, "x": 0, "y": 0}]},
                          "ring": {"scale": [{"time": 0.6, "x": 0.3, "y": 0.3}, {"time": 1.0, "x": 1.6, "y": 1.6}]}},
                "slots": {"hand": {"attachment": [{"time": 0, "name": None}, {"time": 0.2, "name": "hand"},
                                                  {"time": 1.6, "name": None}]},
                          "ring": {"attachment": [{"time": 0, "name": None}, {"time": 0.6, "name": "ring"},
                                                  {"time": 1.0, "name": None}]},
                          "flash": {"attachment": [{"time": 0, "name": None}, {"time": 0.7, "name": "burst"},
                                                   {"time": 1.3, "name": None}]},
                          "weapon": {"attachment": [{"time": 0, "name": "disk"}, {"time": 1.25, "name": None}]}},
                "events": [{"time": 2.2, "name": "Tutorial_End"}], "duration": 2.2}
    return skeleton("activation", atlas, bones, slots, {"tutorial": tutorial}, ["Tutorial_End"])


def hint(atlas):
    bones = [{"name": "root"}, {"name": "bubble", "parent": "root"},
             {"name": "hand", "parent": "bubble", "x": 34, "y": -10}]
    slots = [{"name": "bubble", "bone": "bubble", "attachment": "bubble", "attachments": ["bubble"]},
             {"name": "hand", "bone": "hand", "attachment": "hand", "attachments": ["hand"]}]
    animations = {
        "appear": {"bones": {"bubble": {"scale": [{"time": 0, "x": 0.01, "y": 0.01}, {"time": 0.2, "x": 1.1, "y": 1.1},
                                                  {"time": 0.3, "x": 1, "y": 1}]}},
                   "events": [{"time": 0.3, "name": "Appear_End"}], "duration": 0.3},
        "idle": {"bones": {"hand": {"translate": [{"time": 0, "x": 0, "y": 0}, {"time": 0.4, "x": 0, "y": -10},
                                                  {"time": 0.8, "x": 0, "y": 0}]}}, "duration": 0.8},
        "disappear": {"bones": {"bubble": {"scale": [{"time": 0, "x": 1, "y": 1},
                                                     {"time": 0.25, "x": 0.01, "y": 0.01}]}},
                      "events": [{"time": 0.25, "name": "Disappear_End"}], "duration": 0.25},
    }
    return skeleton("hint", atlas, bones, slots, animations, ["Appear_End", "Disappear_End"])


def main():
    os.makedirs(OUT, exist_ok=True)
    sheet, regions = page()
    sheet.save(os.path.join(OUT, "tutorial.png"))
    atlas = {"image": "tutorial.png", "width": sheet.w, "height": sheet.h, "regions": regions}
    for make in (aiming, activation, hint):
        data = make(atlas)
        with open(os.path.join(OUT, data["name"] + ".json"), "w") as out:
            json.dump(data, out, indent=1)


if __name__ == "__main__":
    main()
