#!/usr/bin/env bash
# Plays the menu and a level in a real window: M mutes and unmutes (the label on screen follows),
# a click on "Jugar" starts a level, Esc opens the pause panel and Esc again resumes.
set -euo pipefail
bin=${1:?usage: menu_flow.sh path/to/cazaplacas}
source "$(dirname "$0")/lib.bash"

locate "$bin" <<'SCN'
load Menu
frames 30
print centre BotonJugar
print centre BotonSilenciarTexto
SCN
start_game "$bin"
shot menu

xdotool key --window "$wid" m
wait_for "button BotonSilenciar clicked"
shot muted
changed menu muted "$(near BotonSilenciarTexto 160 50)" || fail "the mute label did not change"
xdotool key --window "$wid" m
shot unmuted
changed muted unmuted "$(near BotonSilenciarTexto 160 50)" || fail "the second M did not bring the sound back"

tap BotonJugar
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
