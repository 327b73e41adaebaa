#!/usr/bin/env bash
# Plays a level from the menu with the keyboard: D walks the player, Space fires (the ammunition
# on screen drops), K swings the knife, 5 (a weapon not bought yet) changes nothing and M mutes.
set -euo pipefail
bin=${1:?usage: level_play.sh path/to/cazaplacas}
source "$(dirname "$0")/lib.bash"

locate "$bin" <<'SCN'
load Menu
frames 30
print centre BotonJugar
load Nivel1
frames 30
print centre MunicionText
SCN
start_game "$bin" --seed 3
tap BotonJugar
wait_for "scene Nivel"
shot start

xdotool keydown --window "$wid" d
sleep 0.7
xdotool keyup --window "$wid" d
shot walked
changed start walked 400x300+440+210 0.005 || fail "the player did not walk under the D key"

xdotool key --window "$wid" space
wait_for "button BotonDisparar clicked"
shot fired
changed walked fired "$(near MunicionText 200 70)" 0.005 || fail "firing did not change the ammunition on screen"

xdotool key --window "$wid" k
wait_for "button BotonCuchillo clicked"

xdotool key --window "$wid" 5
sleep 0.5
if grep -qF "button Arma5 clicked" "$work/err.log"; then fail "a locked weapon's key reacted"; fi

# M mutes in the level too, where the mute button hides in the pause panel, and unmutes.
xdotool key --window "$wid" m
wait_for "SilenciarJuego: sound muted"
xdotool key --window "$wid" m
wait_for "SilenciarJuego: sound on"

echo "level_play: walking, firing, the knife, a locked weapon and the mute key all behaved"
