#!/usr/bin/env bash
# The game in a real window under Xvfb: a click from xdotool reaches it as a finger at the right
# design coordinates (seen in the recording the run writes), and the screen it shows is the one
# expected (its screenshot and its dumps).
set -euo pipefail
bin=$1
work=$(mktemp -d)
trap 'kill "${game:-}" "${xvfb:-}" 2>/dev/null || true; rm -rf "$work"' EXIT

Xvfb -displayfd 3 -screen 0 1024x1400x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
xvfb=$!
for _ in $(seq 100); do [[ -s "$work/display" ]] && break; sleep 0.05; done
export DISPLAY=":$(cat "$work/display")"
export SDL_AUDIODRIVER=dummy

# run NAME SETTLE_SEC X Y ARGS...: starts the game with the script $work/NAME.txt, waits for its
# window, clicks canvas point (X, Y) after SETTLE_SEC seconds and waits for the game to end.
run() {
  local name=$1 settle=$2 x=$3 y=$4
  shift 4
  "$bin" "$@" --script "$work/$name.txt" >"$work/$name-out.txt" 2>"$work/$name-err.txt" &
  game=$!
  local wid=""
  for _ in $(seq 100); do
    wid=$(xdotool search --name "Merge Duo" 2>/dev/null | head -n 1 || true)
    [[ -n "$wid" ]] && break
    sleep 0.05
  done
  [[ -n "$wid" ]] || { echo "e2e: no game window appeared"; cat "$work/$name-err.txt"; exit 1; }
  sleep "$settle"
  eval "$(xdotool getwindowgeometry --shell "$wid")"
  xdotool mousemove --window "$wid" $((WIDTH * x / 720)) $((HEIGHT * y / 1280)) click 1
  local status=0
  wait "$game" || status=$?
  game=""
  [[ $status -eq 0 ]] || { echo "e2e: game exited $status"; cat "$work/$name-err.txt"; exit 1; }
}

# The gallery: a click in the middle of the window is recorded at the middle of the canvas.
cat >"$work/gallery.txt" <<SCRIPT
wait 3000
screenshot $work/shot.png
dump ui Gallery
quit
SCRIPT
run gallery 0.5 360 640 --data-dir "$work/data" --gallery --record "$work/rec.txt"
press=$(grep -m1 '^press ' "$work/rec.txt" || true)
[[ -n "$press" ]] || { echo "e2e: the click was not recorded"; cat "$work/rec.txt"; exit 1; }
read -r _ x y <<<"$press"
awk -v x="$x" -v y="$y" 'BEGIN { exit !(x > 350 && x < 370 && y > 630 && y < 650) }' ||
  { echo "e2e: click landed at $x,$y instead of the canvas centre"; exit 1; }
grep -q '^release ' "$work/rec.txt" || { echo "e2e: no release recorded"; exit 1; }
[[ -f "$work/shot.png" && $(stat -c %s "$work/shot.png") -gt 20000 ]] ||
  { echo "e2e: screenshot missing or blank"; exit 1; }
dump=$(grep -m1 '^DUMP {"ui":' "$work/gallery-out.txt" || true)
[[ "$dump" == *'"height":1280.0,"name":"Gallery"'* && "$dump" == *'"name":"dropTarget"'* ]] ||
  { echo "e2e: the gallery is not on screen"; head -c 2000 "$work/gallery-out.txt"; exit 1; }

# The game itself: from the menu (after the splash), a click on the settings button at (656, 76)
# opens the settings window.
cat >"$work/menu.txt" <<SCRIPT
wait 4000
dump windows
screenshot $work/menu.png
quit
SCRIPT
run menu 2.5 656 76 --data-dir "$work/menu-data" --pref AutoFirst=1 --pref _SignDay=99999 --lang English
grep -q '"name":"Settings","pkg":"Game","showing":true' "$work/menu-out.txt" ||
  { echo "e2e: the settings window did not open"; cat "$work/menu-out.txt"; exit 1; }
[[ -f "$work/menu.png" && $(stat -c %s "$work/menu.png") -gt 20000 ]] ||
  { echo "e2e: menu screenshot missing or blank"; exit 1; }
