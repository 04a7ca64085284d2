#!/bin/sh
# A batch of duels plays on a fresh profile of its own: a stored profile (here one with many wins,
# which raise the terrain) neither changes its matches nor is written to, and none is left behind.
#   tests/app/batch_profile_check.sh path/to/throwdown
set -eu
BIN=$1
DIR=$(mktemp -d)
trap 'rm -rf "$DIR"' EXIT
mkdir "$DIR/fresh" "$DIR/stored"
printf '{"version": 1, "values": {"wins_count": {"i": 30}}}' >"$DIR/stored/prefs.json"
cp "$DIR/stored/prefs.json" "$DIR/kept.json"
for profile in fresh stored; do
  THROWDOWN_DATA_DIR="$DIR/$profile" "$BIN" --matches 1 --seed 2 2>/dev/null | grep '^match' >"$DIR/$profile.txt" || true
done
fail() { echo "batch profile check: $1" >&2; exit 1; }
[ -s "$DIR/fresh.txt" ] || fail "the batch printed no match"
cmp -s "$DIR/fresh.txt" "$DIR/stored.txt" || fail "the stored profile changed the match: $(cat "$DIR/stored.txt")"
cmp -s "$DIR/kept.json" "$DIR/stored/prefs.json" || fail "the stored profile was written to"
[ -z "$(ls -A "$DIR/fresh")" ] || fail "the batch left a profile behind: $(ls -A "$DIR/fresh")"
[ "$(ls -A "$DIR/stored")" = "prefs.json" ] || fail "the batch left files by the stored profile: $(ls -A "$DIR/stored")"
echo "batch profile check: $(cat "$DIR/fresh.txt")"
