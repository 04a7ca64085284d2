#!/usr/bin/env python3
"""Writes the result screen's chest and the chest roulette's wheel as skeletons in the engine's
format (engine/skeleton/README.md), each with its atlas page:

- resources/offers/chest/chest.json, chest.png: bones `chest` (the body), `lid`, `center` and one
  per lock (`lock_left`, `lock_center`, `lock_right`, slots of the same names). Animations
  `spawn_unlocked`, `spawn_one_lock`, `spawn_three_locks` (the chest drops in; event `Spawn_End`),
  `unlock` (`Unlock_Left`, `Unlock_Center`, `Unlock_Right`, then `Unlock_End`) and `open`
  (`Jump_Start`, `Jump_End`, `Open_Start`, `Open_End`).
- resources/offers/roulette/roulette.json, roulette.png: the wheel (bone `wheel`) with six slot bones
  `slot_1` .. `slot_6` on it (slot 1 starts under the pointer and ends there: it shows the reward).
  Animation `spin`: four turns and an ease-out; `Item_Switch` with the slot's number each time a slot
  passes the bottom (out of sight behind the cover), `Switch_Sound` each time one passes the
  pointer, then `Fade_Start`, `Effects_Start` and `Spin_End` at its end.
- resources/offers/result_sprites.json, result_sprites.png: the pictures of the result screen and the
  roulette's slots by name: the coin heaps `roulette_coins_small`, `roulette_coins`,
  `roulette_coins_large`, the outcome flags `flag_victory`, `flag_lose`, `flag_player1win`,
  `flag_player2win`, `flag_tournament_champion`, the cups `Cup_Easy`, `Cup_Normal`, `Cup_Legendary`
  with their empty sockets (`..._Socket`), a key and a star.
Run it again after changing it."""
import json
import math
import os

from raster import Painter, pack

HERE = os.path.dirname(os.path.abspath(__file__))
OFFERS = os.path.join(HERE, "..", "resources", "offers")

WOOD = (150, 92, 48)
WOOD_DARK = (104, 60, 30)
GOLD = (246, 196, 60)
IRON = (120, 126, 140)

SLOTS = 6
SLOT_RADIUS = 150
SPIN_SECONDS = 3.6
SPIN_TURNS = 4


def page(pictures, width):
    """Packs painted pictures {name: canvas} on one page: its canvas and the regions."""
    places, height = pack([(n, c.w, c.h) for n, c in pictures.items()], width)
    out = Painter((0, width, 0, height), 1).canvas
    regions = {}
    for name, canvas in pictures.items():
        x, y = places[name]
        out.blit(canvas, x, y)
        regions[name] = [x, y, canvas.w, canvas.h]
    return out, height, regions


def chest_pictures():
    pics = {}
    p = Painter((-90, 90, -60, 60), 1)
    p.rect(-86, -56, 86, 40, WOOD, radius=8)
    for x in (-60, 60):
        p.rect(x - 10, -56, x + 10, 40, GOLD, radius=3)
    p.rect(-86, 20, 86, 34, WOOD_DARK, radius=3, outline=False)
    pics["chest_body"] = p.canvas
    p = Painter((-92, 92, -10, 54), 1)
    p.rect(-88, -6, 88, 30, WOOD, radius=10)
    p.ellipse(0, 30, 88, 20, WOOD)
    for x in (-60, 60):
        p.rect(x - 10, -6, x + 10, 44, GOLD, radius=3)
    pics["chest_lid"] = p.canvas
    p = Painter((-22, 22, -26, 26), 1)
    p.ring(0, 8, 14, 8, IRON)
    p.rect(-18, -22, 18, 6, GOLD, radius=4)
    p.circle(0, -8, 4, (60, 40, 20), outline=False)
    pics["lock"] = p.canvas
    p = Painter((-100, 100, -100, 100), 1, outline_px=0)
    for k in range(10, 0, -1):
        p.circle(0, 0, 10 * k, (255, 236, 150), outline=False, alpha=0.06)
    pics["glow"] = p.canvas
    return pics


def keys_scale(points):
    return [{"time": t, "x": s, "y": s} for t, s in points]


def chest_skeleton(regions):
    bones = [
        {"name": "root"},
        {"name": "chest", "parent": "root"},
        {"name": "center", "parent": "chest", "y": 0},
        {"name": "lid", "parent": "chest", "y": 34},
        {"name": "lock_left", "parent": "chest", "x": -52, "y": -8},
        {"name": "lock_center", "parent": "chest", "x": 0, "y": -8},
        {"name": "lock_right", "parent": "chest", "x": 52, "y": -8},
    ]
    slots = [
        {"name": "glow", "bone": "center", "attachment": None},
        {"name": "chest_body", "bone": "chest", "attachment": "chest_body"},
        {"name": "chest_lid", "bone": "lid", "attachment": "chest_lid"},
        {"name": "lock_left", "bone": "lock_left", "attachment": "lock"},
        {"name": "lock_center", "bone": "lock_center", "attachment": "lock"},
        {"name": "lock_right", "bone": "lock_right", "attachment": "lock"},
    ]
    skin = {
        "glow": {"glow": {"type": "region", "path": "glow"}},
        "chest_body": {"chest_body": {"type": "region", "path": "chest_body"}},
        "chest_lid": {"chest_lid": {"type": "region", "path": "chest_lid", "y": 16}},
    }
    for name in ("lock_left", "lock_center", "lock_right"):
        skin[name] = {"lock": {"type": "region", "path": "lock"}}
    drop = {"chest": {"scale": keys_scale([(0, 0.2), (0.35, 1.12), (0.5, 1.0)]),
                      "translate": [{"time": 0, "y": 120}, {"time": 0.35, "y": 0}]}}

    def locks(shown):
        return {n: {"attachment": [{"time": 0, "name": "lock" if n in shown else None}]}
                for n in ("lock_left", "lock_center", "lock_right")}

    def spawn(shown):
        return {"bones": drop, "slots": locks(shown), "events": [{"time": 0.5, "name": "Spawn_End"}]}

    hide = lambda t: [{"time": 0, "name": "lock"}, {"time": t, "name": None}]
    animations = {
        "spawn_unlocked": spawn(()),
        "spawn_one_lock": spawn(("lock_center",)),
        "spawn_three_locks": spawn(("lock_left", "lock_center", "lock_right")),
        "unlock": {
            "slots": {"lock_left": {"attachment": hide(0.1)}, "lock_center": {"attachment": hide(0.2)},
                      "lock_right": {"attachment": hide(0.3)}},
            "events": [{"time": 0.1, "name": "Unlock_Left"}, {"time": 0.2, "name": "Unlock_Center"},
                       {"time": 0.3, "name": "Unlock_Right"}, {"time": 0.5, "name": "Unlock_End"}],
        },
        "open": {
            "bones": {
                "chest": {"translate": [{"time": 0, "y": 0}, {"time": 0.2, "y": 40}, {"time": 0.35, "y": 0}]},
                "lid": {"rotate": [{"time": 0.4, "angle": 0}, {"time": 0.6, "angle": 35}],
                        "translate": [{"time": 0.4, "y": 0}, {"time": 0.6, "x": 20, "y": 30}]},
            },
            "slots": {"glow": {"attachment": [{"time": 0.4, "name": "glow"}]},
                      "lock_center": {"attachment": [{"time": 0, "name": None}]},
                      "lock_left": {"attachment": [{"time": 0, "name": None}]},
                      "lock_right": {"attachment": [{"time": 0, "name": None}]}},
            "events": [{"time": 0.0, "name": "Jump_Start"}, {"time": 0.35, "name": "Jump_End"},
                       {"time": 0.4, "name": "Open_Start"}, {"time": 1.0, "name": "Open_End"}],
        },
    }
    events = {n: {} for n in ("Spawn_End", "Unlock_Left", "Unlock_Center", "Unlock_Right", "Unlock_End",
                              "Jump_Start", "Jump_End", "Open_Start", "Open_End")}
    return {"name": "chest", "atlas": regions, "bones": bones, "slots": slots, "skins": {"default": skin},
            "events": events, "animations": animations}


SEGMENT_COLOURS = [(214, 64, 64), (246, 196, 60), (66, 132, 214), (96, 180, 90), (168, 84, 196), (236, 132, 48)]


def wheel_pictures():
    pics = {}
    r = 230
    p = Painter((-r - 4, r + 4, -r - 4, r + 4), 1)
    p.circle(0, 0, r, (60, 40, 30))
    for i in range(SLOTS):
        a0 = math.radians(90 + 360 / SLOTS * (i - 0.5))
        a1 = math.radians(90 + 360 / SLOTS * (i + 0.5))
        pts = [(0, 0)] + [((r - 14) * math.cos(a0 + (a1 - a0) * k / 12), (r - 14) * math.sin(a0 + (a1 - a0) * k / 12))
                          for k in range(13)]
        p.poly(pts, SEGMENT_COLOURS[i], outline=False)
    p.ring(0, 0, r, r - 14, GOLD)
    for i in range(SLOTS * 2):
        a = math.radians(360 / (SLOTS * 2) * i)
        p.circle((r - 7) * math.cos(a), (r - 7) * math.sin(a), 4, (255, 250, 220), outline=False)
    p.circle(0, 0, 70, (250, 246, 236))
    pics["wheel"] = p.canvas
    p = Painter((-40, 40, -40, 40), 1)
    p.circle(0, 0, 34, GOLD)
    p.circle(0, 0, 20, WOOD)
    pics["hub"] = p.canvas
    p = Painter((-34, 34, -46, 30), 1)
    p.poly([(-28, 24), (28, 24), (0, -40)], (240, 60, 60))
    p.circle(0, 16, 7, GOLD)
    pics["pointer"] = p.canvas
    return pics


def ease_out(u):
    return 1 - (1 - u) ** 3


def wheel_skeleton(regions):
    bones = [{"name": "root"}, {"name": "wheel", "parent": "root"}]
    for i in range(SLOTS):
        a = math.radians(90 + 360 / SLOTS * i)
        bones.append({"name": "slot_%d" % (i + 1), "parent": "wheel",
                      "x": round(SLOT_RADIUS * math.cos(a), 3), "y": round(SLOT_RADIUS * math.sin(a), 3)})
    bones.append({"name": "pointer", "parent": "root", "y": 248})
    slots = [{"name": "wheel", "bone": "wheel", "attachment": "wheel"},
             {"name": "hub", "bone": "root", "attachment": "hub"},
             {"name": "pointer", "bone": "pointer", "attachment": "pointer"}]
    skin = {n: {n: {"type": "region", "path": n}} for n in ("wheel", "hub", "pointer")}

    total = -360.0 * SPIN_TURNS
    steps = 90
    rotate = []
    for k in range(steps + 1):
        t = SPIN_SECONDS * k / steps
        rotate.append({"time": round(t, 4), "angle": round(total * ease_out(k / steps), 3)})
    # The slots' crossings, found on a fine grid of the same curve.
    events = []
    fine = 4000
    prev = 0.0
    for k in range(1, fine + 1):
        t = SPIN_SECONDS * k / fine
        angle = total * ease_out(k / fine)
        for i in range(SLOTS):
            base = 90 + 360 / SLOTS * i
            for mark, name in ((270, "Item_Switch"), (90, "Switch_Sound")):
                before = math.floor((base + prev - mark) / 360)
                after = math.floor((base + angle - mark) / 360)
                if before != after and t < SPIN_SECONDS - 0.05:
                    e = {"time": round(t, 4), "name": name}
                    if name == "Item_Switch":
                        e["int"] = i + 1
                    events.append(e)
        prev = angle
    events += [{"time": round(SPIN_SECONDS - 0.6, 4), "name": "Fade_Start"},
               {"time": round(SPIN_SECONDS - 0.2, 4), "name": "Effects_Start"},
               {"time": SPIN_SECONDS, "name": "Spin_End"}]
    events.sort(key=lambda e: e["time"])
    animations = {"spin": {"bones": {"wheel": {"rotate": rotate}}, "events": events}}
    kinds = {n: {"int": 0} for n in ("Item_Switch", "Switch_Sound", "Fade_Start", "Effects_Start", "Spin_End")}
    return {"name": "roulette", "atlas": regions, "bones": bones, "slots": slots, "skins": {"default": skin},
            "events": kinds, "animations": animations}


def write(folder, name, pictures, width, build):
    os.makedirs(folder, exist_ok=True)
    canvas, height, regions = page(pictures, width)
    canvas.save(os.path.join(folder, name + ".png"))
    atlas = {"image": name + ".png", "width": width, "height": height, "regions": regions}
    with open(os.path.join(folder, name + ".json"), "w") as f:
        json.dump(build(atlas), f, indent=1)
        f.write("\n")


def coin(p, x, y, r):
    p.circle(x, y, r, GOLD)
    p.circle(x, y, r * 0.7, (255, 222, 110), outline=False)


def flag(colour, emblem):
    """A ribbon with an emblem at each end; the screen writes the outcome across its middle."""
    p = Painter((-150, 150, -60, 60), 1)
    p.poly([(-150, 40), (150, 40), (130, 0), (150, -40), (-150, -40), (-130, 0)], colour)
    p.rect(-90, -30, 90, 30, (255, 255, 255), radius=8, alpha=0.18, outline=False)
    emblem(p, -110)
    emblem(p, 110)
    return p.canvas


def cup(colour, socket):
    p = Painter((-60, 60, -70, 70), 1)
    if socket:
        p.circle(0, 0, 56, (50, 56, 80))
        p.ring(0, 0, 56, 48, (90, 98, 130), outline=False)
        p.poly([(-26, 30), (26, 30), (16, -10), (-16, -10)], (74, 82, 110), outline=False)
        p.rect(-18, -40, 18, -30, (74, 82, 110), outline=False)
        return p.canvas
    p.ring(-34, 18, 18, 10, colour)
    p.ring(34, 18, 18, 10, colour)
    p.poly([(-36, 50), (36, 50), (22, -12), (-22, -12)], colour)
    p.rect(-8, -36, 8, -12, colour, outline=False)
    p.rect(-30, -56, 30, -36, shade_of(colour, 0.8), radius=4)
    p.circle(0, 24, 10, (255, 255, 255), alpha=0.5, outline=False)
    return p.canvas


def shade_of(c, k):
    return tuple(max(0, min(255, int(v * k))) for v in c)


def star(p, x, y, r, fill):
    pts = []
    for k in range(10):
        a = math.radians(90 + 36 * k)
        rr = r if k % 2 == 0 else r * 0.45
        pts.append((x + rr * math.cos(a), y + rr * math.sin(a)))
    p.poly(pts, fill)


def result_pictures():
    pics = {}
    for name, heaps in (("roulette_coins_small", [(0, -10, 22)]),
                        ("roulette_coins", [(-20, -14, 20), (20, -14, 20), (0, 10, 22)]),
                        ("roulette_coins_large", [(-30, -18, 20), (0, -20, 20), (30, -18, 20), (-15, 4, 20),
                                                  (15, 4, 20), (0, 26, 22)])):
        p = Painter((-60, 60, -50, 60), 1)
        for x, y, r in heaps:
            coin(p, x, y, r)
        pics[name] = p.canvas
    pics["flag_victory"] = flag((60, 160, 70), lambda p, x: star(p, x, 0, 16, GOLD))
    pics["flag_lose"] = flag((170, 60, 60), lambda p, x: p.circle(x, 0, 8, (255, 255, 255), outline=False))
    pics["flag_player1win"] = flag((60, 110, 200), lambda p, x: star(p, x, 0, 16, GOLD))
    pics["flag_player2win"] = flag((170, 70, 170), lambda p, x: star(p, x, 0, 16, GOLD))
    pics["flag_tournament_champion"] = flag((230, 170, 40), lambda p, x: star(p, x, 0, 18, (255, 255, 255)))
    for name, colour in (("Cup_Easy", (205, 127, 50)), ("Cup_Normal", (200, 205, 215)),
                         ("Cup_Legendary", GOLD)):
        pics[name] = cup(colour, False)
        pics[name + "_Socket"] = cup(colour, True)
    p = Painter((-30, 30, -30, 30), 1)
    star(p, 0, 0, 26, GOLD)
    pics["star"] = p.canvas
    p = Painter((-40, 40, -20, 20), 1)
    p.ring(-22, 0, 14, 7, GOLD)
    p.rect(-10, -4, 34, 4, GOLD)
    p.rect(24, -12, 30, 0, GOLD, outline=False)
    p.rect(14, -10, 20, 0, GOLD, outline=False)
    pics["key"] = p.canvas
    return pics


def write_page(name, pictures, width):
    canvas, height, regions = page(pictures, width)
    canvas.save(os.path.join(OFFERS, name + ".png"))
    with open(os.path.join(OFFERS, name + ".json"), "w") as f:
        json.dump({"image": name + ".png", "width": width, "height": height, "regions": regions}, f, indent=1)
        f.write("\n")


def main():
    write_page("result_sprites", result_pictures(), 512)
    write(os.path.join(OFFERS, "chest"), "chest", chest_pictures(), 512, chest_skeleton)
    write(os.path.join(OFFERS, "roulette"), "roulette", wheel_pictures(), 512, wheel_skeleton)


if __name__ == "__main__":
    main()
