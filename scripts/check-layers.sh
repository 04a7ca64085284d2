#!/usr/bin/env python3
# The build order, checked on every source: a file may include headers of its own level and of
# the levels below it, never of a level above. Calls go down the order; news goes up by
# engine::Event<> subscriptions.
#
#   scripts/check-layers.sh            fails on an include upward not in the exception list, and on
#                                      a listed exception that no longer happens (the list only
#                                      shrinks)
#   scripts/check-layers.sh --list     prints today's upward includes in the list's format, to
#                                      regenerate it: scripts/check-layers.sh --list > <list>
#   --root DIR, --exceptions FILE      another tree or list (the checker's own test)
import argparse
import os
import re
import sys

# Lowest first; folders on one line share a level (any include between them is fine).
LEVELS = [
    ["engine"],
    ["foundation"],
    ["services"],
    ["audio"],
    ["profile"],
    ["combat", "fatalities"],
    ["match"],
    ["screens", "offers"],
    ["templates"],
    ["app"],
]
LEVEL_OF = {folder: i for i, folders in enumerate(LEVELS) for folder in folders}
SOURCE_SUFFIXES = (".h", ".hpp", ".cpp", ".cc", ".inl")
INCLUDE = re.compile(r'^\s*#\s*include\s*["<]([^">]+)[">]')


def level_name(level):
    return "/".join(LEVELS[level])


def upward_includes(root):
    """(file, line, header, file level, header level) of each include of a higher level."""
    found = []
    for folder in sorted(LEVEL_OF):
        top = os.path.join(root, folder)
        for base, dirs, files in os.walk(top):
            dirs.sort()
            for name in sorted(files):
                if not name.endswith(SOURCE_SUFFIXES):
                    continue
                path = os.path.join(base, name)
                rel = os.path.relpath(path, root).replace(os.sep, "/")
                own = LEVEL_OF[folder]
                with open(path, encoding="utf-8", errors="replace") as text:
                    for number, line in enumerate(text, 1):
                        match = INCLUDE.match(line)
                        if not match:
                            continue
                        header = match.group(1)
                        target = LEVEL_OF.get(header.split("/", 1)[0])
                        if target is not None and target > own:
                            found.append((rel, number, header, own, target))
    return found


def read_exceptions(path):
    listed = {}
    if not os.path.exists(path):
        return listed
    with open(path, encoding="utf-8") as text:
        for number, line in enumerate(text, 1):
            line = line.split("#", 1)[0].strip()
            if not line:
                continue
            parts = [p.strip() for p in line.split("->")]
            if len(parts) != 2 or not all(parts):
                sys.exit(f"{path}:{number}: expected 'file -> header', got '{line}'")
            listed[(parts[0], parts[1])] = number
    return listed


HEADER = """\
# Includes that go up the build order today, one 'file -> header' a line. Each is to be removed
# one by one (by an event raised below, or by moving the piece down), never added to: the check
# fails on a new upward include and on a line here that no longer happens.
# Regenerate after a fix: scripts/check-layers.sh --list > scripts/layers-exceptions.txt
"""


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    parser = argparse.ArgumentParser(description="Checks that includes follow the build order.")
    parser.add_argument("--root", default=os.path.dirname(here))
    parser.add_argument("--exceptions", default=None)
    parser.add_argument("--list", action="store_true")
    args = parser.parse_args()
    exceptions = args.exceptions or os.path.join(args.root, "scripts", "layers-exceptions.txt")

    found = upward_includes(args.root)
    if args.list:
        sys.stdout.write(HEADER)
        for pair in sorted({(f, h) for f, _, h, _, _ in found}):
            print(f"{pair[0]} -> {pair[1]}")
        return 0

    listed = read_exceptions(exceptions)
    failures = []
    for rel, number, header, own, target in found:
        if (rel, header) not in listed:
            failures.append(
                f"{rel}:{number}: includes '{header}' of {level_name(target)}, above its own level "
                f"{level_name(own)}")
    happening = {(f, h) for f, _, h, _, _ in found}
    for (rel, header), number in sorted(listed.items(), key=lambda item: item[1]):
        if (rel, header) not in happening:
            failures.append(
                f"{exceptions}:{number}: '{rel} -> {header}' no longer happens: delete the line")
    if failures:
        print("\n".join(failures))
        print("check-layers: includes must go down the build order "
              f"({' < '.join(level_name(i) for i in range(len(LEVELS)))}); a seam upward is an "
              "engine::Event<> raised below. See README 'Build order'.")
        return 1
    print(f"check-layers: ok ({len(listed)} listed exceptions left)")
    return 0


if __name__ == "__main__":
    sys.exit(main())
