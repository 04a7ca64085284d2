#!/usr/bin/env python3
"""A scripted player for the windowed game.

It starts the real game in a window under the X server it is given (DISPLAY), reads the report the
game writes with --test-report (the screen and popup on top, every button with its drawn place and
label) and plays a script: it moves the mouse, clicks and presses keys through the X server with
xdotool, as a person would, and checks what the screens show. It never calls into the game.

    play.py --bin build/release/app/throwdown --out OUT script.play [more.play ...]

A script is a list of steps, one per line ('#' starts a comment):

    launch [ARGS...]          start the game (on the script's profile folder) with extra options
    quit                      ask the game to quit (as closing its window does) and wait for a clean exit
    wait screen NAME [S]      until the screen on top is NAME (S seconds at most, default 30;
                              a last word that is a number is always the time-out)
    wait popup NAME [S]       until the popup on top is NAME (None: no popup)
    wait overlay NAME [S]     until the overlay over the screens is NAME (TapToStart, or None)
    wait text TEXT [S]        until a label showing TEXT is drawn
    wait log TEXT [S]         until the game's log holds TEXT
    wait gone TEXT [S]        until no button is named or labelled TEXT
    click TEXT                a click at the button named or labelled TEXT (first that matches)
    click-if TEXT             the same, when such a button shows within 4 s; else nothing
    click-at X Y              a click at a window place
    drag X1 Y1 X2 Y2          a drag held for a moment, as a throw or a swipe
    throw [S]                 on a person's turn, the drag of the throw the game's report hints
                              (one that hits): aim and let go
    miss [S]                  on a person's turn, a short throw at the own feet
    throw-until NAME [S]      throws turn after turn until the screen on top is NAME (a weapon's
                              tutorial picture that pauses the duel is closed on the way)
    miss-until NAME [S]       misses turn after turn until the screen or popup on top is NAME
    wait-turn [S]             until a person may throw, closing the tutorial pictures on the way
    wait-any TEXT | TEXT [S]  until a label shows one of the texts
    keep NAME PREFIX          remembers what follows PREFIX on a label shown now (a score) as
                              NAME; $NAME in a later step stands for it
    key KEY                   a key press (an X key name: Escape, space, ...)
    sleep S                   let S seconds pass
    dump NAME                 write what the screen shows (buttons, places, labels) to dump-NAME.txt
    expect screen NAME        the screen on top is NAME now
    expect text TEXT          a label shows TEXT now
    expect no-text TEXT       no label shows TEXT now
    expect log TEXT           the game's log holds TEXT
    prefs KEY VALUE           before launch: a stored preference of the profile (an integer or text)
    expect-same FILE1 FILE2   two JSON files the game wrote into the report folder exist and hold the
                              same (an online match's record on both sides, from --test-peer)

  The menu's carousel and what a later launch must still show:
    swipe-until TEXT ON DX    swipes across the button ON by DX pixels (its width's share in a
                              narrow window) until a button named or labelled TEXT shows
    click-until TEXT NAME [S] clicks the button TEXT until the screen on top is NAME (a button
                              still coming in takes no click; a person taps it again)
    note fighter|coins        remembers the fighter in the carousel's centre, or the coins shown
    expect fighter-owned      the carousel's centre fighter is the player's
    expect noted fighter|coins  the same fighter (and owned) or the same coins as noted

Each run writes the game's log, its last report and the pictures the game took of every screen and
popup it passed into OUT/<script>/.
"""

import argparse
import json
import os
import shutil
import subprocess
import sys
import time


class ScriptError(Exception):
    pass


class Player:
    def __init__(self, binary, out, window, time_scale, seed):
        self.binary = binary
        self.out = out
        self.window = window
        self.time_scale = time_scale
        self.seed = seed
        self.data = os.path.join(out, "profile")
        self.report_dir = os.path.join(out, "report")
        os.makedirs(self.data, exist_ok=True)
        os.makedirs(self.report_dir, exist_ok=True)
        self.game = None
        self.win = None
        self.log = None
        self.launches = 0
        self.released_frame = -1000
        self.noted = {}
        self.kept = {}

    # --- the game ---
    def launch(self, extra):
        if self.game:
            raise ScriptError("launch: the game already runs")
        self.launches += 1
        self.released_frame = -1000  # a new game counts its frames from 0
        log_path = os.path.join(self.out, "game-%d.log" % self.launches)
        self.log_path = log_path
        self.log = open(log_path, "w")
        env = dict(os.environ)
        env.pop("SDL_VIDEODRIVER", None)
        env.update({"THROWDOWN_DATA_DIR": self.data, "THROWDOWN_LOG": "info",
                    "ALSOFT_DRIVERS": "null", "SDL_AUDIODRIVER": "dummy"})
        ui = os.path.join(self.report_dir, "ui.json")
        if os.path.exists(ui):
            os.remove(ui)
        args = [self.binary, "--test-report", self.report_dir, "--window", self.window,
                "--time-scale", str(self.time_scale), "--seed", str(self.seed)] + extra
        self.game = subprocess.Popen(args, env=env, stdout=self.log, stderr=subprocess.STDOUT)
        deadline = time.time() + 30
        while time.time() < deadline:
            found = subprocess.run(["xdotool", "search", "--onlyvisible", "--pid", str(self.game.pid)],
                                   capture_output=True, text=True).stdout.split()
            if found:
                self.win = found[0]
                return
            if self.game.poll() is not None:
                raise ScriptError("launch: the game ended before its window showed")
            time.sleep(0.2)
        raise ScriptError("launch: no window within 30 s")

    def quit(self):
        if not self.game:
            raise ScriptError("quit: the game does not run")
        # SIGTERM ends the game's frame loop as closing its window does: it saves and lets go of its
        # profile, and its exit status names the signal.
        self.game.terminate()
        try:
            code = self.game.wait(timeout=30)
        except subprocess.TimeoutExpired:
            self.game.kill()
            raise ScriptError("quit: the game did not close within 30 s")
        self.game = None
        self.log.close()
        if code != 128 + 15:
            raise ScriptError("quit: the game exited with %d" % code)
        if "Ran " not in self.log_text():
            raise ScriptError("quit: the game did not end its run")

    def report(self):
        try:
            with open(os.path.join(self.report_dir, "ui.json")) as f:
                return json.load(f)
        except (OSError, ValueError):
            return None

    def log_text(self):
        try:
            with open(self.log_path, errors="replace") as f:
                return f.read()
        except OSError:
            return ""

    # --- what the screens show ---
    def dump(self, path):
        """What the last report holds, one button a line: for writing scripts."""
        r = self.report() or {}
        with open(path, "w") as f:
            f.write("screen %s popup %s overlay %s\n" % (r.get("screen"), r.get("popup"), r.get("overlay")))
            for b in r.get("buttons", []):
                f.write("button %-28s at %4d %4d  %s\n" % (b["name"], b["x"], b["y"], b["label"]))
            for t in r.get("texts", []):
                f.write("text %s\n" % t)

    def button(self, report, text):
        for b in report.get("buttons", []):
            if b["name"] == text or b["label"] == text or text in b["path"].split("/")[-2:]:
                return b
        for b in report.get("buttons", []):
            if text.lower() in b["label"].lower():
                return b
        return None

    def throw_due(self, report):
        """A throw hinted in a report written well after the last drag let go (a report from
        before the release still hints the throw just made)."""
        return ("throw" in report and report["popup"] == "None" and
                report["frame"] >= self.released_frame + 15)

    def throw(self, report, drag):
        before = self.report() or report
        drag(report)
        after = self.report() or before
        self.released_frame = max(after["frame"], before["frame"])

    @staticmethod
    def tutorial_close(report):
        """The close button of a tutorial picture over the duel, if one shows."""
        for b in report.get("buttons", []):
            if b["name"] == "close" and "/Tutorial" in b["path"]:
                return b
        return None

    def close_tutorial(self, report):
        """A weapon's tutorial picture pauses the duel: closed as a person would. True if one was."""
        close = self.tutorial_close(report)
        if close is None:
            return False
        time.sleep(1.0)
        self.click_at(close["x"], close["y"])
        time.sleep(1.0)
        return True

    def wait(self, what, timeout, check):
        deadline = time.time() + timeout
        while time.time() < deadline:
            if self.game and self.game.poll() is not None:
                raise ScriptError("wait %s: the game ended (exit %d)" % (what, self.game.returncode))
            r = self.report()
            if r is not None and check(r):
                return r
            time.sleep(0.1)
        r = self.report() or {}
        raise ScriptError("wait %s: not within %g s (screen %s, popup %s, buttons %s)" % (
            what, timeout, r.get("screen"), r.get("popup"),
            [b["name"] + ("(" + b["label"] + ")" if b["label"] else "") for b in r.get("buttons", [])]))

    # --- input ---
    def xdo(self, *args):
        subprocess.run(["xdotool"] + [str(a) for a in args], check=True, capture_output=True)

    @staticmethod
    def shown(r):
        return (r.get("screen"), r.get("popup"), r.get("overlay"), r.get("paused"),
                [(b["name"], b["x"], b["y"], b["label"]) for b in r.get("buttons", [])], r.get("texts"))

    def click_taken(self, r, text):
        """Clicks the button TEXT; when nothing on show has changed some 60 frames later (a
        machine so loaded that the button's show had not yet ended), clicks it once or twice more,
        as a person taps again a button that did not answer."""
        for attempt in range(3):
            b = self.button(r, text)
            before, frame = self.shown(r), r.get("frame", 0)
            self.click_at(b["x"], b["y"])
            deadline = time.time() + 8
            while time.time() < deadline:
                now = self.report()
                if now and self.shown(now) != before:
                    return
                if now and now.get("frame", 0) >= frame + 60:
                    break
                time.sleep(0.2)
            r = self.report() or r
            if self.button(r, text) is None:
                return
            print("  click %s: nothing changed, clicked again" % text)

    def click_at(self, x, y):
        # A press and its release held apart for a few frames, as a person's are.
        self.xdo("mousemove", "--window", self.win, x, y)
        time.sleep(0.05)
        self.xdo("mousedown", 1)
        time.sleep(0.12)
        self.xdo("mouseup", 1)
        time.sleep(0.2)

    def drag(self, x1, y1, x2, y2):
        # The press is given frames of its own on both sides: a press that the server delivers
        # together with the pointer's arrival or its first move lands where the move went.
        self.xdo("mousemove", "--window", self.win, x1, y1)
        time.sleep(0.15)
        self.xdo("mousedown", 1)
        time.sleep(0.15)
        steps = 12
        for i in range(1, steps + 1):
            x = x1 + (x2 - x1) * i // steps
            y = y1 + (y2 - y1) * i // steps
            self.xdo("mousemove", "--window", self.win, x, y)
            time.sleep(0.03)
        time.sleep(0.1)
        self.xdo("mouseup", 1)
        time.sleep(0.2)

    def hinted(self, report):
        t = report["throw"]
        self.drag(t["x1"], t["y1"], t["x2"], t["y2"])

    def miss(self, report):
        # The shortest throw there is, straight up: it falls back at the thrower's feet.
        t = report["throw"]
        self.drag(t["x1"], t["y1"], t["x1"], t["y1"] + 60)

    def key(self, name):
        self.xdo("keydown", "--window", self.win, name)
        time.sleep(0.12)
        self.xdo("keyup", "--window", self.win, name)
        time.sleep(0.2)

    # --- steps ---
    def step(self, words):
        op, args = words[0], words[1:]
        if op == "launch":
            self.launch(args)
        elif op == "quit":
            self.quit()
        elif op == "prefs":
            self.set_pref(args[0], " ".join(args[1:]))
        elif op == "wait":
            kind, rest = args[0], args[1:]
            timeout = 30.0
            if len(rest) > 1:
                try:
                    timeout = float(rest[-1])
                    rest = rest[:-1]
                except ValueError:
                    pass
            text = " ".join(rest)
            if kind == "screen":
                self.wait("screen " + text, timeout, lambda r: r["screen"] == text)
            elif kind == "popup":
                self.wait("popup " + text, timeout, lambda r: r["popup"] == text)
            elif kind == "overlay":
                self.wait("overlay " + text, timeout, lambda r: r.get("overlay") == text)
            elif kind == "text":
                self.wait("text " + text, timeout, lambda r: any(text in t for t in r["texts"]))
            elif kind == "gone":
                self.wait("gone " + text, timeout, lambda r: self.button(r, text) is None)
            elif kind == "log":
                self.wait("log " + text, timeout, lambda r: text in self.log_text())
            else:
                raise ScriptError("wait: unknown kind " + kind)
        elif op == "click":
            text = " ".join(args)
            self.wait("button " + text, 15, lambda r: self.button(r, text) is not None)
            # As a person would: once the screen has come to rest (its buttons take presses only
            # when their show has ended).
            time.sleep(1.0)
            r = self.wait("button " + text, 15, lambda r: self.button(r, text) is not None)
            self.click_taken(r, text)
        elif op == "click-if":
            # A button that shows in some runs only (a tutorial picture that comes back while its
            # tutorial is unfinished): clicked when it is there within a few seconds.
            text = " ".join(args)
            deadline = time.time() + 4
            while time.time() < deadline:
                r = self.report()
                b = self.button(r, text) if r else None
                if b:
                    self.click_at(b["x"], b["y"])
                    break
                time.sleep(0.2)
        elif op == "click-at":
            self.click_at(int(args[0]), int(args[1]))
        elif op == "drag":
            self.drag(*[int(a) for a in args[:4]])
        elif op in ("throw", "miss"):
            deadline = time.time() + (float(args[0]) if args else 60)
            while True:
                r = self.wait("a throw", max(1.0, deadline - time.time()),
                              lambda r: self.tutorial_close(r) is not None or self.throw_due(r))
                if not self.close_tutorial(r):
                    break
            self.throw(r, self.hinted if op == "throw" else self.miss)
        elif op in ("throw-until", "miss-until"):
            name = args[0]
            timeout = float(args[1]) if len(args) > 1 else 600
            deadline = time.time() + timeout
            reached = lambda r: r["screen"] == name or r["popup"] == name
            while True:
                if time.time() > deadline:
                    raise ScriptError("%s: no %s within %.0f s (screen %s, popup %s)" % (
                        op, name, timeout, r.get("screen"), r.get("popup")) if "r" in locals() else op)
                r = self.wait("a throw or " + name, max(1.0, deadline - time.time()),
                              lambda r: reached(r) or self.tutorial_close(r) is not None or self.throw_due(r))
                if reached(r):
                    break
                if self.close_tutorial(r):
                    continue
                self.throw(r, self.miss if op == "miss-until" else self.hinted)
                time.sleep(1.0)
        elif op == "wait-any":
            timeout = 30.0
            if len(args) > 1:
                try:
                    timeout = float(args[-1])
                    args = args[:-1]
                except ValueError:
                    pass
            texts = [t.strip() for t in " ".join(args).split("|")]
            self.wait("any of " + " | ".join(texts), timeout,
                      lambda r: any(want in t for want in texts for t in r["texts"]))
        elif op == "wait-turn":
            self.wait_turn(float(args[0]) if args else 60)
        elif op == "keep":
            self.keep(args[0], " ".join(args[1:]))
        elif op == "key":
            self.key(args[0])
        elif op == "dump":
            self.dump(os.path.join(self.out, "dump-" + args[0] + ".txt"))
        elif op == "sleep":
            time.sleep(float(args[0]))
        elif op == "expect" and args[0] not in ("fighter-owned", "noted"):
            kind, text = args[0], " ".join(args[1:])
            r = self.report() or {}
            ok = {"screen": lambda: r.get("screen") == text,
                  "popup": lambda: r.get("popup") == text,
                  "text": lambda: any(text in t for t in r.get("texts", [])),
                  "no-text": lambda: not any(text in t for t in r.get("texts", [])),
                  "log": lambda: text in self.log_text()}.get(kind)
            if ok is None:
                raise ScriptError("expect: unknown kind " + kind)
            if not ok():
                raise ScriptError("expect %s %s: no (screen %s, popup %s)" % (kind, text, r.get("screen"), r.get("popup")))
        elif self.menu_step(op, args):
            pass
        # --- the online peer's records ---
        elif op == "expect-same":
            docs = []
            for name in args[:2]:
                path = os.path.join(self.report_dir, name)
                try:
                    with open(path) as f:
                        docs.append(json.load(f))
                except (OSError, ValueError) as e:
                    raise ScriptError("expect-same: %s cannot be read: %s" % (name, e))
            if len(docs) != 2 or docs[0] != docs[1]:
                raise ScriptError("expect-same: %s and %s differ: %s / %s" % (args[0], args[1], docs[0], docs[-1]))
        else:
            raise ScriptError("unknown step " + op)

    # --- the menu's carousel and remembered values ---
    def menu_step(self, op, args):
        if op == "swipe-until":
            text, on, dx = args[0], args[1], int(args[2])
            for _ in range(12):
                r = self.wait("button " + on, 15, lambda r: self.button(r, on) is not None)
                if self.button(r, text) is not None:
                    return True
                b = self.button(r, on)
                # A swipe as long in a narrow window as in a wide one, by the window's share.
                step = dx * r["width"] // max(r["width"], r["height"]) if r["width"] < r["height"] else dx
                self.drag(b["x"] - step // 2, b["y"], b["x"] + step // 2, b["y"])
                time.sleep(2.5)  # the carousel glides on and snaps to a cell
            raise ScriptError("swipe-until %s: not within 12 swipes" % text)
        if op == "click-until":
            text, name = args[0], args[1]
            deadline = time.time() + (float(args[2]) if len(args) > 2 else 40)
            while True:
                r = self.wait("button %s or screen %s" % (text, name), max(1.0, deadline - time.time()),
                              lambda r: r["screen"] == name or self.button(r, text) is not None)
                if r["screen"] == name:
                    return True
                time.sleep(1.0)
                b = self.button(self.report() or r, text)
                if b is not None:
                    self.click_at(b["x"], b["y"])
                try:
                    self.wait("screen " + name, 3, lambda r: r["screen"] == name)
                    return True
                except ScriptError:
                    if time.time() > deadline:
                        raise
        if op == "note":
            r = self.report() or {}
            if args[0] == "fighter":
                if "fighter" not in r:
                    raise ScriptError("note fighter: no carousel shows")
                self.noted["fighter"] = r["fighter"]["id"]
            elif args[0] == "coins":
                if "coins" not in r:
                    raise ScriptError("note coins: no coins show")
                self.noted["coins"] = r["coins"]
            else:
                raise ScriptError("note: unknown kind " + args[0])
            print("  noted %s: %s" % (args[0], self.noted[args[0]]))
            return True
        if op == "expect" and args[0] in ("fighter-owned", "noted"):
            r = self.report() or {}
            fighter = r.get("fighter") or {}
            if args[0] == "fighter-owned":
                if not fighter.get("owned"):
                    raise ScriptError("expect fighter-owned: no (%s)" % fighter)
            elif args[1] == "fighter":
                if fighter.get("id") != self.noted.get("fighter") or not fighter.get("owned"):
                    raise ScriptError("expect noted fighter %s: shown %s" % (self.noted.get("fighter"), fighter))
            elif args[1] == "coins":
                if r.get("coins") != self.noted.get("coins"):
                    raise ScriptError("expect noted coins %s: shown %s" % (self.noted.get("coins"), r.get("coins")))
            else:
                raise ScriptError("expect noted: unknown kind " + args[1])
            return True
        return False
    # --- a person's turn, and remembered values ---
    def wait_turn(self, timeout):
        deadline = time.time() + timeout
        while True:
            r = self.wait("a turn", max(1.0, deadline - time.time()),
                          lambda r: self.tutorial_close(r) is not None or self.throw_due(r))
            close = self.tutorial_close(r)
            if close is None:
                return
            # Its button takes a press once the picture has slid in.
            time.sleep(1.0)
            self.click_at(close["x"], close["y"])
            time.sleep(1.0)

    def keep(self, name, prefix):
        r = self.report() or {}
        for t in r.get("texts", []):
            if t.startswith(prefix) and len(t) > len(prefix):
                self.kept[name] = t[len(prefix):].strip()
                print("  kept %s = %s" % (name, self.kept[name]))
                return
        raise ScriptError("keep %s: no label starts with %r (texts %s)" % (name, prefix, r.get("texts")))

    def expand(self, words):
        out = []
        for w in words:
            for name, value in self.kept.items():
                w = w.replace("$" + name, value)
            out.append(w)
        return out

    def set_pref(self, key, value):
        """A stored preference written before the game starts: the profile a script begins with."""
        if self.game:
            raise ScriptError("prefs: only before launch")
        path = os.path.join(self.data, "prefs.json")
        store = {"values": {}, "version": 1}
        if os.path.exists(path):
            with open(path) as f:
                store = json.load(f)
        try:
            entry = {"i": int(value)}
        except ValueError:
            entry = {"s": value}
        store["values"][key] = entry
        with open(path, "w") as f:
            json.dump(store, f, indent=1)

    def stop(self):
        if self.game and self.game.poll() is None:
            self.game.kill()
            self.game.wait()
        if self.log and not self.log.closed:
            self.log.close()


def run_script(path, args):
    name = os.path.splitext(os.path.basename(path))[0]
    out = os.path.join(args.out, name + ("-" + args.window if args.window != "1280x720" else ""))
    shutil.rmtree(out, ignore_errors=True)
    os.makedirs(out)
    player = Player(args.bin, out, args.window, args.time_scale, args.seed)
    started = time.time()
    try:
        with open(path) as f:
            lines = f.readlines()
        for number, line in enumerate(lines, 1):
            words = line.split("#", 1)[0].split()
            if not words:
                continue
            try:
                player.step(player.expand(words))
            except ScriptError as e:
                raise ScriptError("%s:%d: %s" % (path, number, e))
        if player.game:
            player.quit()
    except ScriptError as e:
        print("FAIL %s (%.0f s): %s" % (name, time.time() - started, e))
        log = player.log_text()
        print("  last log lines:\n    " + "\n    ".join(log.splitlines()[-15:]))
        return False
    finally:
        player.stop()
        shots = os.path.join(player.report_dir, "shots")
        if os.path.isdir(shots):
            shutil.copytree(shots, os.path.join(out, "shots"), dirs_exist_ok=True)
    print("ok   %s (%.0f s)" % (name, time.time() - started))
    return True


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--bin", required=True)
    parser.add_argument("--out", required=True)
    parser.add_argument("--window", default="1280x720")
    parser.add_argument("--time-scale", type=float, default=2.0)
    parser.add_argument("--seed", type=int, default=7)
    parser.add_argument("scripts", nargs="+")
    args = parser.parse_args()
    if not os.environ.get("DISPLAY"):
        print("play.py: no DISPLAY (run it under xvfb-run)", file=sys.stderr)
        return 2
    results = [run_script(s, args) for s in args.scripts]
    print("%d of %d scripts passed" % (sum(results), len(results)))
    return 0 if all(results) else 1


if __name__ == "__main__":
    sys.exit(main())
