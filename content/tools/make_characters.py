#!/usr/bin/env python3
"""Writes the fighters: content/resources/characters/<id>/<id>.json (skeleton with its atlas,
"ragdoll" bounding boxes, animations and events) and <id>.png (the atlas page), and the roster
content/resources/characters/characters.json that the game builds its fighter templates from.

Every fighter faces +x with its feet at y = 0. Bone names are the ones the body-part rule reads:
"head", "body", "thigh_*"/"shin_*" (legs); arms count as no part. The near side ("_l") is drawn
over the body, the far side ("_r") behind it. Run: python3 content/tools/make_characters.py"""
import json
import math
import os

from character_looks import LOOKS, make_bow, make_head, make_torso
from raster import Painter, pack, shade

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "resources", "characters")
SCALE = 2  # atlas pixels per skeleton unit
SKIN = (240, 196, 160)
SKIN_DARK = (214, 160, 120)

# --- the builds: sizes in skeleton units -------------------------------------------------------
BUILDS = {
    # hip height, torso length and width, head radius, neck, arm lengths and half width, leg lengths
    # and half width, foot length
    "Normal": dict(hip=96, torso=58, width=34, head=17, neck=3, upper=30, lower=28, arm=5.5, thigh=46,
                   shin=44, leg=7.5, foot=14),
    "Woman": dict(hip=98, torso=54, width=28, head=16, neck=4, upper=29, lower=27, arm=4.5, thigh=48,
                  shin=44, leg=6.5, foot=12),
    "Beefy": dict(hip=108, torso=82, width=58, head=20, neck=2, upper=38, lower=34, arm=9.5, thigh=50,
                  shin=50, leg=11, foot=18),
    "Plumpy": dict(hip=78, torso=68, width=62, head=19, neck=1, upper=28, lower=26, arm=6.5, thigh=36,
                   shin=34, leg=9.5, foot=15),
}

# Setup pose, world angles in degrees (0 = facing direction, 90 = up).
SETUP = {"body": 90, "head": 90, "upper_arm_l": -80, "lower_arm_l": -62, "upper_arm_r": -100,
         "lower_arm_r": -80, "thigh_l": -82, "shin_l": -87, "thigh_r": -98, "shin_r": -93}
PARENT = {"head": "body", "upper_arm_l": "body", "lower_arm_l": "upper_arm_l", "upper_arm_r": "body",
          "lower_arm_r": "upper_arm_r", "thigh_l": "body", "shin_l": "thigh_l", "thigh_r": "body",
          "shin_r": "thigh_r"}
LIMBS = ["upper_arm_l", "lower_arm_l", "upper_arm_r", "lower_arm_r", "thigh_l", "shin_l", "thigh_r", "shin_r"]


def local(world, bone, worlds):
    parent = PARENT.get(bone)
    return world - (worlds[parent] if parent else 0)


def norm(a):
    while a > 180:
        a -= 360
    while a <= -180:
        a += 360
    return round(a, 2)


# --- poses -----------------------------------------------------------------------------------
def pose(**p):
    """World angles of the bones (missing: the setup pose's, the body's lean added to the head), and
    the body's shift `y`/`x` from its setup place."""
    worlds = dict(SETUP)
    lean = p.get("lean", 0)
    worlds["body"] = 90 + lean
    worlds["head"] = 90 + lean + p.get("nod", 0)
    for k, v in p.items():
        if k in SETUP:
            worlds[k] = v
    # A part lying exactly along an axis is drawn wrongly by some software rasterisers.
    for k, v in worlds.items():
        if abs(v / 90 - round(v / 90)) < 0.005:
            worlds[k] = v + 0.6
    return worlds, p.get("x", 0), p.get("y", 0)


def crouch(depth, b, spread=8, **rest):
    """A pose with the hips `depth` lower and the knees bent forward so the feet stay put."""
    c = max(-1.0, min(1.0, 1 - depth / (b["thigh"] + b["shin"])))
    a = math.degrees(math.acos(c))
    legs = dict(thigh_l=-90 + a + spread / 2, shin_l=-90 - a, thigh_r=-90 + a - spread / 2, shin_r=-90 - a)
    legs.update(rest)
    legs["y"] = legs.get("y", 0) - depth
    return pose(**legs)


def timelines(keys):
    """Rotate keys (relative to the setup pose) and body translate keys from (time, pose) keys."""
    setup_local = {b: local(SETUP[b], b, SETUP) for b in SETUP}
    bones = {}
    for t, (worlds, x, y) in keys:
        for b in SETUP:
            delta = norm(local(worlds[b], b, worlds) - setup_local[b])
            bones.setdefault(b, {}).setdefault("rotate", []).append({"time": t, "angle": delta})
        bones["body"].setdefault("translate", []).append({"time": t, "x": x, "y": y})
    # Drop timelines that never move.
    for b in list(bones):
        for kind in list(bones[b]):
            values = [k.get("angle", 0) + abs(k.get("x", 0)) + abs(k.get("y", 0)) for k in bones[b][kind]]
            if all(abs(v) < 1e-6 for v in values):
                del bones[b][kind]
        if not bones[b]:
            del bones[b]
    return bones


def anim(keys, duration=None, events=None):
    a = {"bones": timelines(keys)}
    if duration is not None:
        a["duration"] = duration
    if events:
        a["events"] = [{"time": t, "name": n} for t, n in events]
    return a


def hand_aim(theta, b):
    # The throwing arm points where the weapon will fly; the other arm balances behind.
    return pose(lean=-theta * 0.08, upper_arm_l=theta, lower_arm_l=theta + 12, upper_arm_r=-130, lower_arm_r=-100)


def bow_aim(theta, b, drawn=True):
    # The far hand holds the bow out along the aim; the near hand pulls the string to the chin.
    return pose(lean=-theta * 0.06, nod=theta * 0.3, upper_arm_r=theta, lower_arm_r=theta,
                upper_arm_l=theta + (165 if drawn else 120), lower_arm_l=theta + (10 if drawn else 40))


AIM_ANGLES = [-57, -30, 0, 30, 60, 89]


def animations(b, style):
    N = pose()
    cocked = pose(lean=6, upper_arm_l=150, lower_arm_l=105, upper_arm_r=-60, lower_arm_r=-30)
    ready = pose(lean=3, upper_arm_l=120, lower_arm_l=95, upper_arm_r=-70, lower_arm_r=-40)
    aim = bow_aim if style == "bow" else hand_aim
    out = {
        "default": anim([(0, N)], duration=1),
        "idle": anim([(0, N), (0.6, pose(y=-2, nod=-2, upper_arm_l=-77, upper_arm_r=-97)), (1.2, N)]),
        "aim": anim([(round((a + 57) / 146, 4), aim(a, b)) for a in AIM_ANGLES]),
        # The greeting waves, then the fighter draws its weapon.
        "spawn": anim([(0, N), (0.2, pose(upper_arm_l=95, lower_arm_l=130)), (0.4, pose(upper_arm_l=95, lower_arm_l=70)),
                       (0.6, pose(upper_arm_l=95, lower_arm_l=130)), (0.8, pose(upper_arm_l=95, lower_arm_l=70)),
                       (1.0, N)], events=[(1.0, "Spawn_End")]),
        "grenade_draw": anim([(0, N), (0.5, ready), (1.0, cocked)]),
        "grenade_shot": anim([(0, cocked), (0.1, pose(lean=10, upper_arm_l=165, lower_arm_l=150, upper_arm_r=-50, lower_arm_r=-20)),
                              (0.3, pose(lean=-12, upper_arm_l=5, lower_arm_l=15, upper_arm_r=-130, lower_arm_r=-110)),
                              (0.45, pose(lean=-6, upper_arm_l=-45, lower_arm_l=-35)), (0.6, N)],
                             events=[(0.1, "Weapon_Visible"), (0.3, "Shot_End")]),
        "bow_draw": anim([(0, N), (0.5, bow_aim(20, b, drawn=False)), (1.0, bow_aim(20, b))]),
        "bow_shot": anim([(0, bow_aim(20, b)), (0.2, bow_aim(20, b, drawn=False)),
                          (0.35, pose(lean=-2, upper_arm_r=10, lower_arm_r=10, upper_arm_l=170, lower_arm_l=120)),
                          (0.5, N)], events=[(0.05, "Weapon_Visible"), (0.2, "Shot_End")]),
        "win": anim([(0, pose(upper_arm_l=110, lower_arm_l=120, upper_arm_r=70, lower_arm_r=80, nod=8)),
                     (0.25, crouch(6, b, upper_arm_l=120, lower_arm_l=135, upper_arm_r=60, lower_arm_r=70, nod=8)),
                     (0.5, pose(y=10, upper_arm_l=100, lower_arm_l=110, upper_arm_r=80, lower_arm_r=90, nod=12)),
                     (1.0, pose(upper_arm_l=110, lower_arm_l=120, upper_arm_r=70, lower_arm_r=80, nod=8))]),
        "lose": anim([(0, crouch(5, b, lean=-8, nod=-28, upper_arm_l=-88, lower_arm_l=-92, upper_arm_r=-92, lower_arm_r=-95)),
                      (0.5, crouch(6, b, lean=-10, nod=-34, upper_arm_l=-90, lower_arm_l=-95, upper_arm_r=-94, lower_arm_r=-97)),
                      (1.0, crouch(5, b, lean=-8, nod=-28, upper_arm_l=-88, lower_arm_l=-92, upper_arm_r=-92, lower_arm_r=-95))]),
        "taunt": anim([(0, N), (0.25, pose(upper_arm_l=55, lower_arm_l=125, nod=6)), (0.5, pose(upper_arm_l=35, lower_arm_l=70)),
                       (0.75, pose(upper_arm_l=55, lower_arm_l=125, nod=6)), (1.0, N)]),
        "anger": anim([(0, N)] + [(round(0.15 + i * 0.14, 2), pose(lean=-6, nod=-8, upper_arm_l=-20 + (8 if i % 2 else -8),
                                                                   lower_arm_l=70, upper_arm_r=-35 - (8 if i % 2 else -8),
                                                                   lower_arm_r=55)) for i in range(6)] + [(1.0, N)]),
        "scare": anim([(0, N), (0.2, crouch(5, b, lean=12, nod=10, upper_arm_l=40, lower_arm_l=110, upper_arm_r=30, lower_arm_r=105)),
                       (0.8, crouch(6, b, lean=14, nod=12, upper_arm_l=45, lower_arm_l=115, upper_arm_r=35, lower_arm_r=110)),
                       (1.0, N)]),
        "stand_up": anim([(0, crouch(32, b, lean=-35, nod=10, upper_arm_l=-60, lower_arm_l=-40, upper_arm_r=-70, lower_arm_r=-50)),
                          (0.25, crouch(14, b, lean=-12, upper_arm_l=-70, upper_arm_r=-85)), (0.5, N)]),
        "face_scream": anim([(0, N), (0.1, pose(nod=14)), (0.3, N)]),
        "face_hit": anim([(0, N), (0.1, pose(nod=-12)), (0.3, N)]),
        "face_ko": anim([(0, pose(nod=-6)), (0.5, pose(nod=6)), (1.0, pose(nod=-6))]),
        "finish_him": anim([(0, crouch(6, b, lean=6, nod=-14, upper_arm_l=-95, lower_arm_l=-100, upper_arm_r=-95, lower_arm_r=-100)),
                            (0.5, crouch(8, b, lean=-6, nod=-22, upper_arm_l=-85, lower_arm_l=-80, upper_arm_r=-88, lower_arm_r=-85)),
                            (1.0, crouch(6, b, lean=6, nod=-14, upper_arm_l=-95, lower_arm_l=-100, upper_arm_r=-95, lower_arm_r=-100))]),
    }
    flail = [(round(i * 0.125, 3), pose(lean=(4 if i % 2 else -4), nod=(10 if i % 2 else -6),
                                         upper_arm_l=(120 if i % 2 else 60), lower_arm_l=(150 if i % 2 else 90),
                                         upper_arm_r=(60 if i % 2 else 110), lower_arm_r=(90 if i % 2 else 140)))
             for i in range(9)]
    jitter = [(round(i * 0.05, 3), pose(x=(2 if i % 2 else -2), lean=(3 if i % 2 else -3), nod=(8 if i % 2 else -8),
                                        upper_arm_l=(-40 if i % 2 else -60), upper_arm_r=(-120 if i % 2 else -140)))
              for i in range(9)]
    out["fire"] = anim(flail, duration=1)
    out["death_by_fire"] = anim(flail + [(1.0, crouch(20, b, lean=-20, nod=-30))], duration=1)
    out["shock_idle"] = anim(jitter[:9], duration=0.4)
    out["shock"] = anim(jitter + [(1.0, N)], duration=1)
    out["death_by_shock"] = anim(jitter + [(1.0, crouch(20, b, lean=15, nod=-30))], duration=1)
    return out


# --- drawing ---------------------------------------------------------------------------------
def limb_bounds(length, half, extra_y=(0, 0)):
    return (-half - 1, length + half + 1, -half - 1 - extra_y[0], half + 1 + extra_y[1])


def draw_limb(p, length, half, colours, end_half=None, band=None):
    """A rounded limb from the joint (x 0) along x; `band` = (from, to, colour) re-colours a stretch."""
    end = half if end_half is None else end_half
    p.capsule(0, 0, length, 0, half, colours, r1=end)
    if band:
        a, bb, c = band
        p.capsule(length * a, 0, length * bb, 0, half * 0.98 + (end - half) * (a + bb) / 2, c)


def parts(c, b):
    """Every region of a fighter: name -> (bounds in units, painter function, attachment placement).
    Placement: (x, y, rotation) in the bone's space. Upright parts (head, torso) are drawn with x to
    the front and y up, and turned -90 degrees onto their bone, which points up."""
    out = {}
    R, L, W = b["head"], b["torso"], b["width"]

    def upright(name, bounds, fn):
        xmin, xmax, ymin, ymax = bounds
        cx, cy = (xmin + xmax) / 2, (ymin + ymax) / 2
        out[name] = (bounds, fn, (cy, -cx, -90))

    upright("head", (-R * 1.9, R * 1.9, -R * 0.9, R * 3.2), lambda p: c["head"](p, R))
    upright("torso", (-W * 0.95, W * 0.95, -12, L + 14), lambda p: c["torso"](p, L, W))
    for side, k in (("l", 1.0), ("r", 0.78)):
        col = {key: (v[0], v[1], shade(v[2], k)) if isinstance(v, tuple) and isinstance(v[-1], tuple) else
               (shade(v, k) if isinstance(v, tuple) else v) for key, v in c["limbs"].items()}
        h = b["arm"]
        out["upper_arm_" + side] = (limb_bounds(b["upper"], h), lambda p, col=col, h=h: draw_limb(
            p, b["upper"], h, col["sleeve"], h * 0.85, col.get("upper_band")), (b["upper"] / 2, 0, 0))
        lb = limb_bounds(b["lower"], h * 1.5)

        def lower(p, col=col, h=h):
            draw_limb(p, b["lower"], h * 0.85, col["forearm"], h * 0.8, col.get("lower_band"))
            p.circle(b["lower"] + h * 0.3, 0, h * 1.25, col["hand"])

        out["lower_arm_" + side] = (lb, lower, ((lb[0] + lb[1]) / 2, (lb[2] + lb[3]) / 2, 0))
        g = b["leg"]
        out["thigh_" + side] = (limb_bounds(b["thigh"], g), lambda p, col=col, g=g: draw_limb(
            p, b["thigh"], g, col["thigh"], g * 0.85, col.get("thigh_band")), (b["thigh"] / 2, 0, 0))
        sb = limb_bounds(b["shin"], g, (2, b["foot"]))

        def shin(p, col=col, g=g):
            s = b["shin"]
            draw_limb(p, s, g * 0.85, col["shin"], g * 0.8)
            boot_from = col.get("boot_from", 0.55)
            p.capsule(s * boot_from, 0, s - g * 0.4, 0, g * 0.9, col["boot"], r1=g * 0.85)
            # The foot points to the front, which is the bone's +y while the shin hangs down.
            p.poly([(s - g * 0.9, -g * 0.85), (s + g * 0.45, -g * 0.85), (s + g * 0.45, b["foot"]),
                    (s - g * 0.1, b["foot"] + 0.5), (s - g * 0.6, b["foot"] * 0.6)], col["boot"])
            p.rect(s + g * 0.15, -g * 0.8, s + g * 0.45, b["foot"] - 0.2, col.get("sole", (60, 45, 40)), outline=False)

        out["shin_" + side] = (sb, shin, ((sb[0] + sb[1]) / 2, (sb[2] + sb[3]) / 2, 0))
    if "extra" in c:
        out.update(c["extra"](b))
    return out


def face(p, R, eye_y=1.12, brow=0.0, brow_colour=(70, 45, 30), nose=SKIN, mouth=True, skin=SKIN):
    p.circle(0, R, R, skin)
    p.ellipse(-R * 0.12, R * 0.95, R * 0.2, R * 0.28, SKIN_DARK if skin == SKIN else shade(skin, 0.88))
    p.ellipse(R * 0.45, R * eye_y, R * 0.17, R * 0.22, (255, 255, 255), outline=False)
    p.ellipse(R * 0.52, R * eye_y, R * 0.09, R * 0.13, (30, 30, 40), outline=False)
    p.line(R * 0.25, R * (eye_y + 0.3 + brow), R * 0.68, R * (eye_y + 0.3 - brow), R * 0.12, brow_colour)
    p.ellipse(R * 0.98, R * 0.9, R * 0.2, R * 0.16, nose)
    if mouth:
        p.line(R * 0.55, R * 0.5, R * 0.82, R * 0.55, R * 0.09, (140, 60, 60))


# The hero with the bow: green hood and tunic, brown belt and quiver.
def robin_head(p, R):
    p.ellipse(-R * 0.35, R * 1.15, R * 0.75, R * 0.8, (110, 70, 40))  # hair at the back
    face(p, R)
    p.ellipse(R * 0.55, R * 0.22, R * 0.32, R * 0.2, (110, 70, 40), rotation=-20)  # goatee
    hat = [(-R * 1.15, R * 1.3), (R * 1.0, R * 1.42), (R * 0.7, R * 1.85), (-R * 0.2, R * 2.1), (-R * 1.75, R * 2.3)]
    p.poly(hat, (60, 150, 60))
    p.poly([(-R * 1.1, R * 1.28), (R * 1.0, R * 1.42), (R * 0.95, R * 1.6), (-R * 1.05, R * 1.5)], (40, 110, 45))
    p.poly([(-R * 0.4, R * 1.65), (-R * 1.5, R * 2.6), (-R * 1.1, R * 2.65), (-R * 0.1, R * 1.75)], (220, 50, 40))


def robin_torso(p, L, W):
    p.rect(-W * 0.75, L * 0.15, -W * 0.35, L + 10, (120, 75, 40), radius=3)  # quiver on the back
    for i in range(3):
        p.poly([(-W * 0.7 + i * 4, L + 9), (-W * 0.75 + i * 4, L + 15), (-W * 0.55 + i * 4, L + 13)], (235, 235, 225))
    p.rect(-W / 2, -6, W / 2, L + 4, (70, 160, 70), radius=W * 0.3)
    p.poly([(-W / 2, -6), (W / 2, -6), (W * 0.45, -12), (-W * 0.45, -12)], (55, 130, 55))
    p.line(-W * 0.4, L, W * 0.35, L * 0.25, 4, (110, 65, 35))  # quiver strap
    p.rect(-W / 2 + 1, 4, W / 2 - 1, 10, (110, 65, 35), outline=False)
    p.rect(W * 0.05, 3.5, W * 0.3, 10.5, (230, 190, 60), radius=1)


def robin_bow(b):
    lb = b["lower"]

    def fn(p):
        pts = [(lb + 6 - 14 * math.cos(math.radians(a)) + 6, 44 * math.sin(math.radians(a)))
               for a in range(-80, 81, 10)]
        for i in range(len(pts) - 1):
            p.capsule(pts[i][0], pts[i][1], pts[i + 1][0], pts[i + 1][1], 2.6, (150, 95, 45))
        p.line(pts[0][0], pts[0][1], pts[-1][0], pts[-1][1], 1, (240, 240, 230))

    bounds = (lb - 6, lb + 16, -48, 48)
    return {"bow": (bounds, fn, ((bounds[0] + bounds[1]) / 2, 0, 0))}


# The big one: horned helmet, red beard, fur collar, round shield on the back.
def viking_head(p, R):
    face(p, R, eye_y=0.98, brow=0.12)
    p.ellipse(R * 0.35, R * 0.45, R * 0.85, R * 0.62, (215, 105, 40))  # beard
    p.ellipse(R * 0.85, R * 0.7, R * 0.45, R * 0.16, (200, 90, 35), rotation=-10)  # moustache
    p.ellipse(R * 0.98, R * 0.92, R * 0.2, R * 0.16, SKIN)
    p.poly([(-R * 1.05, R * 1.25)] + [(R * 1.05 * math.cos(math.radians(a)), R + R * 1.05 * math.sin(math.radians(a)) + R * 0.25)
                                       for a in range(180, -1, -15)] + [(R * 1.05, R * 1.25)], (160, 165, 175))
    p.rect(-R * 1.1, R * 1.15, R * 1.1, R * 1.42, (120, 120, 130), radius=2)
    horn = [(-R * 0.2, R * 1.9), (-R * 0.9, R * 2.5), (-R * 1.0, R * 3.0), (-R * 0.55, R * 2.6), (R * 0.2, R * 2.1)]
    p.poly(horn, (245, 235, 200))


def viking_torso(p, L, W):
    p.circle(-W * 0.45, L * 0.55, W * 0.5, (150, 95, 50))  # shield
    p.circle(-W * 0.45, L * 0.55, W * 0.16, (190, 190, 200))
    p.rect(-W / 2, -6, W / 2, L + 4, (175, 60, 45), radius=W * 0.35)
    p.rect(-W / 2 + 1, 2, W / 2 - 1, 12, (90, 55, 30), outline=False)
    p.rect(W * 0.1, 1, W * 0.38, 13, (200, 200, 210), radius=2)
    for i in range(7):
        p.circle(-W * 0.45 + i * W * 0.15, L + 2 - abs(i - 3) * 1.5, W * 0.13, (200, 160, 110))  # fur collar


# The winged warrior: silver helmet with wings, blonde braid, red cape.
def valkyrie_head(p, R):
    p.capsule(-R * 0.75, R * 1.1, -R * 1.1, -R * 0.7, R * 0.32, (245, 210, 90), r1=R * 0.22)  # braid
    face(p, R, mouth=False)
    p.line(R * 0.6, R * 0.52, R * 0.82, R * 0.56, R * 0.12, (200, 40, 60))
    p.line(R * 0.28, R * 1.5, R * 0.7, R * 1.48, R * 0.18, (40, 30, 40))  # lashes
    p.poly([(-R * 1.05, R * 1.15)] + [(R * 1.02 * math.cos(math.radians(a)), R * 1.05 + R * 1.02 * math.sin(math.radians(a)))
                                       for a in range(180, -1, -15)] + [(R * 0.9, R * 1.1)], (205, 215, 230))
    p.rect(-R * 1.08, R * 1.02, R * 0.95, R * 1.3, (230, 190, 70), radius=2)
    wing = [(-R * 0.5, R * 1.6), (-R * 1.4, R * 2.9), (-R * 1.1, R * 2.35), (-R * 1.7, R * 2.5), (-R * 1.25, R * 1.95),
            (-R * 1.8, R * 1.95), (-R * 0.6, R * 1.3)]
    p.poly(wing, (250, 250, 255))


def valkyrie_torso(p, L, W):
    p.poly([(-W * 0.35, L + 2), (-W * 0.95, -8), (-W * 0.2, -10), (W * 0.1, L)], (200, 40, 50))  # cape
    p.poly([(-W / 2, 6), (W / 2, 6), (W * 0.7, -11), (-W * 0.6, -11)], (60, 90, 180))  # skirt
    p.rect(-W / 2, 2, W / 2, L + 3, (200, 210, 225), radius=W * 0.35)
    p.ellipse(W * 0.22, L * 0.68, W * 0.25, L * 0.14, (225, 232, 245))
    p.rect(-W / 2 + 1, 2, W / 2 - 1, 8, (230, 190, 70), outline=False)


# The round gardener: straw hat, big moustache, blue overalls over a red shirt.
def gardener_head(p, R):
    face(p, R, nose=(240, 150, 140))
    p.ellipse(R * 0.75, R * 0.62, R * 0.55, R * 0.2, (235, 235, 235), rotation=-8)  # moustache
    p.circle(R * 0.45, R * 0.75, R * 0.16, (245, 150, 140), outline=False)
    p.ellipse(-R * 0.05, R * 1.55, R * 0.95, R * 0.55, (230, 200, 100))
    p.rect(-R * 0.95, R * 1.45, R * 0.95, R * 1.62, (200, 60, 50), outline=False)
    p.ellipse(0, R * 1.42, R * 1.8, R * 0.2, (235, 205, 105))


def gardener_torso(p, L, W):
    p.rect(-W / 2, 0, W / 2, L + 4, (210, 60, 50), radius=W * 0.4)
    p.ellipse(W * 0.08, L * 0.38, W * 0.55, L * 0.42, (210, 60, 50))  # the belly
    p.ellipse(W * 0.08, L * 0.3, W * 0.5, L * 0.34, (70, 110, 190))
    p.rect(-W * 0.3, -10, W * 0.45, L * 0.45, (70, 110, 190), radius=6)
    p.rect(-W * 0.1, L * 0.2, W * 0.25, L * 0.45, (60, 95, 170), radius=2)  # pocket
    p.line(W * 0.2, L * 0.6, W * 0.1, L + 3, 5, (70, 110, 190))
    p.circle(W * 0.18, L * 0.62, 3, (235, 200, 80))


# Each fighter draws its weapon of the turn from its list, so a list of four to seven themed kinds
# keeps the turns varied. The list starts with its signature weapon (the catalogue's weapon icon);
# lists may share kinds, and every kind is thrown by someone. EmittedHeart is no thrown weapon:
# only the love arrow emits hearts.
WEAPONS = {
    "robinhood": ["Arrow", "FireworkArrow", "Stick", "Hatchet", "Molotov"],            # the outlaw of the woods
    "viking": ["Hatchet", "Mjolnir", "Sword", "Spear", "FrozenSpear"],                 # axes, hammers and the north
    "lumberjack": ["Chainsaw", "Hatchet", "Stick", "RoadSign", "Shovel"],              # what cuts and what is cut
    "pirate": ["TronDisk", "Sword", "Swordfish", "Molotov", "TurtleShell"],            # cutlass, rum and the sea
    "gamer": ["Gamepad", "Phone", "TronDisk", "NyanCat", "Lightsaber"],                # gadgets and games
    "ninja": ["Kunai", "Card", "Sword", "Spear", "Stick"],                             # throwing blades and the staff
    "gardener": ["Shovel", "Watermelon", "Stick", "TrashCan", "Hatchet"],              # the kitchen garden
    "dj": ["DubStepGrenade", "AxeGuitar", "TronDisk", "Phone"],                        # music and records
    "mermaid": ["Jellyfish", "TurtleShell", "Swordfish", "Trident"],                   # the sea's creatures
    "joker": ["JokerGrenade", "Card", "AcidBottle", "Molotov", "Syringe"],             # nasty tricks
    "valkyrie": ["FrozenSpear", "Spear", "Sword", "Hatchet", "Snowball"],              # spears and the north's ice
    "sorceress": ["MagicArrow", "BurningBall", "AcidBottle", "FrozenSpear", "Cat"],    # spells, potions, her cat
    "thor": ["Mjolnir", "BurningBall", "Hatchet", "Spear", "FrozenSpear"],             # thunder and the frost giants
    "cowboy": ["Propeller", "Molotov", "Hatchet", "RoadSign"],                         # the saloon and the trail
    "spartan": ["FireworkArrow", "OlympicSpear", "Spear", "Sword", "Arrow"],           # the phalanx's arms
    "poseidon": ["Trident", "Swordfish", "Jellyfish", "TurtleShell", "Spear"],         # the sea's
    "zeus": ["BurningBall", "Mjolnir", "Jellyfish", "OlympicSpear", "Spear"],          # fire and thunder from the sky
    "jedi": ["Lightsaber", "TronDisk", "Propeller", "AlienProbe"],                     # a galaxy far away
    "catlady": ["Cat", "NyanCat", "Baguette", "Marshmallow"],                          # cats and their treats
    "alien": ["AlienProbe", "Syringe", "AcidBottle", "TronDisk", "NyanCat"],           # probes and space
    "claus": ["Card", "Snowball", "Gamepad", "Phone", "Marshmallow", "FrozenSpear"],   # winter's cards and presents
    "cupid": ["LoveArrow", "Arrow", "MagicArrow", "Card", "Marshmallow"],              # arrows and sweet nothings
    "dogwalker": ["Dog", "Stick", "Baguette", "Phone", "Cat"],                         # the walk, fetch and its snack
    "magician": ["Flag", "Card", "MagicArrow", "Marshmallow"],                         # out of the hat
    "mossbarrow": ["Stick", "TrashCan", "RoadSign", "Watermelon", "TurtleShell"],      # what lies about the woods
}

# The hand-painted four; the others are described in character_looks.py.
FIGHTERS = [
    dict(id="robinhood", build="Normal", type="Normal", voice="ManNormal", style="bow",
         head=robin_head, torso=robin_torso, extra=robin_bow,
         limbs=dict(sleeve=(70, 160, 70), forearm=SKIN, lower_band=(0.1, 0.7, (140, 90, 50)), hand=SKIN,
                    thigh=(95, 85, 60), shin=(95, 85, 60), boot=(125, 80, 45))),
    dict(id="viking", build="Beefy", type="Beefy", voice="ManBeefy", style="hand",
         head=viking_head, torso=viking_torso,
         limbs=dict(sleeve=SKIN, upper_band=(0.0, 0.35, (175, 60, 45)), forearm=SKIN, lower_band=(0.35, 0.8, (150, 150, 160)),
                    hand=SKIN, thigh=(110, 80, 55), shin=(110, 80, 55), boot=(200, 160, 110), boot_from=0.3)),
    dict(id="valkyrie", build="Woman", type="Normal", voice="Woman", style="hand",
         head=valkyrie_head, torso=valkyrie_torso,
         limbs=dict(sleeve=SKIN, forearm=SKIN, lower_band=(0.25, 0.8, (200, 210, 225)), hand=SKIN,
                    thigh=(60, 90, 180), shin=(200, 210, 225), boot=(120, 75, 45))),
    dict(id="gardener", build="Plumpy", type="Plumpy", voice="ManPlumpy", style="hand",
         head=gardener_head, torso=gardener_torso,
         limbs=dict(sleeve=(210, 60, 50), forearm=(210, 60, 50), lower_band=(0.55, 1.0, SKIN), hand=SKIN,
                    thigh=(70, 110, 190), shin=(70, 110, 190), boot=(60, 140, 70), boot_from=0.35)),
]
for _look in LOOKS:
    FIGHTERS.append(dict(
        id=_look["id"], build=_look["build"], type="Normal" if _look["build"] == "Woman" else _look["build"],
        voice=_look["voice"], style=_look["style"], head=make_head(_look["head"]), torso=make_torso(_look),
        limbs=_look["limbs"],
        **({"extra": (lambda b, colours=_look["bow"]: make_bow(b, *colours))} if _look["style"] == "bow" else {})))

# The catalogue's order; its id where it differs from the fighter's folder.
ORDER = ["robinhood", "viking", "lumberjack", "pirate", "gamer", "ninja", "gardener", "dj", "mermaid", "joker",
         "valkyrie", "sorceress", "thor", "cowboy", "spartan", "poseidon", "zeus", "jedi", "catlady", "alien", "claus",
         "cupid", "dogwalker", "magician", "mossbarrow"]
CATALOGUE_ID = {"magician": "Magician"}
# A fighter that cannot stand still under a fruit on its head is no apple boy: the ones whose
# headgear would hold it up.
NOT_APPLE_BOYS = {"poseidon", "zeus", "thor", "magician"}


def circle_points(cx, cy, r, n=10):
    return [v for i in range(n) for v in (round(cx + r * math.cos(2 * math.pi * (i + 0.5) / n), 2),
                                          round(cy + r * math.sin(2 * math.pi * (i + 0.5) / n), 2))]


def box(length, half):
    return [0, -half, length, -half, length, half, 0, half]


def skeleton(f):
    b = BUILDS[f["build"]]
    c = dict(f)
    regions = parts(c, b)
    painted = {}
    for name, (bounds, fn, _) in regions.items():
        p = Painter(bounds, SCALE)
        fn(p)
        painted[name] = p.canvas
    places, height = pack([(n, cv.w, cv.h) for n, cv in painted.items()], 512)
    page = Painter((0, 512 / SCALE, 0, height / SCALE), SCALE).canvas
    for n, cv in painted.items():
        page.blit(cv, *places[n])

    setup_local = {bn: local(SETUP[bn], bn, SETUP) for bn in SETUP}
    L, R = b["torso"], b["head"]
    bones = [{"name": "root"},
             {"name": "body", "parent": "root", "y": b["hip"], "rotation": 90, "length": L},
             {"name": "head", "parent": "body", "x": L + b["neck"], "length": 2 * R}]
    joints = {"upper_arm_l": (L - 5, -2), "upper_arm_r": (L - 5, 3), "lower_arm_l": (b["upper"], 0),
              "lower_arm_r": (b["upper"], 0), "thigh_l": (2, -5), "thigh_r": (2, 5), "shin_l": (b["thigh"], 0),
              "shin_r": (b["thigh"], 0)}
    lengths = {"upper_arm": b["upper"], "lower_arm": b["lower"], "thigh": b["thigh"], "shin": b["shin"]}
    for n in LIMBS:
        x, y = joints[n]
        bones.append({"name": n, "parent": PARENT[n], "x": x, "y": y, "rotation": norm(setup_local[n]),
                      "length": lengths[n[:-2]]})
    order = ["upper_arm_r", "lower_arm_r"] + (["bow"] if "bow" in regions else []) + [
        "thigh_r", "shin_r", "body", "head", "thigh_l", "shin_l", "upper_arm_l", "lower_arm_l"]
    slot_bone = {"bow": "lower_arm_r", "body": "body"}
    slots = [{"name": n, "bone": slot_bone.get(n, n), "attachment": n} for n in order]

    def region(name, size_name=None):
        bounds, _, (x, y, rot) = regions[size_name or name]
        return {"type": "region", "path": size_name or name, "x": round(x, 2), "y": round(y, 2), "rotation": rot,
                "width": round(bounds[1] - bounds[0], 2), "height": round(bounds[3] - bounds[2], 2)}

    W = b["width"]
    skin = {"body": {"body": region("body", "torso"),
                     "body_ragdoll": {"type": "boundingbox", "vertices": [
                         -6, -W * 0.42, L * 0.9, -W * 0.5, L + 4, -W * 0.35, L + 4, W * 0.35, L * 0.9, W * 0.5, -6, W * 0.42]}},
            "head": {"head": region("head"),
                     "head_ragdoll": {"type": "boundingbox", "vertices": circle_points(R, 0, R)}}}
    for n in LIMBS:
        half = b["arm"] if "arm" in n else b["leg"]
        skin[n] = {n: region(n), n + "_ragdoll": {"type": "boundingbox", "vertices": box(lengths[n[:-2]], half)}}
    if "bow" in regions:
        skin["bow"] = {"bow": region("bow")}
    return {
        "name": f["id"],
        "atlas": {"image": f["id"] + ".png", "width": page.w, "height": page.h,
                  "regions": {n: [places[n][0], places[n][1], painted[n].w, painted[n].h] for n in painted}},
        "bones": bones,
        "slots": slots,
        "skins": {"default": skin},
        "events": {name: {} for name in ("Spawn_End", "Weapon_Visible", "Shot_End")},
        "animations": animations(b, f["style"]),
    }, page


RELEASE = {"Normal": (37, 155), "Beefy": (77, 194), "Plumpy": (49, 149)}


# The computer's hit table for every fighter: its first throws go wide, then it closes in (a throw
# of probability p aims 800 * (1 - p) above or below the opponent's body).
AIM_TABLE = [{"shotCount": 1, "minProbability": 0.55, "maxProbability": 0.75},
             {"shotCount": 3, "minProbability": 0.7, "maxProbability": 0.9},
             {"shotCount": 4, "minProbability": 0.85, "maxProbability": 1.0}]

# --- the menu's pictures ---------------------------------------------------------------------
MENU = os.path.join(ROOT, "menu")
ICON = 64  # pixels of a shop icon and of an avatar icon


def over(dst, src, ox=0, oy=0):
    """`src` painted over `dst` with its alpha, its top-left at (ox, oy)."""
    for y in range(src.h):
        for x in range(src.w):
            s = src.px[y * src.w + x]
            if s[3] > 0:
                dst.blend(x + ox, y + oy, s, s[3])


def clip_round(canvas, inset=1.0):
    r = canvas.w / 2 - inset
    for y in range(canvas.h):
        for x in range(canvas.w):
            d = math.hypot(x + 0.5 - canvas.w / 2, y + 0.5 - canvas.h / 2)
            canvas.px[y * canvas.w + x][3] *= max(0.0, min(1.0, r - d + 0.5))


def portrait(f, back, round_):
    """The fighter's head on a coloured ground: round for the shop, square for the avatar icon."""
    b = BUILDS[f["build"]]
    R = b["head"]
    view = 3.5 * R
    k = ICON / view
    head = Painter((-view / 2, view / 2, -0.65 * R, -0.65 * R + view), k, outline_px=1.5)
    f["head"](head, R)
    p = Painter((0, ICON, 0, ICON), 1)
    if round_:
        p.circle(ICON / 2, ICON / 2, ICON / 2 - 1, back, outline=False)
    else:
        p.rect(1, 1, ICON - 1, ICON - 1, back, radius=10, outline=False)
        p.rect(1, 1, ICON - 1, ICON * 0.3, shade(back, 0.8), radius=10, outline=False)
    over(p.canvas, head.canvas)
    if round_:
        clip_round(p.canvas)
    return p.canvas


def icon_parts():
    """The marks every shop icon carries, white where the menu tints them."""
    parts = {}
    p = Painter((-14, 14, -14, 14), 1)
    p.circle(0, 0, 12, (70, 190, 80))
    p.polyline([(-6, 0), (-1.5, -5), (6.5, 5)], 3.5, (255, 255, 255), outline=False)
    parts["check"] = p.canvas
    p = Painter((-18, 18, -12, 12), 1)
    p.poly([(-15, -9), (15, -9), (16, 9), (8, 0), (0, 10), (-8, 0), (-16, 9)], GOLD_CROWN)
    for x in (-16, 0, 16):
        p.circle(x, 9 if x else 10, 2.5, (240, 80, 80))
    parts["crown"] = p.canvas
    p = Painter((-40, 40, -40, 40), 1)
    p.ring(0, 0, 38, 33, (255, 255, 255), outline=False)
    parts["circle"] = p.canvas
    for name, colours in (("choice_first", [(60, 120, 220)]), ("choice_second", [(220, 70, 60)]),
                          ("choice_both", [(60, 120, 220), (220, 70, 60)])):
        p = Painter((-13, 13, -13, 13), 1)
        p.circle(0, 0, 11, colours[0])
        if len(colours) > 1:
            p.shape(lambda x, y: max(math.hypot(x, y) - 11, -x), (0, -11, 11, 11), colours[1], outline=False)
        p.poly([(-4, -6), (6, 0), (-4, 6)], (255, 255, 255), outline=False)
        parts[name] = p.canvas
    p = Painter((-44, 44, -44, 44), 1)
    p.ring(0, 0, 42, 36, (255, 235, 120), outline=False, alpha=0.9)
    for a in range(0, 360, 45):
        c, s = math.cos(math.radians(a)), math.sin(math.radians(a))
        p.line(c * 30, s * 30, c * 41, s * 41, 4, (255, 250, 200), alpha=0.9)
    parts["choose_ring"] = p.canvas
    return parts


GOLD_CROWN = (245, 200, 60)


def choose_skeleton(regions):
    """The icon's "choose" effect: a ring that is "hidden" until a pick flashes it out."""
    w, h = regions["choose_ring"][2:]
    return {
        "name": "choose",
        "atlas": {"image": "menu.png", "width": regions["_page"][0], "height": regions["_page"][1],
                  "regions": {"choose_ring": regions["choose_ring"]}},
        "bones": [{"name": "root"}, {"name": "ring", "parent": "root"}],
        "slots": [{"name": "ring", "bone": "ring", "attachment": "choose_ring"}],
        "skins": {"default": {"ring": {"choose_ring": {"type": "region", "width": w, "height": h}}}},
        "animations": {
            "hidden": {"bones": {"ring": {"scale": [{"time": 0, "x": 0, "y": 0}]}}, "duration": 0.5},
            "pick": {"bones": {"ring": {"scale": [{"time": 0, "x": 0.3, "y": 0.3}, {"time": 0.15, "x": 1.25, "y": 1.25},
                                                  {"time": 0.3, "x": 1, "y": 1}, {"time": 0.5, "x": 1.1, "y": 0}],
                                        "rotate": [{"time": 0, "angle": 0}, {"time": 0.5, "angle": -90}]}},
                     "slots": {"ring": {"color": [{"time": 0, "color": "ffffffff"}, {"time": 0.3, "color": "ffffffff"},
                                                  {"time": 0.5, "color": "ffffff00"}]}}},
        },
    }


def menu_pictures(fighters):
    """menu/menu.png with menu.json: every catalogue character's shop icon ("icon_<id>") and avatar
    icon ("avatar_<id>"), the icon's marks, and the choose effect's ring; menu/choose.json: that
    effect's skeleton."""
    pictures = dict(icon_parts())
    for f in fighters:
        back = f.get("menu_colour") or MENU_COLOURS[f["id"]]
        cid = catalogue_id(f["id"])
        pictures["icon_" + cid] = portrait(f, back, True)
        pictures["avatar_" + cid] = portrait(f, shade(back, 0.75), False)
    places, height = pack([(n, c.w, c.h) for n, c in pictures.items()], 512)
    page = Painter((0, 512, 0, height), 1).canvas
    for n, c in pictures.items():
        page.blit(c, *places[n])
    regions = {n: [places[n][0], places[n][1], pictures[n].w, pictures[n].h] for n in sorted(pictures)}
    os.makedirs(MENU, exist_ok=True)
    page.save(os.path.join(MENU, "menu.png"))
    with open(os.path.join(MENU, "menu.json"), "w") as out:
        json.dump({"image": "menu.png", "width": page.w, "height": page.h, "regions": regions}, out, indent=1)
        out.write("\n")
    regions["_page"] = [page.w, page.h]
    with open(os.path.join(MENU, "choose.json"), "w") as out:
        json.dump(choose_skeleton(regions), out, indent=1)
        out.write("\n")


# The ground behind each character's icons.
MENU_COLOURS = {
    "robinhood": (120, 190, 110), "viking": (200, 120, 90), "lumberjack": (150, 90, 70), "pirate": (90, 130, 200),
    "gamer": (110, 200, 160), "ninja": (170, 60, 70), "gardener": (150, 200, 120), "dj": (200, 110, 220),
    "mermaid": (90, 200, 210), "joker": (150, 210, 100), "valkyrie": (150, 170, 230), "sorceress": (170, 120, 210),
    "thor": (120, 140, 200), "cowboy": (220, 180, 110), "spartan": (220, 150, 90), "poseidon": (70, 170, 190),
    "zeus": (140, 170, 240), "jedi": (200, 180, 140), "catlady": (240, 170, 200), "alien": (80, 90, 140),
    "claus": (120, 180, 220), "cupid": (250, 190, 210), "dogwalker": (250, 210, 110), "magician": (150, 60, 80),
    "mossbarrow": (120, 150, 90),
}


def catalogue_id(fighter_id):
    return CATALOGUE_ID.get(fighter_id, fighter_id)


def main():
    roster = []
    by_id = {f["id"]: f for f in FIGHTERS}
    assert sorted(by_id) == sorted(ORDER) == sorted(WEAPONS), "every fighter needs a place and weapons"
    for fid, weapons in WEAPONS.items():
        assert 4 <= len(weapons) <= 7 and len(set(weapons)) == len(weapons), fid + ": four to seven kinds, none twice"
    for fid in ORDER:
        f = by_id[fid]
        data, page = skeleton(f)
        folder = os.path.join(ROOT, f["id"])
        os.makedirs(folder, exist_ok=True)
        with open(os.path.join(folder, f["id"] + ".json"), "w") as out:
            json.dump(data, out)
            out.write("\n")
        page.save(os.path.join(folder, f["id"] + ".png"))
        x, y = RELEASE[f["type"]]
        b = BUILDS[f["build"]]
        roster.append({"template": "Character_" + catalogue_id(fid), "skeleton": "characters/%s/%s" % (fid, fid),
                       "characterType": f["type"], "voice": f["voice"], "weapons": WEAPONS[fid],
                       "handAnchor": {"x": x, "y": y}, "arrowAnchor": {"x": x, "y": y},
                       "bodyAnchor": {"x": 0, "y": round(b["hip"] + b["torso"] * 0.5)},
                       "headMassRatio": 1, "rootMass": 20000, "thickness": 10,
                       "isAvailableAsAppleBoy": fid not in NOT_APPLE_BOYS,
                       "hittingProbabilities": AIM_TABLE})
    with open(os.path.join(ROOT, "characters.json"), "w") as out:
        json.dump(roster, out, indent=1)
        out.write("\n")
    menu_pictures([by_id[fid] for fid in ORDER])


if __name__ == "__main__":
    main()
