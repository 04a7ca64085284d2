#!/usr/bin/env python3
"""A soak of the headless game: many matches of every headless mode in parallel processes.

    scripts/soak.py --bin build/release/app/throwdown --matches 10000 --jobs 8 \
        --modes vscomputer,tournament

Each process plays its share of one mode's matches from its own seed. Its resident memory is read
from /proc after its 100th match and then every second to its end. The soak fails when a match ends
without a result or at the game-time limit, a turn is ended by the watchdog, a process fails, or a
process's memory grows more than 10 % over its level after its first 100 matches. The figures are
printed per process and in total.
"""

import argparse
import os
import re
import subprocess
import sys
import tempfile
import threading
import time

# A duel's line names its winner ("none" when it ended without one); a bird hunt's or an apple
# shoot's names its score, which every ended match has.
MATCH = re.compile(r"^match (\d+) seed \d+: (?:winner (\w+) .*?, \d+ turns|\w+ score -?\d+ )")


def rss_kib(pid):
    try:
        with open("/proc/%d/status" % pid) as f:
            for line in f:
                if line.startswith("VmRSS:"):
                    return int(line.split()[1])
    except OSError:
        return None
    return None


class Run:
    def __init__(self, binary, mode, matches, seed):
        self.mode, self.matches, self.seed = mode, matches, seed
        self.data = tempfile.mkdtemp(prefix="soak-")
        env = dict(os.environ, THROWDOWN_DATA_DIR=self.data, THROWDOWN_LOG="error",
                   SDL_VIDEODRIVER="dummy", SDL_AUDIODRIVER="dummy", ALSOFT_DRIVERS="null")
        self.proc = subprocess.Popen([binary, "--headless", "--matches", str(matches), "--seed", str(seed),
                                      "--mode", mode], env=env, stdout=subprocess.PIPE,
                                     stderr=subprocess.STDOUT, text=True)
        self.played = 0
        self.bad = []
        self.watchdog = None
        self.rss_after_100 = None
        self.rss_max = 0
        self.summary = ""
        self.reader = threading.Thread(target=self.read)
        self.reader.start()

    def read(self):
        for line in self.proc.stdout:
            m = MATCH.match(line)
            if m:
                self.played += 1
                if m.group(2) == "none" or "stopped at the limit" in line:
                    self.bad.append(line.strip())
                if self.played == 100:
                    self.rss_after_100 = rss_kib(self.proc.pid)
            elif line.startswith("summary:"):
                self.summary = line.strip()
                w = re.search(r"(\d+) watchdog-ended turns", line)
                self.watchdog = int(w.group(1)) if w else None

    def sample(self):
        if self.rss_after_100 is not None:
            r = rss_kib(self.proc.pid)
            if r:
                self.rss_max = max(self.rss_max, r)


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--bin", required=True)
    parser.add_argument("--matches", type=int, default=10000)
    parser.add_argument("--jobs", type=int, default=os.cpu_count() or 4)
    parser.add_argument("--modes", default="vscomputer,tournament")
    parser.add_argument("--seed", type=int, default=1)
    args = parser.parse_args()
    modes = args.modes.split(",")
    jobs = max(args.jobs, len(modes))
    share = args.matches // jobs
    runs = []
    started = time.time()
    for j in range(jobs):
        mode = modes[j % len(modes)]
        count = share + (1 if j < args.matches % jobs else 0)
        runs.append(Run(args.bin, mode, count, args.seed + j * 1000003))
    while any(r.proc.poll() is None for r in runs):
        for r in runs:
            r.sample()
        time.sleep(1)
    ok = True
    total = 0
    print("%-11s %7s %8s %9s %11s %9s  %s" % ("mode", "matches", "unended", "watchdog", "RSS@100 MiB", "max MiB", "growth"))
    for r in runs:
        r.reader.join()
        code = r.proc.wait()
        total += r.played
        growth = (r.rss_max / r.rss_after_100 - 1) if r.rss_after_100 and r.rss_max else 0.0
        print("%-11s %7d %8d %9s %11.1f %9.1f  %+.1f %%" % (
            r.mode, r.played, len(r.bad), r.watchdog, (r.rss_after_100 or 0) / 1024, r.rss_max / 1024, growth * 100))
        problems = []
        if code != 0:
            problems.append("exit %d" % code)
        if r.played != r.matches:
            problems.append("%d of %d matches" % (r.played, r.matches))
        if r.bad:
            problems.append("%d matches without a result, first: %s" % (len(r.bad), r.bad[0]))
        if r.watchdog:
            problems.append("%d watchdog-ended turns" % r.watchdog)
        if r.matches >= 200 and growth > 0.10:
            problems.append("memory grew %.1f %% after the first 100 matches" % (growth * 100))
        for p in problems:
            print("  FAIL %s seed %d: %s" % (r.mode, r.seed, p))
            ok = False
    print("soak: %d matches in %.0f s over %d processes: %s" % (total, time.time() - started, jobs, "ok" if ok else "FAILED"))
    return 0 if ok else 1


if __name__ == "__main__":
    sys.exit(main())
