#!/usr/bin/env bash
# Drives the UI sandbox in a real window as a player would: a key press clicks a button through
# the same hit testing as a finger, a locked button ignores its key, and a mouse drag on the
# on-screen joystick walks the character.
set -euo pipefail
bin=${1:?usage: sandbox_input.sh path/to/cazaplacas}
source "$(dirname "$0")/lib.bash"

start_game "$bin" --scene SandboxUi
shot before

# The message at the top reads "Hola"; K stands for the live button, which rewrites it.
xdotool key --window "$wid" k
wait_for "button BotonCambiar clicked"
shot after_key
changed before after_key 440x80+420+10 || fail "the key press did not change the message on screen"

# M stands for the locked button: nothing may react.
xdotool key --window "$wid" m
sleep 0.5
if grep -qF "button BotonBloqueado clicked" "$work/err.log"; then fail "a locked button reacted to its key"; fi

# A drag on the joystick (bottom left) walks the character (centre of the screen).
xdotool mousemove --window "$wid" 140 580 mousedown 1
wait_for "pointer down at"
xdotool mousemove --window "$wid" 40 580
shot dragging
xdotool mouseup 1
changed after_key dragging 220x220+20+470 || fail "the joystick's thumb did not follow the drag"
changed after_key dragging 120x120+580+300 || fail "the character did not turn or walk under the joystick"

echo "sandbox_input: key, locked key and joystick drag all behaved"
