#!/usr/bin/env bash
# Drives the UI sandbox in a real window as a player would: a key press clicks a button through
# the same hit testing as a finger, a locked button ignores its key, and a mouse drag on the
# on-screen joystick walks the character. Each step waits on the game's own log line, and each
# effect is checked on screen by comparing screenshots of the region it should change.
set -euo pipefail
bin=${1:?usage: sandbox_input.sh path/to/cazaplacas}
work=$(mktemp -d)
trap 'kill "$pid" 2>/dev/null || true; rm -rf "$work"' EXIT

fail() { echo "sandbox_input: $*" >&2; echo "--- game log ---" >&2; tail -40 "$work/err.log" >&2; exit 1; }
wait_for() {  # FILE TEXT [SECONDS]
  local deadline=$((SECONDS + ${3:-20}))
  until grep -qF -- "$2" "$1" 2>/dev/null; do
    [ $SECONDS -lt $deadline ] || fail "timed out waiting for '$2'"
    kill -0 "$pid" 2>/dev/null || fail "the game exited while waiting for '$2'"
    sleep 0.05
  done
}
shot() { import -window root "$work/$1.png"; }
# Mean absolute difference of a region between two shots, 0 to 1.
region_diff() {  # A B GEOMETRY
  compare -metric MAE "$work/$1.png[$3]" "$work/$2.png[$3]" null: 2>&1 | sed -E 's/.*\((.*)\).*/\1/' || true
}
changed() { awk -v d="$(region_diff "$@")" 'BEGIN { exit !(d > 0.01) }'; }

SDL_VIDEODRIVER=x11 CAZA_RENDERER=software "$bin" --scene SandboxUi --verbose --data-dir "$work/data" \
  >"$work/out.log" 2>"$work/err.log" &
pid=$!
wait_for "$work/out.log" "cazaplacas: ready"
wid=$(xdotool search --sync --name Cazaplacas | head -1)
xdotool windowactivate --sync "$wid" 2>/dev/null || xdotool windowfocus --sync "$wid"
sleep 0.3
shot before

# The message at the top reads "Hola"; K stands for the live button, which rewrites it.
xdotool key --window "$wid" k
wait_for "$work/err.log" "button BotonCambiar clicked"
sleep 0.3
shot after_key
changed before after_key 440x80+420+10 || fail "the key press did not change the message on screen"

# M stands for the locked button: nothing may react.
xdotool key --window "$wid" m
sleep 0.5
if grep -qF "button BotonBloqueado clicked" "$work/err.log"; then fail "a locked button reacted to its key"; fi

# A drag on the joystick (bottom left) walks the character (centre of the screen).
xdotool mousemove --window "$wid" 140 580 mousedown 1
wait_for "$work/err.log" "pointer down at"
xdotool mousemove --window "$wid" 40 580
sleep 0.5
shot dragging
xdotool mouseup 1
changed after_key dragging 220x220+20+470 || fail "the joystick's thumb did not follow the drag"
changed after_key dragging 120x120+580+300 || fail "the character did not turn or walk under the joystick"

echo "sandbox_input: key, locked key and joystick drag all behaved"
