#!/bin/sh
# The windowed game under a virtual X server: two demo launches pick different duel seeds from the
# clock, --seed fixes it, and a demo (the computer playing both sides) leaves the stored profile
# as it was.
#   tests/app/demo_profile_check.sh path/to/throwdown
set -eu
BIN=$1
DIR=$(mktemp -d)
trap 'rm -rf "$DIR"' EXIT
printf '{"version": 1, "values": {"wins_count": {"i": 30}}}' >"$DIR/prefs.json"
cp "$DIR/prefs.json" "$DIR/kept.json"
fail() { echo "demo profile check: $1" >&2; exit 1; }
run() {
  env -u SDL_VIDEODRIVER THROWDOWN_DATA_DIR="$DIR" THROWDOWN_LOG=info ALSOFT_DRIVERS=null SDL_AUDIODRIVER=dummy \
    timeout 120 xvfb-run -a -s "-screen 0 640x480x24" "$BIN" --demo --window 640x480 --frames 120 "$@" 2>&1 |
    sed -n 's/.*Duel seed \([0-9][0-9]*\).*/\1/p'
}
first=$(run)
second=$(run)
fixed=$(run --seed 7)
[ -n "$first" ] && [ -n "$second" ] || fail "a launch named no duel seed"
[ "$first" != "$second" ] || fail "two launches played the same seed $first"
[ "$fixed" = "7" ] || fail "--seed 7 played seed '$fixed'"
cmp -s "$DIR/kept.json" "$DIR/prefs.json" || fail "a demo wrote to the stored profile: $(cat "$DIR/prefs.json")"
echo "demo profile check: seeds $first, $second and 7; the stored profile is untouched"
