#!/usr/bin/env python3
"""Writes the game's small synthesised clips and its sound configuration.

Run from anywhere: python3 content/tools/make_sounds.py
Clips: content/streaming/Sounds/*.wav (streamed) and content/resources/audio/clips/*.wav (loaded
whole), mono 16-bit at 22050 Hz; configuration: content/resources/audio/sounds.json, one item per
key of audio_keys.json. Each key gets the clip its name suggests. Deterministic output."""
import json
import math
import os
import random
import struct
import wave

HERE = os.path.dirname(os.path.abspath(__file__))
CONTENT = os.path.join(HERE, "..")
RATE = 22050


def write(path, samples, rate=RATE):
    peak = max(1e-6, max(abs(s) for s in samples))
    gain = min(1.0, 0.95 / peak)
    with wave.open(path, "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(rate)
        w.writeframes(b"".join(struct.pack("<h", int(s * gain * 32000)) for s in samples))


def n_of(seconds):
    return int(seconds * RATE)


def env(i, n, attack=0.01, release=0.3):
    t = i / n
    a = min(1.0, t / attack) if attack > 0 else 1.0
    r = min(1.0, (1 - t) / release) if release > 0 else 1.0
    return a * r


def mix(*tracks):
    n = max(len(t) for t in tracks)
    return [sum(t[i] for t in tracks if i < len(t)) for i in range(n)]


def pad(samples, seconds_before):
    return [0.0] * n_of(seconds_before) + samples


def noise(seconds, decay, lowpass, seed, attack=0.005, release=0.1, amp=0.9):
    rnd = random.Random(seed)
    n = n_of(seconds)
    out, y = [], 0.0
    for i in range(n):
        y += lowpass * (rnd.uniform(-1, 1) - y)
        out.append(amp * y * math.exp(-decay * i / n) * env(i, n, attack, release))
    return out


def tone(seconds, freqs, shape="sine", release=0.3, attack=0.01, amp=0.6, vibrato=0.0):
    n = n_of(seconds)
    out, ph = [], 0.0
    for i in range(n):
        f = freqs[min(len(freqs) - 1, i * len(freqs) // n)] * (1 + vibrato * math.sin(2 * math.pi * 6 * i / RATE))
        ph += 2 * math.pi * f / RATE
        if shape == "sine":
            v = math.sin(ph)
        elif shape == "square":
            v = 0.5 if math.sin(ph) >= 0 else -0.5
        else:  # saw
            v = ((ph / (2 * math.pi)) % 1.0) * 2 - 1
        out.append(amp * v * env(i, n, attack, release))
    return out


def sweep(seconds, f0, f1, shape="sine", amp=0.5, attack=0.05, release=0.4):
    n = n_of(seconds)
    out, ph = [], 0.0
    for i in range(n):
        f = f0 * (f1 / f0) ** (i / n)
        ph += 2 * math.pi * f / RATE
        v = math.sin(ph) if shape == "sine" else ((ph / (2 * math.pi)) % 1.0) * 2 - 1
        out.append(amp * v * env(i, n, attack, release))
    return out


def voice(seconds, f0, f1, formants, seed, amp=0.5):
    """A vowel: a buzzing glottal source through two resonances, pitch gliding f0 -> f1."""
    rnd = random.Random(seed)
    n = n_of(seconds)
    src, ph = [], 0.0
    for i in range(n):
        f = f0 + (f1 - f0) * i / n
        ph += f / RATE
        src.append((ph % 1.0) * 2 - 1 + 0.05 * rnd.uniform(-1, 1))
    out = [0.0] * n
    for fc, bw, g in formants:
        r = math.exp(-math.pi * bw / RATE)
        c1, c2 = 2 * r * math.cos(2 * math.pi * fc / RATE), -r * r
        y1 = y2 = 0.0
        for i in range(n):
            y = (1 - r) * src[i] + c1 * y1 + c2 * y2
            y2, y1 = y1, y
            out[i] += g * y
    return [amp * v * env(i, n, 0.04, 0.35) for i, v in enumerate(out)]


def crackle(seconds, count, seed, amp=0.8):
    rnd = random.Random(seed)
    out = [0.0] * n_of(seconds)
    for _ in range(count):
        at = rnd.randrange(0, len(out) - 200)
        a = rnd.uniform(0.3, 1.0) * amp
        for k in range(rnd.randrange(40, 160)):
            out[at + k] += a * rnd.uniform(-1, 1) * math.exp(-k / 30)
    return out


def clang(seconds, base, seed):
    rnd = random.Random(seed)
    n = n_of(seconds)
    partials = [(base * m, rnd.uniform(0.3, 1.0)) for m in (1, 2.76, 5.4, 8.93)]
    out = []
    for i in range(n):
        t = i / RATE
        out.append(sum(a * math.sin(2 * math.pi * f * t) * math.exp(-t * (6 + f / 400)) for f, a in partials) * 0.35)
    return mix(out, noise(0.03, 8, 0.9, seed + 1, amp=0.6))


def tremolo(samples, rate_hz, depth):
    return [s * (1 - depth + depth * (0.5 + 0.5 * math.sin(2 * math.pi * rate_hz * i / RATE))) for i, s in
            enumerate(samples)]


def theme(seconds, rate=11025):
    notes = [220.0, 277.2, 329.6, 440.0, 329.6, 277.2, 246.9, 329.6]
    n = int(seconds * rate)
    step = n // len(notes)
    out = []
    for i in range(n):
        f = notes[min(len(notes) - 1, i // step)]
        local = (i % step) / step
        bass = 0.25 * math.sin(2 * math.pi * f / 2 * i / rate)
        out.append(0.3 * math.sin(2 * math.pi * f * i / rate) * (1 - 0.6 * local) + bass * (1 - 0.3 * local))
    return out


CLIPS = {
    # hits and impacts
    "hit_thud": lambda: mix(noise(0.16, 7, 0.12, 1), sweep(0.16, 140, 60, amp=0.7, attack=0.002)),
    "hit_bones": lambda: mix(crackle(0.14, 5, 2), noise(0.1, 9, 0.3, 3, amp=0.4)),
    "metal_hit": lambda: clang(0.35, 520, 4),
    "pierce": lambda: mix(noise(0.12, 10, 0.7, 5, amp=0.7), sweep(0.12, 900, 300, amp=0.3, attack=0.001)),
    "splat": lambda: mix(noise(0.25, 5, 0.25, 6), sweep(0.2, 300, 90, amp=0.4, attack=0.002)),
    "ground_hit": lambda: mix(noise(0.25, 5, 0.06, 7), sweep(0.22, 90, 40, amp=0.8, attack=0.002)),
    # movement
    "whoosh": lambda: noise(0.32, 0.5, 0.1, 8, attack=0.4, release=0.5),
    "roll": lambda: tremolo(noise(0.5, 0, 0.04, 9, attack=0.1, release=0.2), 14, 0.6),
    "drag": lambda: noise(0.4, 0, 0.03, 10, attack=0.1, release=0.1),
    "hum": lambda: tremolo(tone(0.4, [110], shape="saw", amp=0.35, attack=0.1, release=0.1), 5, 0.3),
    # blasts and effects
    "explosion": lambda: mix(noise(0.55, 3.5, 0.05, 11, release=0.5), crackle(0.4, 8, 12, amp=0.4),
                             sweep(0.4, 80, 30, amp=0.8, attack=0.002)),
    "zap": lambda: mix(tone(0.22, [120, 190, 90, 160], shape="square", amp=0.5), crackle(0.22, 6, 13, amp=0.4)),
    "fire": lambda: mix(noise(0.45, 1, 0.15, 14, attack=0.1, release=0.4, amp=0.5), crackle(0.45, 14, 15, amp=0.5)),
    "freeze": lambda: mix(*[pad(tone(0.3, [f], amp=0.22, attack=0.01, release=0.6), k * 0.04)
                            for k, f in enumerate([1568, 2093, 2637, 3136])]),
    "magic": lambda: mix(*[pad(tone(0.18, [f], amp=0.3, release=0.5), k * 0.06)
                           for k, f in enumerate([523, 659, 784, 1047])]),
    "saw": lambda: mix(tone(0.4, [95, 105, 98], shape="saw", amp=0.4), noise(0.4, 0.5, 0.5, 16, amp=0.3)),
    "bubble": lambda: mix(*[pad(sweep(0.06, 300 + 90 * k, 900 + 120 * k, amp=0.3, attack=0.01, release=0.5), 0.05 * k)
                            for k in range(5)]),
    # voices
    "pain_woman": lambda: voice(0.35, 420, 330, [(850, 120, 1.0), (1600, 150, 0.5)], 17),
    "pain_man": lambda: voice(0.35, 130, 95, [(600, 120, 1.0), (1000, 150, 0.4)], 18),
    "voice_low": lambda: voice(0.45, 120, 100, [(700, 110, 1.0), (1150, 140, 0.5)], 19),
    "voice_high": lambda: voice(0.45, 240, 260, [(750, 110, 1.0), (1300, 140, 0.5)], 20),
    "cheer": lambda: mix(noise(0.6, 1.5, 0.35, 21, attack=0.1, release=0.4, amp=0.5),
                         *[pad(voice(0.45, f, f * 1.15, [(800, 150, 1.0), (1400, 200, 0.4)], 22 + k, amp=0.25),
                               0.03 * k) for k, f in enumerate([180, 230, 270, 310])]),
    "crowd": lambda: tremolo(noise(0.5, 0, 0.2, 26, attack=0.2, release=0.2, amp=0.4), 3, 0.3),
    # interface
    "ui_chime": lambda: tone(0.25, [880, 1320]),
    "ui_coins": lambda: mix(*[pad(tone(0.1, [f], amp=0.35, release=0.6), 0.05 * k)
                              for k, f in enumerate([1568, 2093, 2637])]),
    "ui_tick": lambda: tone(0.04, [1800], amp=0.5, attack=0.002, release=0.8),
    "ui_swish": lambda: mix(noise(0.2, 1, 0.25, 27, attack=0.3, release=0.5, amp=0.4),
                            sweep(0.2, 400, 1200, amp=0.2)),
    "ui_error": lambda: tone(0.25, [180, 150], shape="square", amp=0.4),
    "fanfare": lambda: mix(*[pad(tone(0.3 if k < 3 else 0.5, [f], shape="saw", amp=0.22, release=0.4), 0.12 * k)
                             for k, f in enumerate([523, 659, 784, 1047])]),
    "sad": lambda: mix(*[pad(tone(0.28, [f], amp=0.3, release=0.5, vibrato=0.01), 0.15 * k)
                         for k, f in enumerate([392, 370, 349, 294])]),
    "spin": lambda: mix(*[pad(tone(0.03, [1200], amp=0.4, release=0.7), 0.06 * k) for k in range(8)]),
    "chest": lambda: mix(sweep(0.3, 90, 160, shape="saw", amp=0.25), pad(tone(0.3, [1047, 1568], release=0.6), 0.2)),
}
LOADED = {"ui_click": lambda: tone(0.06, [2000], release=0.8)}
LOOPING = {"character_ground_drag", "joker_grenade_flying", "satellite_flying", "alien_probe_idle", "crowd_loop",
           "progress_bar_filling"}


def ingame_clip(name):
    """The clip a sound key's name suggests; the first rule that fits wins."""
    rules = [
        ("pain", "pain_woman" if "woman" in name else "pain_man"),
        ("bones", "hit_bones"), ("drag", "drag"), ("roll", "roll"),
        ("freeze", "freeze"), ("frozen", "freeze"), ("explo", "explosion"), ("fire", "fire"), ("burning", "fire"),
        ("electric", "zap"), ("shock", "zap"), ("lightsaber_off", "hum"), ("lightsaber", "metal_hit"),
        ("chainsaw", "saw"), ("acid", "bubble"), ("fountain", "bubble"), ("watermelon", "splat"),
        ("apple", "splat"), ("eat", "splat"), ("pierce", "pierce"), ("mjolnir", "ground_hit"),
        ("trash_can", "metal_hit"), ("ground_hit", "ground_hit"), ("break", "hit_bones"),
        ("fatality", "explosion"), ("activation", "magic"), ("create", "magic"), ("card", "magic"),
        ("flying", "whoosh"), ("idle", "hum"), ("shot", "whoosh"), ("hit", "hit_thud"), ("collision", "hit_thud"),
        ("destroy", "hit_thud"), ("start", "magic"), ("pulse", "zap"),
    ]
    for fragment, clip in rules:
        if fragment in name:
            return clip
    return "whoosh"


def ui_clip(name):
    rules = [("crowd_loop", "crowd"), ("crowd", "cheer"), ("coin", "ui_coins"), ("gift", "ui_coins"),
             ("buy", "ui_coins"), ("no_money", "ui_error"), ("tick", "ui_tick"), ("scroll", "ui_tick"),
             ("roulette_spin", "spin"), ("progress_bar_filling", "spin"), ("chest", "chest"), ("win", "fanfare"),
             ("achievement", "fanfare"), ("congratulations", "fanfare"), ("victory", "fanfare"), ("lose", "sad"),
             ("defeat", "sad"), ("appear", "ui_swish"), ("shift", "ui_swish")]
    for fragment, clip in rules:
        if fragment in name:
            return clip
    return "ui_chime"


def main():
    streamed_dir = os.path.join(CONTENT, "streaming", "Sounds")
    for old in os.listdir(streamed_dir):
        if old.endswith(".wav"):
            os.remove(os.path.join(streamed_dir, old))
    for name, make in CLIPS.items():
        write(os.path.join(streamed_dir, name + ".wav"), make())
    write(os.path.join(streamed_dir, "theme_loop.wav"), theme(1.6), rate=11025)
    for name, make in LOADED.items():
        write(os.path.join(CONTENT, "resources", "audio", "clips", name + ".wav"), make())

    with open(os.path.join(HERE, "audio_keys.json")) as f:
        keys = json.load(f)

    def streamed(clip, **extra):
        return dict({"clipref": f"Assets/StreamingAssets/Sounds/{clip}.wav"}, **extra)

    def item(name, subs, **extra):
        return dict({"Name": name, "subItems": subs}, **extra)

    def ingame(name):
        clip = ingame_clip(name)
        extra = {"MaxInstanceCount": 4}
        if name in LOOPING:
            extra = {"Loop": "LoopSubitem", "MaxInstanceCount": 1, "SkipWhenExeeded": True}
        subs = [streamed(clip, PitchShift=-2, FadeOut=0.1), streamed(clip, PitchShift=2, FadeOut=0.1)]
        return item(name, subs, **extra)

    def ui(name):
        if name == "button":
            return item(name, [{"clip": "audio/clips/ui_click.wav"}])
        extra = {"Loop": "LoopSubitem", "MaxInstanceCount": 1} if name in LOOPING else {}
        return item(name, [streamed(ui_clip(name), RandomPitch=0.5)], **extra)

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
    with open(os.path.join(CONTENT, "resources", "audio", "sounds.json"), "w") as f:
        json.dump(config, f, indent=1)
        f.write("\n")


if __name__ == "__main__":
    main()
