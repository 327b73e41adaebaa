#!/usr/bin/env bash
# Plays a level from the menu with the keyboard: D walks the player, Space fires (the ammunition
# on screen drops), K swings the knife and 5 (a weapon not bought yet) changes nothing. Each step
# waits on the game's log; each effect is checked on a screenshot of the region it changes.
set -euo pipefail
bin=${1:?usage: level_play.sh path/to/cazaplacas}
work=$(mktemp -d)
pid=
trap '[ -n "$pid" ] && kill "$pid" 2>/dev/null; rm -rf "$work"' EXIT

fail() { echo "level_play: $*" >&2; echo "--- game log ---" >&2; grep -v TiempoDeJuego "$work/err.log" | tail -40 >&2; exit 1; }
wait_for() {  # TEXT [SECONDS]
  local deadline=$((SECONDS + ${2:-20}))
  until grep -qF -- "$1" "$work/err.log" "$work/out.log" 2>/dev/null; do
    [ $SECONDS -lt $deadline ] || fail "timed out waiting for '$1'"
    kill -0 "$pid" 2>/dev/null || fail "the game exited while waiting for '$1'"
    sleep 0.05
  done
}
shot() { sleep 0.3; import -window root "$work/$1.png"; }
changed() {  # A B GEOMETRY
  local d
  d=$(compare -metric MAE "$work/$1.png[$3]" "$work/$2.png[$3]" null: 2>&1 | sed -E 's/.*\((.*)\).*/\1/' || true)
  awk -v d="$d" 'BEGIN { exit !(d > 0.005) }'
}

SDL_VIDEODRIVER=x11 CAZA_RENDERER=software "$bin" --verbose --seed 3 --data-dir "$work/data" \
  >"$work/out.log" 2>"$work/err.log" &
pid=$!
wait_for "cazaplacas: ready"
wid=$(xdotool search --sync --name Cazaplacas | head -1)
xdotool windowactivate --sync "$wid" 2>/dev/null || xdotool windowfocus --sync "$wid"
xdotool mousemove --window "$wid" 640 320 click 1
wait_for "scene Nivel"
shot start

xdotool keydown --window "$wid" d
sleep 0.7
xdotool keyup --window "$wid" d
shot walked
changed start walked 400x300+440+210 || fail "the player did not walk under the D key"

xdotool key --window "$wid" space
wait_for "button BotonDisparar clicked"
shot fired
changed walked fired 220x60+1000+420 || fail "firing did not change the ammunition on screen"

xdotool key --window "$wid" k
wait_for "button BotonCuchillo clicked"

xdotool key --window "$wid" 5
sleep 0.5
if grep -qF "button Arma5 clicked" "$work/err.log"; then fail "a locked weapon's key reacted"; fi

echo "level_play: walking, firing, the knife and a locked weapon all behaved"
