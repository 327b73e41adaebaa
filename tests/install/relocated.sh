#!/usr/bin/env bash
# Installs the game, moves the installation to another folder and plays it from there: the
# program must take its art and sounds from beside itself, not from the source tree it was
# built from (which stays where the build put it, so only the log can tell them apart).
#   relocated.sh CMAKE BUILD_DIR WORK_DIR
set -euo pipefail
cmake=${1:?usage: relocated.sh CMAKE BUILD_DIR WORK_DIR}
build=${2:?}
work=${3:?}

rm -rf "$work"
mkdir -p "$work"
work=$(cd "$work" && pwd -P)
fail() {
  echo "relocated: $*" >&2
  [ -f "$work/window.log" ] && tail -20 "$work/window.log" >&2
  exit 1
}

"$cmake" --install "$build" --prefix "$work/first" >"$work/install.log" || fail "install failed"
mv "$work/first" "$work/moved"
game=$work/moved/bin/cazaplacas
data=$work/moved/share/cazaplacas/data
[ -x "$game" ] || fail "no program at $game"
[ -d "$data/art" ] && [ -d "$data/sound" ] || fail "no art or sounds under $data"

"$game" --headless --frames 30 --data-dir "$work/saves" || fail "the headless run failed"

# The window front end, drawn off screen, loads the art and the sounds.
SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy "$game" --verbose --frames 5 \
  --screenshot "$work/shot.png" --data-dir "$work/saves" >"$work/window.log" 2>&1 ||
  fail "the off-screen run failed"
grep -qF "game data from $data" "$work/window.log" || fail "the data did not come from $data"
grep -qE "art: [1-9][0-9]* textures" "$work/window.log" || fail "no art was loaded"
if grep -q '^\[error\]' "$work/window.log"; then fail "the run logged errors"; fi
[ -s "$work/shot.png" ] || fail "no screenshot"
echo "relocated: the moved installation runs on its own data"
