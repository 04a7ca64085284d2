# Writes brawler.json and brawler.png: the first fighter's skeleton, facing +x, about 190 units tall
# with its feet at y = 0. Each body part has a drawn region and a "<part>_ragdoll" bounding box in
# its bone's space (x along the bone), which the ragdoll turns into its colliders. Bone names are the
# ones the body-part rule reads: "head", "body", "thigh_*"/"shin_*" (legs); arms count as no part.
# Run from this folder: python3 make_skeleton.py
import json
import math
import struct
import zlib

# name, parent, x, y, local rotation, length, half width of the limb box
LIMBS = [
    ("upper_arm_r", "body", 56, -4, 170, 30, 5.0),
    ("lower_arm_r", "upper_arm_r", 30, 0, 20, 28, 4.5),
    ("thigh_r", "body", 0, -4, 175, 46, 8.0),
    ("shin_r", "thigh_r", 46, 0, 5, 46, 6.5),
    ("thigh_l", "body", 0, 4, -175, 46, 8.0),
    ("shin_l", "thigh_l", 46, 0, -5, 46, 6.5),
    ("upper_arm_l", "body", 56, 4, -170, 30, 5.0),
    ("lower_arm_l", "upper_arm_l", 30, 0, 20, 28, 4.5),
]
BODY_LENGTH, HEAD_LENGTH, HEAD_RADIUS = 60, 34, 15

# Atlas page: head 0,0,32,32; torso 32,0,32,64; limb 0,32,32,16 (pixels from the top-left).
W, H = 64, 64
REGIONS = {"head": [0, 0, 32, 32], "torso": [32, 0, 32, 64], "limb": [0, 32, 32, 16]}


def box(length, half):
    return [0, -half, length, -half, length, half, 0, half]


def circle(cx, r, n=8):
    out = []
    for i in range(n):
        a = 2 * math.pi * (i + 0.5) / n
        out += [round(cx + r * math.cos(a), 3), round(r * math.sin(a), 3)]
    return out


def skeleton():
    bones = [
        {"name": "root"},
        {"name": "body", "parent": "root", "y": 95, "rotation": 90, "length": BODY_LENGTH},
        {"name": "head", "parent": "body", "x": BODY_LENGTH + 2, "length": HEAD_LENGTH},
    ]
    bones += [{"name": n, "parent": p, "x": x, "y": y, "rotation": r, "length": l} for n, p, x, y, r, l, _ in LIMBS]
    # Far side first, near side last; body and head between.
    order = [l[0] for l in LIMBS[:4]] + ["body", "head"] + [l[0] for l in LIMBS[4:]]
    slots = [{"name": n, "bone": n, "attachment": n} for n in order]
    skin = {
        "body": {
            "body": {"type": "region", "path": "torso", "x": BODY_LENGTH / 2, "rotation": -90, "width": 34,
                     "height": BODY_LENGTH + 8},
            "body_ragdoll": {"type": "boundingbox",
                             "vertices": [-4, -14, 58, -16, 64, -10, 64, 10, 58, 16, -4, 14]},
        },
        "head": {
            "head": {"type": "region", "path": "head", "x": HEAD_RADIUS + 1, "rotation": -90, "width": 32,
                     "height": 32},
            "head_ragdoll": {"type": "boundingbox", "vertices": circle(HEAD_RADIUS + 1, HEAD_RADIUS)},
        },
    }
    for n, _, _, _, _, l, half in LIMBS:
        skin[n] = {
            n: {"type": "region", "path": "limb", "x": l / 2, "width": l + 4, "height": 2 * half},
            n + "_ragdoll": {"type": "boundingbox", "vertices": box(l, half)},
        }
    return {
        "name": "brawler",
        "atlas": {"image": "brawler.png", "width": W, "height": H, "regions": REGIONS},
        "bones": bones,
        "slots": slots,
        "skins": {"default": skin},
        "events": {name: {} for name in ("Spawn_End", "Weapon_Visible", "Shot_End")},
        "animations": dict(
            {"idle": {"bones": {"body": {"translate": [{"time": 0, "y": 0}, {"time": 0.6, "y": -3}, {"time": 1.2, "y": 0}]}}}},
            **FIGHTER_ANIMATIONS, **THROW_ANIMATIONS),
    }


# The fighter's other animations, by name and length; their poses are still to be drawn.
FIGHTER_ANIMATIONS = {
    name: {"duration": seconds}
    for name, seconds in [
        ("default", 1), ("stand_up", 0.5), ("face_scream", 0.3), ("face_ko", 1), ("face_hit", 0.3),
        ("fire", 1), ("shock", 1), ("shock_idle", 0.4), ("finish_him", 1), ("win", 1),
        ("lose", 1), ("taunt", 1), ("anger", 1), ("scare", 1), ("aim", 1), ("death_by_fire", 1),
        ("death_by_shock", 1),
    ]
}


# Drawing and throwing, by launch kind: the throw shows the weapon in the hand, then lets it go.
THROW_ANIMATIONS = {
    # The greeting ends by drawing the weapon.
    "spawn": {"duration": 1, "events": [{"time": 1, "name": "Spawn_End"}]},
    "grenade_draw": {"duration": 1},
    "bow_draw": {"duration": 1},
    "grenade_shot": {"duration": 0.6, "events": [{"time": 0.1, "name": "Weapon_Visible"},
                                                 {"time": 0.3, "name": "Shot_End"}]},
    "bow_shot": {"duration": 0.5, "events": [{"time": 0.05, "name": "Weapon_Visible"},
                                             {"time": 0.2, "name": "Shot_End"}]},
}


def png():
    px = [[(0, 0, 0, 0)] * W for _ in range(H)]

    def rect(x, y, w, h, fill, edge):
        for j in range(y, y + h):
            for i in range(x, x + w):
                border = i in (x, x + w - 1) or j in (y, y + h - 1)
                px[j][i] = edge if border else fill

    rect(0, 0, 32, 32, (235, 195, 160, 255), (120, 80, 50, 255))
    rect(32, 0, 32, 64, (70, 120, 200, 255), (25, 45, 95, 255))
    rect(0, 32, 32, 16, (200, 70, 60, 255), (95, 25, 20, 255))
    raw = b"".join(b"\x00" + b"".join(bytes(p) for p in row) for row in px)

    def chunk(t, d):
        return struct.pack(">I", len(d)) + t + d + struct.pack(">I", zlib.crc32(t + d) & 0xFFFFFFFF)

    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", W, H, 8, 6, 0, 0, 0))
            + chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b""))


if __name__ == "__main__":
    with open("brawler.json", "w") as f:
        json.dump(skeleton(), f, indent=1)
        f.write("\n")
    with open("brawler.png", "wb") as f:
        f.write(png())
