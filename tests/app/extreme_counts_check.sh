#!/usr/bin/env bash
# A stored profile with every counter at the edge of its type (2147483647, then -1) plays on: the
# game reads each as the nearest bound of its range, raises none past it, and saves every one in
# range (the session count and the floor's sum at the scene start, every count at the save). In the
# sanitizer build an overflow would also be a report in the log. The increments at a match's end are
# tested in tests/profile.
#   tests/app/extreme_counts_check.sh path/to/throwdown [frames]
set -euo pipefail
BIN=$1
FRAMES=${2:-200}
DIR=$(mktemp -d)
trap 'rm -rf "$DIR"' EXIT
KEYS=(Coins birds_killed highscore_birds_killed fruits_smashed highscore_fruits_smashed
      matches_count_vs_human matches_count_multiplayer matches_wins_multiplayer wins_count loses_count
      matches_count TotalSeesionCount opened_chets videos_watched tournament_easy_win
      tournament_medium_win tournament_hard_win gifts_opened free_chests_opened spent_bucks
      characters_bought_on_bucks)
fail() { echo "extreme counts check: $1" >&2; tail -n 20 "$DIR/log" >&2 || true; exit 1; }
for value in 2147483647 -1; do
  rm -rf "$DIR/data"
  mkdir "$DIR/data"
  values=""
  for key in "${KEYS[@]}"; do values+="${values:+, }\"$key\": {\"i\": $value}"; done
  printf '{"version": 1, "values": {%s}}' "$values" >"$DIR/data/prefs.json"
  THROWDOWN_DATA_DIR="$DIR/data" THROWDOWN_LOG=warning "$BIN" --headless --frames "$FRAMES" >"$DIR/log" 2>&1 ||
    fail "counts at $value: the game exited with $?"
  ! grep -E "runtime error|AddressSanitizer|FloorSettings array" "$DIR/log" >/dev/null || fail "counts at $value: a fault was reported"
  grep -q "Profile count 'wins_count' holds $value" "$DIR/log" || fail "counts at $value: the stored count was not reported"
  python3 - "$DIR/data/prefs.json" "${KEYS[@]}" <<'PY' || fail "counts at $value: a count was saved out of range"
import json, sys
values = json.load(open(sys.argv[1]))["values"]
bad = [k for k in sys.argv[2:] if k in values and not 0 <= values[k]["i"] <= 2147483647]
sys.exit(1 if bad else 0)
PY
  echo "extreme counts check: counts at $value played $FRAMES frames and were saved in range"
done
