#!/usr/bin/env python3
"""Writes the game's small synthesised clips and its sound configuration.

Run from the repository root: python3 tests/audio/tools/make_sounds.py
Clips: content/streaming/Sounds/*.wav (streamed) and content/resources/audio/clips/*.wav (loaded
whole); configuration: content/resources/audio/sounds.json. Deterministic output.
"""
import json
import math
import random
import struct
import wave

RATE = 22050


def write(path, samples, rate=RATE):
    with wave.open(path, "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(rate)
        w.writeframes(b"".join(struct.pack("<h", int(max(-1, min(1, s)) * 30000)) for s in samples))


def env(i, n, attack=0.01, release=0.3):
    t = i / n
    a = min(1.0, t / attack) if attack > 0 else 1.0
    r = min(1.0, (1 - t) / release) if release > 0 else 1.0
    return a * r


def tone(seconds, freqs, shape="sine", rate=RATE, release=0.3):
    n = int(seconds * rate)
    out = []
    for i in range(n):
        f = freqs[min(len(freqs) - 1, i * len(freqs) // n)]
        ph = 2 * math.pi * f * i / rate
        v = math.sin(ph) if shape == "sine" else (1.0 if math.sin(ph) >= 0 else -1.0) * 0.5
        out.append(0.6 * v * env(i, n, release=release))
    return out


def noise(seconds, decay, lowpass, seed, rate=RATE):
    rnd = random.Random(seed)
    n = int(seconds * rate)
    out, y = [], 0.0
    for i in range(n):
        y += lowpass * (rnd.uniform(-1, 1) - y)
        out.append(0.9 * y * math.exp(-decay * i / n) * env(i, n, 0.005, 0.1))
    return out


def sweep(seconds, f0, f1, rate=RATE):
    n = int(seconds * rate)
    out, ph = [], 0.0
    for i in range(n):
        f = f0 + (f1 - f0) * i / n
        ph += 2 * math.pi * f / rate
        out.append(0.5 * math.sin(ph) * env(i, n, 0.05, 0.4))
    return out


def theme(seconds, rate=11025):
    notes = [220.0, 277.2, 329.6, 440.0, 329.6, 277.2]
    n = int(seconds * rate)
    step = n // len(notes)
    out = []
    for i in range(n):
        f = notes[min(len(notes) - 1, i // step)]
        local = (i % step) / step
        out.append(0.35 * math.sin(2 * math.pi * f * i / rate) * (1 - 0.6 * local))
    return out


STREAMED = {
    "ui_chime": lambda: tone(0.25, [880, 1320]),
    "ui_coins": lambda: tone(0.2, [1568, 2093, 2637], release=0.5),
    "hit_thud": lambda: noise(0.15, 6, 0.15, 1),
    "hit_bones": lambda: noise(0.12, 4, 0.6, 2),
    "whoosh": lambda: noise(0.3, 1, 0.08, 3),
    "explosion": lambda: noise(0.45, 3, 0.05, 4),
    "zap": lambda: tone(0.2, [120, 180, 90], shape="square"),
    "voice_low": lambda: sweep(0.35, 180, 110),
    "voice_high": lambda: sweep(0.35, 300, 420),
}
LOADED = {"ui_click": lambda: tone(0.06, [2000], release=0.8)}


def main():
    for name, make in STREAMED.items():
        write(f"content/streaming/Sounds/{name}.wav", make())
    write("content/streaming/Sounds/theme_loop.wav", theme(1.2), rate=11025)
    for name, make in LOADED.items():
        write(f"content/resources/audio/clips/{name}.wav", make())

    keys = json.load(open("tests/audio/tools/audio_keys.json"))

    def streamed(clip, **extra):
        return dict({"clipref": f"Assets/StreamingAssets/Sounds/{clip}.wav"}, **extra)

    def item(name, subs, **extra):
        return dict({"Name": name, "subItems": subs}, **extra)

    looping = {"character_ground_drag", "joker_grenade_flying", "satellite_flying", "alien_probe_idle",
               "crowd_loop", "progress_bar_filling"}

    def ingame(name):
        if "explo" in name or "fatality" in name:
            clip = "explosion"
        elif "hit" in name or "pierce" in name or "collision" in name or "destroy" in name:
            clip = "hit_bones" if "bones" in name else "hit_thud"
        elif "electric" in name or "shock" in name or "activation" in name or "lightsaber" in name:
            clip = "zap"
        else:
            clip = "whoosh"
        extra = {"MaxInstanceCount": 4}
        if name in looping:
            extra = {"Loop": "LoopSubitem", "MaxInstanceCount": 1, "SkipWhenExeeded": True}
        subs = [streamed(clip, PitchShift=-2, FadeOut=0.1), streamed(clip, PitchShift=2, FadeOut=0.1)]
        return item(name, subs, **extra)

    def ui(name):
        if name == "button":
            return item(name, [{"clip": "audio/clips/ui_click.wav"}])
        clip = "ui_coins" if ("coin" in name or "gift" in name or "buy" in name) else "ui_chime"
        extra = {"Loop": "LoopSubitem", "MaxInstanceCount": 1} if name in looping else {}
        return item(name, [streamed(clip, RandomPitch=0.5)], **extra)

    def announcer(name):
        clip = "voice_high" if name in ("finish_her", "win", "player_two_choose") else "voice_low"
        return item(name, [streamed(clip)], MaxInstanceCount=1)

    def music(name):
        return item(name, [streamed("theme_loop", FadeIn=1.0, FadeOut=1.0)], Loop="LoopSubitem",
                    MaxInstanceCount=1, DestroyOnLoad=False, Volume=0.6)

    config = {
        "PlayWithZeroVolume": False,
        "SoundSettings": {"volume": 1, "priority": 128, "pitch": 1, "spatialBlend": 0,
                          "minDistance": 1, "maxDistance": 500},
        "AudioCategories": [
            {"Name": "Music", "volume": 1, "AudioItems": [music(k) for k in keys["Music"]]},
            {"Name": "UI", "volume": 1, "AudioItems": [ui(k) for k in keys["UI"]]},
            {"Name": "InGame", "volume": 1,
             "AudioItems": [ingame(k) for k in keys["InGame"]] + [announcer(k) for k in keys["Announcer"]]},
        ],
    }
    with open("content/resources/audio/sounds.json", "w") as f:
        json.dump(config, f, indent=1)
        f.write("\n")


if __name__ == "__main__":
    main()
