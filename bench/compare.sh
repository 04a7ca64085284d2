#!/usr/bin/env bash
# A paired comparison of two Release builds on one core, alternating run by run so that the load of
# a shared machine falls on both alike: the windowed frame at 1280x720 (bench/frame.sh: mean ms per
# frame with the GL and the software renderer), whole headless matches (game seconds per wall
# second) and a snapshot batch (wall seconds of one match that keeps every K-th step). Prints each
# run, then the medians and the ratios (old over new for times, new over old for speeds).
#   bench/compare.sh OLD_BINARY NEW_BINARY
#     ROUNDS=N (default 5), SNAPSHOT_ROUNDS=N (default ROUNDS), CPU=N (default 2), FRAMES=N (600),
#     MATCHES=N (20), SNAPSHOT_EVERY=K (50), SEED=S (1)
# A build older than bench/frame.sh's timing line needs that commit cherry-picked to be timed in
# the window (see bench/README.md).
set -euo pipefail
cd "$(dirname "$0")/.."
OLD=${1:?usage: bench/compare.sh OLD_BINARY NEW_BINARY}
NEW=${2:?usage: bench/compare.sh OLD_BINARY NEW_BINARY}
ROUNDS=${ROUNDS:-5}
SNAPSHOT_ROUNDS=${SNAPSHOT_ROUNDS:-$ROUNDS}
CPU=${CPU:-2}
FRAMES=${FRAMES:-600}
MATCHES=${MATCHES:-20}
SNAPSHOT_EVERY=${SNAPSHOT_EVERY:-50}
SEED=${SEED:-1}
for bin in "$OLD" "$NEW"; do
  [[ -x "$bin" ]] || { echo "compare: no executable at $bin" >&2; exit 2; }
done
WORK=$(mktemp -d)
trap 'rm -rf "$WORK"' EXIT
export ALSOFT_DRIVERS=null SDL_AUDIODRIVER=dummy THROWDOWN_LOG=error

median() { sort -g | awk '{v[NR] = $1} END {if (NR == 0) print "nan"; else if (NR % 2) print v[(NR + 1) / 2]; else print (v[NR / 2] + v[NR / 2 + 1]) / 2}'; }

headless() {  # binary -> game seconds per wall second
  THROWDOWN_DATA_DIR=$(mktemp -d -p "$WORK") SDL_VIDEODRIVER=dummy taskset -c "$CPU" "$1" --headless \
    --matches "$MATCHES" --seed "$SEED" | sed -n 's/.*wall, \([0-9.]*\) game-seconds per wall-second.*/\1/p'
}

snapshots() {  # binary -> wall seconds
  local dir
  dir=$(mktemp -d -p "$WORK")
  THROWDOWN_DATA_DIR=$(mktemp -d -p "$WORK") SDL_VIDEODRIVER=dummy /usr/bin/time -f "%e" -o "$WORK/time" \
    taskset -c "$CPU" "$1" --matches 1 --seed "$SEED" --snapshot-every "$SNAPSHOT_EVERY" "$dir" >/dev/null
  rm -rf "$dir"
  cat "$WORK/time"
}

for side in old new; do
  for figure in gl sw glcpu swcpu match snap; do : >"$WORK/$side.$figure"; done
done
for ((round = 1; round <= ROUNDS; ++round)); do
  for side in old new; do
    bin=$OLD
    [[ $side == new ]] && bin=$NEW
    frames=$(CPU=$CPU FRAMES=$FRAMES bench/frame.sh "$bin")
    gl=$(sed -n 's/^opengl.*mean \([0-9.]*\) ms.*/\1/p' <<<"$frames")
    sw=$(sed -n 's/^software.*mean \([0-9.]*\) ms.*/\1/p' <<<"$frames")
    glcpu=$(sed -n 's/^opengl.*cpu \([0-9.]*\) ms.*/\1/p' <<<"$frames")
    swcpu=$(sed -n 's/^software.*cpu \([0-9.]*\) ms.*/\1/p' <<<"$frames")
    speed=$(headless "$bin")
    snap=nan
    if ((round <= SNAPSHOT_ROUNDS)); then
      snap=$(snapshots "$bin")
      echo "$snap" >>"$WORK/$side.snap"
    fi
    echo "$gl" >>"$WORK/$side.gl"
    echo "$sw" >>"$WORK/$side.sw"
    echo "$glcpu" >>"$WORK/$side.glcpu"
    echo "$swcpu" >>"$WORK/$side.swcpu"
    echo "$speed" >>"$WORK/$side.match"
    echo "round $round $side: GL $gl ms (cpu $glcpu), software $sw ms (cpu $swcpu), headless ${speed}x real time, snapshot batch $snap s"
  done
done

ratio() { awk -v a="$1" -v b="$2" 'BEGIN {if (b + 0 == 0) print "nan"; else printf "%.2f", a / b}'; }
m() { median <"$WORK/$1"; }
echo "medians over $ROUNDS rounds (snapshot batch: $SNAPSHOT_ROUNDS), core $CPU:"
echo "  GL frame:       old $(m old.gl) ms, new $(m new.gl) ms, $(ratio "$(m old.gl)" "$(m new.gl)")x faster"
echo "  software frame: old $(m old.sw) ms, new $(m new.sw) ms, $(ratio "$(m old.sw)" "$(m new.sw)")x faster"
echo "  GL frame, cpu:  old $(m old.glcpu) ms, new $(m new.glcpu) ms, $(ratio "$(m old.glcpu)" "$(m new.glcpu)")x faster"
echo "  software, cpu:  old $(m old.swcpu) ms, new $(m new.swcpu) ms, $(ratio "$(m old.swcpu)" "$(m new.swcpu)")x faster"
echo "  headless:       old $(m old.match)x, new $(m new.match)x real time, $(ratio "$(m new.match)" "$(m old.match)")x faster"
echo "  snapshot batch: old $(m old.snap) s, new $(m new.snap) s, $(ratio "$(m old.snap)" "$(m new.snap)")x faster"
