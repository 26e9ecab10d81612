# Shared by the install and package tests: a headless run of the menu with a fixed seed and clock,
# so two copies of the game that hold the same resources draw the same picture.
# menu_shot BINARY DATA_DIR OUT.png: runs BINARY from an unrelated folder and screenshots the menu.
menu_shot() {
  local bin=$1 data=$2 out=$3
  local scratch
  scratch=$(mktemp -d)
  printf 'wait 3000\nscreenshot %s\nquit\n' "$out" >"$scratch/menu.txt"
  (cd "$scratch" && "$bin" --headless --data-dir "$data" --seed 7 --now 2026-12-29T10:00:00 \
    --pref AutoFirst=1 --lang English --script menu.txt) >"$scratch/out.txt" 2>"$scratch/err.txt" ||
    { echo "$bin failed:"; cat "$scratch/err.txt"; rm -rf "$scratch"; return 1; }
  # The game logs a resource it cannot find; an installed copy must find every one.
  if grep -E -i 'cannot|missing|not found' "$scratch/err.txt"; then
    echo "$bin complained while drawing the menu"
    rm -rf "$scratch"
    return 1
  fi
  rm -rf "$scratch"
}

# png_size FILE: prints "WIDTHxHEIGHT" from the PNG header.
png_size() {
  local hex
  hex=$(od -An -t x1 -j 16 -N 8 "$1" | tr -d ' \n')
  echo "$((16#${hex:0:8}))x$((16#${hex:8:8}))"
}
