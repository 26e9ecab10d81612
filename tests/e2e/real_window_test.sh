#!/usr/bin/env bash
# The game in a real window under Xvfb: a click from xdotool reaches it as a finger at the right
# design coordinates (seen in the recording the run writes), and the screen it shows is the one
# expected (its screenshot and its dumps). Then, under a window manager, the desktop conventions:
# letterboxing after a resize, F11, the play keys, the close button, the size remembered.
set -euo pipefail
bin=$1
close_window=$2
work=$(mktemp -d)
trap 'kill "${game:-}" "${wm:-}" "${xvfb:-}" 2>/dev/null || true; rm -rf "$work"' EXIT

Xvfb -displayfd 3 -screen 0 1024x1400x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
xvfb=$!
for _ in $(seq 600); do [[ -s "$work/display" ]] && break; sleep 0.05; done
export DISPLAY=":$(cat "$work/display")"
export SDL_AUDIODRIVER=dummy

# The waits poll for up to 30 s: a loaded machine may take its time, and a pass never waits long.
# run NAME SETTLE_SEC X Y ARGS...: starts the game with the script $work/NAME.txt, waits for its
# window, clicks canvas point (X, Y) after SETTLE_SEC seconds and waits for the game to end.
run() {
  local name=$1 settle=$2 x=$3 y=$4
  shift 4
  "$bin" "$@" --script "$work/$name.txt" >"$work/$name-out.txt" 2>"$work/$name-err.txt" &
  game=$!
  local wid=""
  for _ in $(seq 600); do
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
run menu 2.5 656 76 --data-dir "$work/menu-data" --pref AutoFirst=1 --pref _SignDay=99999 --pref _StartPrompt=0 --lang English
grep -q '"name":"Settings","pkg":"Game","showing":true' "$work/menu-out.txt" ||
  { echo "e2e: the settings window did not open"; cat "$work/menu-out.txt"; exit 1; }
[[ -f "$work/menu.png" && $(stat -c %s "$work/menu.png") -gt 20000 ]] ||
  { echo "e2e: menu screenshot missing or blank"; exit 1; }

# The desktop conventions need a window manager (full screen is its business on X11).
openbox --sm-disable >"$work/wm.log" 2>&1 &
wm=$!
sleep 0.5

# find_window: the game's window id, once it is mapped.
find_window() {
  local wid=""
  for _ in $(seq 600); do
    wid=$(xdotool search --onlyvisible --name "Merge Duo" 2>/dev/null | head -n 1 || true)
    [[ -n "$wid" ]] && break
    sleep 0.05
  done
  [[ -n "$wid" ]] || { echo "e2e: no game window appeared" >&2; return 1; }
  echo "$wid"
}
# size WID: "WIDTHxHEIGHT" of the window now.
size() {
  local WIDTH HEIGHT
  eval "$(xdotool getwindowgeometry --shell "$1" | grep -E '^(WIDTH|HEIGHT)=')"
  echo "${WIDTH}x${HEIGHT}"
}
# wait_size WID SIZE: true once the window has that size (the window manager answers in its time).
wait_size() {
  for _ in $(seq 600); do
    [[ $(size "$1") == "$2" ]] && return 0
    sleep 0.05
  done
  return 1
}
# press_near N X Y: the Nth recorded press is within 10 design units of (X, Y).
press_near() {
  local press
  press=$(grep '^press ' "$work/win-rec.txt" | sed -n "$1p")
  [[ -n "$press" ]] || { echo "e2e: press $1 not recorded"; cat "$work/win-rec.txt"; exit 1; }
  read -r _ px py <<<"$press"
  awk -v x="$px" -v y="$py" -v ex="$2" -v ey="$3" \
    'BEGIN { exit !((x - ex) ^ 2 < 100 && (y - ey) ^ 2 < 100) }' ||
    { echo "e2e: press $1 landed at $px,$py instead of $2,$3"; exit 1; }
}

printf 'wait 500\n' >"$work/win.txt"  # no quit: the window stays open for the player
"$bin" --data-dir "$work/win-data" --gallery --record "$work/win-rec.txt" --script "$work/win.txt" \
  >"$work/win-out.txt" 2>"$work/win-err.txt" &
game=$!
wid=$(find_window)
sleep 1
[[ $(xdotool getwindowname "$wid") == "Merge Duo" ]] || { echo "e2e: the title is not the game's name"; exit 1; }

# A landscape window: the portrait canvas is letterboxed in the middle, and clicks still land on it.
xdotool windowsize "$wid" 900 700
wait_size "$wid" 900x700 || { echo "e2e: the window was not resized: $(size "$wid")"; exit 1; }
xdotool mousemove --window "$wid" 450 350 click 1
sleep 0.2
xdotool mousemove --window "$wid" 450 175 click 1
sleep 0.2

# F11 fills the screen and gives the window back.
xdotool key --window "$wid" F11
wait_size "$wid" 1024x1400 || { echo "e2e: F11 did not go full screen: $(size "$wid")"; exit 1; }
xdotool key --window "$wid" F11
wait_size "$wid" 900x700 || { echo "e2e: F11 did not leave full screen: $(size "$wid")"; exit 1; }

# The play keys: R and a right click turn, Space and P pause.
xdotool key --window "$wid" r space p
xdotool mousemove --window "$wid" 450 350 click 3
sleep 0.3

# A second copy on the same data folder refuses with the running copy's pid; the window stays.
second=0
"$bin" --headless --data-dir "$work/win-data" --script /dev/null >"$work/second.txt" 2>&1 || second=$?
[[ $second -ne 0 && $(cat "$work/second.txt") == *"(pid $game) is already running"* ]] ||
  { echo "e2e: a second copy was not refused ($second): $(cat "$work/second.txt")"; exit 1; }
kill -0 "$game" || { echo "e2e: the running copy did not survive the second one"; exit 1; }

# The close button quits like the exit window's OK: exit code 0, settings written.
"$close_window" "$wid"
status=0
wait "$game" || status=$?
game=""
[[ $status -eq 0 ]] || { echo "e2e: closing the window exited $status"; cat "$work/win-err.txt"; exit 1; }
press_near 1 360 640
press_near 2 360 320
keys=$(grep '^key ' "$work/win-rec.txt" | tr '\n' ' ')
[[ "$keys" == "key rotate key pause key pause key rotate " ]] ||
  { echo "e2e: play keys recorded as: $keys"; exit 1; }

# The next start opens the window at the size the player left it.
"$bin" --data-dir "$work/win-data" --gallery --script "$work/win.txt" >"$work/again-out.txt" 2>&1 &
game=$!
wid=$(find_window)
wait_size "$wid" 900x700 || { echo "e2e: the size was not remembered: $(size "$wid")"; exit 1; }
"$close_window" "$wid"
wait "$game" || { echo "e2e: the second run did not end well"; cat "$work/again-out.txt"; exit 1; }
game=""
echo "e2e: real window passed"
