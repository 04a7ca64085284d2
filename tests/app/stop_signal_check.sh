#!/usr/bin/env bash
# Ctrl-C and SIGTERM end a headless run as any other end does: the profile is saved, the lock is
# let go, and the exit status names the signal (128 + its number).
#   tests/app/stop_signal_check.sh path/to/throwdown
set -euo pipefail
set -m  # the game runs as a job of its own, which takes Ctrl-C as a terminal's job does
BIN=$1
DIR=$(mktemp -d)
trap 'rm -rf "$DIR"' EXIT
fail() { echo "stop signal check: $1" >&2; tail -n 20 "$DIR/log" >&2 || true; exit 1; }
for sig in TERM INT; do
  rm -rf "$DIR/data"
  mkdir "$DIR/data"
  THROWDOWN_LOG=info THROWDOWN_DATA_DIR="$DIR/data" "$BIN" --headless --frames 2147483647 >"$DIR/log" 2>&1 &
  pid=$!
  for _ in $(seq 600); do
    [[ -e $DIR/data/prefs.json.lock ]] && break
    sleep 0.1
  done
  [[ -e $DIR/data/prefs.json.lock ]] || fail "SIG$sig: the game never took its lock"
  sleep 2  # into the frame loop
  kill -s "$sig" "$pid"
  set +e
  wait "$pid"
  rc=$?
  set -e
  expected=$((128 + $(kill -l "$sig")))
  [[ $rc -eq $expected ]] || fail "SIG$sig: exit status $rc, not $expected"
  grep -q "Ran [0-9]* frames" "$DIR/log" || fail "SIG$sig: the frame loop did not end cleanly"
  [[ -s $DIR/data/prefs.json ]] || fail "SIG$sig: the profile was not saved"
  if [[ -e $DIR/data/prefs.json.lock ]]; then
    flock -n "$DIR/data/prefs.json.lock" true || fail "SIG$sig: the lock is still held"
  fi
  echo "stop signal check: SIG$sig saved the profile and let go of the lock (exit $rc)"
done
