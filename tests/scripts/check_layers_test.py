#!/usr/bin/env python3
# The layering check on small trees of its own: it passes a tree that keeps the order, fails on an
# include upward (naming file, line and header), accepts a listed exception, fails on a stale one,
# and prints the list in the list's own format.
import os
import subprocess
import sys
import tempfile

CHECKER = sys.argv[1]
failures = []


def write(root, path, text):
    full = os.path.join(root, path)
    os.makedirs(os.path.dirname(full), exist_ok=True)
    with open(full, "w", encoding="utf-8") as f:
        f.write(text)


def run(root, *args):
    done = subprocess.run([sys.executable, CHECKER, "--root", root, *args], capture_output=True, text=True)
    return done.returncode, done.stdout + done.stderr


def expect(what, condition, output):
    if not condition:
        failures.append(f"{what}:\n{output}")


with tempfile.TemporaryDirectory() as root:
    write(root, "engine/core/Event.h", "#pragma once\n")
    write(root, "profile/Wallet.h", '#pragma once\n#include "engine/core/Event.h"\n#include <vector>\n')
    write(root, "match/Level.cpp", '#include "profile/Wallet.h"\n#include "fatalities/Blood.h"\n')
    write(root, "combat/Arrow.cpp", '#include "combat/Bow.h"\n#include "fatalities/Blood.h"\n')
    write(root, "tests/profile/WalletTest.cpp", '#include "app/Main.h"\n')  # outside the order
    code, out = run(root)
    expect("a tree in order passes", code == 0, out)

    write(root, "profile/Wallet.cpp", '#include "profile/Wallet.h"\n\n#include "match/Level.h"\n')
    code, out = run(root)
    expect("an include upward fails", code != 0, out)
    expect("the failure names file, line and header", "profile/Wallet.cpp:3: includes 'match/Level.h'" in out, out)

    code, listed = run(root, "--list")
    expect("--list prints the violation", code == 0 and "profile/Wallet.cpp -> match/Level.h\n" in listed, listed)
    exceptions = os.path.join(root, "scripts", "layers-exceptions.txt")
    write(root, "scripts/layers-exceptions.txt", listed)
    code, out = run(root)
    expect("a listed exception passes", code == 0, out)

    write(root, "profile/Wallet.cpp", '#include "profile/Wallet.h"\n')
    code, out = run(root)
    expect("a stale exception fails", code != 0 and "no longer happens" in out, out)

    write(root, "scripts/layers-exceptions.txt", "profile/Wallet.cpp match/Level.h\n")
    code, out = run(root)
    expect("a malformed list line fails", code != 0 and "expected 'file -> header'" in out, out)

if failures:
    print("\n".join(failures))
    sys.exit(1)
print("check-layers test: ok")
