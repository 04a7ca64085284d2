#!/usr/bin/env bash
# The tap-to-start overlay, the HUD's buttons and the back key in the real window under a virtual
# X server, driven by X input events as a person's mouse and keyboard would send them. The window
# opens behind the overlay; a tap anywhere shows the main menu, whose computer and play buttons
# start the duel (each run goes through both first):
#   1. a click at the pause button's drawn place shows the pause screen;
#   2. a click on the game field presses no button;
#   3. Escape does nothing while the overlay is up; after the tap a run of Escape presses takes the
#      game manager's one route (pause, resume, ...) and leaves the game running to its last frame
#      with a clean exit.
#   scripts/window-input-check.sh [path/to/throwdown]
set -euo pipefail
cd "$(dirname "$0")/.."
BIN=${1:-build/release/app/throwdown}
[[ -x "$BIN" ]] || { echo "window input check: no executable at $BIN" >&2; exit 2; }
for tool in xvfb-run xdotool; do
  command -v "$tool" >/dev/null || { echo "window input check: $tool is missing (scripts/install-deps.sh)" >&2; exit 2; }
done
# A press and its release are held apart for a few frames, as a person's are.
# Where the HUD draws its pause button in a 1280x720 window: the middle of the top edge
# (tests/screens/ScreenButtonsTest.cpp finds the same place from the GUI camera).
PAUSE_X=${PAUSE_X:-640} PAUSE_Y=${PAUSE_Y:-65}
FIELD_X=640 FIELD_Y=500
# The window opens on the main menu: its computer button, then its play button, lead into the duel
# (tests/screens/MenuScreenTest.cpp finds the same places).
MENU_COMPUTER_X=310 MENU_COMPUTER_Y=303 MENU_PLAY_X=1025 MENU_PLAY_Y=645
WORK=$(mktemp -d)
trap 'rm -rf "$WORK"' EXIT

# Runs the windowed game for FRAMES frames while the given xdotool steps act on its window.
run() {
  local name=$1 frames=$2
  shift 2
  cat >"$WORK/$name.sh" <<EOF
set -u
env -u SDL_VIDEODRIVER THROWDOWN_DATA_DIR="$WORK/$name-data" THROWDOWN_LOG=info ALSOFT_DRIVERS=null \
  SDL_AUDIODRIVER=dummy "$BIN" --frames $frames >"$WORK/$name.log" 2>&1 &
game=\$!
win=\$(xdotool search --sync --onlyvisible --pid \$game 2>/dev/null | head -n 1)
sleep 4  # the splash hands over to the main scene and the overlay comes up
for step in $*; do
  case "\$step" in
    tap) xdotool mousemove --window "\$win" $FIELD_X $FIELD_Y mousedown 1 sleep 0.15 mouseup 1; sleep 2 ;;
    click-pause) xdotool mousemove --window "\$win" $PAUSE_X $PAUSE_Y mousedown 1 sleep 0.15 mouseup 1 ;;
    to-duel)
      xdotool mousemove --window "\$win" $MENU_COMPUTER_X $MENU_COMPUTER_Y mousedown 1 sleep 0.15 mouseup 1
      sleep 1
      xdotool mousemove --window "\$win" $MENU_PLAY_X $MENU_PLAY_Y mousedown 1 sleep 0.15 mouseup 1
      sleep 3 ;;  # the pick, then the HUD comes up
    click-field) xdotool mousemove --window "\$win" $FIELD_X $FIELD_Y mousedown 1 sleep 0.15 mouseup 1 ;;
    escape) xdotool keydown --window "\$win" Escape sleep 0.15 keyup --window "\$win" Escape ;;
  esac
  sleep 0.3
done
wait \$game
echo "exit \$?" >>"$WORK/$name.log"
EOF
  mkdir -p "$WORK/$name-data"
  timeout 300 xvfb-run -a -s "-screen 0 1280x800x24" bash "$WORK/$name.sh" || true
}
fail() { tail -n 30 "$WORK/$1.log" >&2; echo "window input check: $2" >&2; exit 1; }
said() { grep -c "PauseScreen: the match is paused" "$WORK/$1.log" || true; }

run field 900 tap to-duel click-field click-field
grep -q "^exit 0$" "$WORK/field.log" || fail field "the game did not end cleanly"
[[ $(said field) -eq 0 ]] || fail field "a click on the game field ran the pause action"

run untapped 400 escape escape click-pause
grep -q "^exit 0$" "$WORK/untapped.log" || fail untapped "the game did not end cleanly"
[[ $(said untapped) -eq 0 ]] || fail untapped "a click or Escape went through the tap-to-start overlay"
grep -q "TapToStart: tapped" "$WORK/untapped.log" || fail untapped "the click on the overlay did not tap it away"

run pause 900 tap to-duel click-pause
grep -q "^exit 0$" "$WORK/pause.log" || fail pause "the game did not end cleanly"
[[ $(said pause) -eq 1 ]] || fail pause "a click at the pause button's drawn place did not show the pause screen"

run escape 1300 escape escape tap to-duel escape escape escape escape
grep -q "^exit 0$" "$WORK/escape.log" || fail escape "the game did not end cleanly after the Escape presses"
[[ $(said escape) -ge 1 ]] || fail escape "Escape did not reach the HUD's pause action"
presented=$(sed -n 's/.*Presented \([0-9][0-9]*\) frames.*/\1/p' "$WORK/escape.log" | tail -n 1)
[[ "${presented:-0}" -ge 1300 ]] || fail escape "the game stopped presenting frames after the Escape presses"
grep -q "No screen template for Pause" "$WORK/escape.log" && fail escape "the back key took a second route"
echo "window input check: the overlay holds the duel until tapped, the pause button answers a click at its drawn place, the field presses no button, Escape takes one route and the duel runs on"
