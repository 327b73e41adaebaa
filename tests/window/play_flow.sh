#!/usr/bin/env bash
# Plays with the real controls, as a player would: from the menu into a level, walks, fires until
# an enemy falls and its coins are collected, pauses and resumes, goes back to the menu and buys
# a weapon in the shop (the save starts with coins enough); pad_flow.sh plays the same with a
# game controller. Each step's screenshot is checked in the region the step changes;
# the shots are kept in $CAZA_ARTIFACTS (default build/window-artifacts/play_flow).
set -euo pipefail
bin=${1:?usage: play_flow.sh path/to/cazaplacas}
here=$(cd "$(dirname "$0")" && pwd)
source "$here/lib.bash"
artifacts=${CAZA_ARTIFACTS:-$here/../../build/window-artifacts/play_flow}
source "$here/flow_lib.bash"
tap() { xdotool mousemove --window "$wid" ${at[$1]} click 1; }

# Coins enough for a weapon, saved before the game starts.
printf 'load Menu\nframes 2\ncall GameManager.SumarMonedas 1000\n' >"$work/coins.scn"
"$bin" --script "$work/coins.scn" --data-dir "$work/data" >/dev/null

start_game "$bin" --seed 3
shot 01-menu
tap BotonJugar
wait_for "scene Nivel"
shot 02-level

xdotool keydown --window "$wid" d
sleep 0.7
xdotool keyup --window "$wid" d
shot 03-walked
changed 02-level 03-walked 400x300+440+210 0.005 || fail "the player did not walk"

# Firing (the revolver shoots once a press) while walking about, until the balance grows: an enemy fell and its coins were picked up.
start_coins=$(saved_coins)
xdotool key --window "$wid" space
shot 04-firing
got=
deadline=$((SECONDS + 90))
while ((SECONDS < deadline)) && [[ -z $got ]]; do
  for k in d w a s; do
    xdotool keydown --window "$wid" "$k"
    xdotool key --window "$wid" --repeat 4 --delay 200 space
    xdotool keyup --window "$wid" "$k"
    if (($(saved_coins) > start_coins)); then got=1; break; fi
  done
done
shot 05-coins
[[ -n $got ]] || fail "no enemy fell and paid its coins within 90 s"
changed 03-walked 05-coins "$(around MonedasText 200 60)" 0.005 || fail "the balance on screen did not change"
changed 03-walked 04-firing "$(around MunicionText 240 70)" 0.005 || fail "firing spent no ammunition"

xdotool key --window "$wid" Escape
wait_for "button BotonPausa clicked"
shot 06-paused
changed 05-coins 06-paused 400x300+440+210 0.02 || fail "the pause panel did not show"
xdotool key --window "$wid" Escape
wait_for "button BotonReanudar clicked"
shot 07-resumed
changed 06-paused 07-resumed 400x300+440+210 0.02 || fail "the pause panel did not close"

xdotool key --window "$wid" Escape
wait_for "button BotonPausa clicked"
sleep 0.3
tap BotonMenu
wait_for "scene Menu loaded"
shot 08-menu
tap BotonTiendaArmas
wait_for "button BotonTiendaArmas clicked"
shot 09-shop
tap BotonComprarArma2
wait_for "button BotonComprarArma2 clicked"
shot 10-bought
# The card's price gives way to its bought label, just over its button.
changed 09-shop 10-bought "$(around BotonComprarArma2 200 40 -63)" 0.005 ||
  fail "buying the shotgun changed nothing on its card"
tap BotonCerrarTiendaArmas
wait_for "button BotonCerrarTiendaArmas clicked"
kill "$pid"
wait "$pid" 2>/dev/null || true
pid=
"$bin" --inspect-save "$work/data/datosTienda.dat" | grep -q 'Arma2Comprada=true' ||
  fail "the bought shotgun was not saved"

echo "play_flow: menu, level, walk, fire, a kill paid in coins, pause and resume, menu, a weapon bought"
