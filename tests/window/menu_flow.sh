#!/usr/bin/env bash
# Plays the menu and a level in a real window: M mutes and unmutes (the label on screen follows),
# a click on "Jugar" starts a level, Esc opens the pause panel and Esc again resumes. Each step
# waits on the game's own log line; each effect is checked on screen against a screenshot.
set -euo pipefail
bin=${1:?usage: menu_flow.sh path/to/cazaplacas}
work=$(mktemp -d)
pid=
trap '[ -n "$pid" ] && kill "$pid" 2>/dev/null; rm -rf "$work"' EXIT

fail() { echo "menu_flow: $*" >&2; echo "--- game log ---" >&2; tail -40 "$work/err.log" >&2; exit 1; }
wait_for() {  # TEXT [SECONDS]: a line of the game's log
  local deadline=$((SECONDS + ${2:-20}))
  until grep -qF -- "$1" "$work/err.log" "$work/out.log" 2>/dev/null; do
    [ $SECONDS -lt $deadline ] || fail "timed out waiting for '$1'"
    kill -0 "$pid" 2>/dev/null || fail "the game exited while waiting for '$1'"
    sleep 0.05
  done
}
shot() { sleep 0.3; import -window root "$work/$1.png"; }
changed() {  # A B GEOMETRY: the region differs between the two shots
  local d
  d=$(compare -metric MAE "$work/$1.png[$3]" "$work/$2.png[$3]" null: 2>&1 | sed -E 's/.*\((.*)\).*/\1/' || true)
  awk -v d="$d" 'BEGIN { exit !(d > 0.01) }'
}

SDL_VIDEODRIVER=x11 CAZA_RENDERER=software "$bin" --verbose --data-dir "$work/data" >"$work/out.log" 2>"$work/err.log" &
pid=$!
wait_for "cazaplacas: ready"
wid=$(xdotool search --sync --name Cazaplacas | head -1)
xdotool windowactivate --sync "$wid" 2>/dev/null || xdotool windowfocus --sync "$wid"
shot menu

xdotool key --window "$wid" m
wait_for "button BotonSilenciar clicked"
shot muted
changed menu muted 260x60+880+90 || fail "the mute label did not change"
xdotool key --window "$wid" m
shot unmuted
changed muted unmuted 260x60+880+90 || fail "the second M did not bring the sound back"

xdotool mousemove --window "$wid" 640 320 click 1
wait_for "button BotonJugar clicked"
wait_for "scene Nivel"
shot level
changed unmuted level 600x300+340+200 || fail "the level did not replace the menu on screen"

xdotool key --window "$wid" Escape
wait_for "button BotonPausa clicked"
shot paused
changed level paused 600x300+340+200 || fail "the pause panel did not show"
xdotool key --window "$wid" Escape
wait_for "button BotonReanudar clicked"
shot resumed
changed paused resumed 600x300+340+200 || fail "the pause panel did not close"

echo "menu_flow: mute, play, pause and resume all behaved"
