#!/usr/bin/env bash
# The steps of play_flow.sh with a game controller only: a virtual pad (CAZA_VIRTUAL_PAD) fed
# line by line while the game runs, so SDL sends the events a real pad would. From the menu into
# a level (D-pad focus, A), walks with the stick, fires with A until an enemy falls and its coins
# are collected, pauses and resumes with Start, goes back to the menu and buys a weapon in the
# shop (the save starts with coins enough). Each step's screenshot is checked in the region the
# step changes; the shots are kept in $CAZA_ARTIFACTS (default build/window-artifacts/pad_flow).
set -euo pipefail
bin=${1:?usage: pad_flow.sh path/to/cazaplacas}
here=$(cd "$(dirname "$0")" && pwd)
source "$here/lib.bash"
artifacts=${CAZA_ARTIFACTS:-$here/../../build/window-artifacts/pad_flow}
source "$here/flow_lib.bash"
pad=$work/pad.txt
: >"$pad"
# pad LINE...: lines for the virtual pad, acted on from the next frame.
pad() { printf '%s\n' "$@" >>"$pad"; }
press() { pad "button $1 down" "wait 3" "button $1 up" "wait 3"; }
seen() { cat "$work/err.log" "$work/out.log" 2>/dev/null | grep -cF -- "$1" || true; }
# press_then BUTTON TEXT: a press, and the next line with TEXT after it.
press_then() {
  local before deadline=$((SECONDS + 20))
  before=$(seen "$2")
  press "$1"
  until (($(seen "$2") > before)); do
    ((SECONDS < deadline)) || fail "timed out waiting for '$2' after pad $1"
    kill -0 "$pid" 2>/dev/null || fail "the game exited waiting for '$2'"
    sleep 0.05
  done
}
# focus_on NAME: the D-pad steps the focus on until it is on NAME.
focus_on() {
  local i
  for ((i = 0; i < 40; ++i)); do
    [[ $(grep -o 'focus on [A-Za-z0-9]*' "$work/err.log" | tail -1 || true) == "focus on $1" ]] && return
    press_then dpdown "focus on "
  done
  fail "the focus never reached $1"
}

# Coins enough for a weapon, saved before the game starts.
printf 'load Menu\nframes 2\ncall GameManager.SumarMonedas 1000\n' >"$work/coins.scn"
"$bin" --script "$work/coins.scn" --data-dir "$work/data" >/dev/null

CAZA_VIRTUAL_PAD=$pad start_game "$bin" --seed 3
wait_for "virtual pad attached"
shot 01-menu
focus_on BotonJugar
shot 01-focused
changed 01-menu 01-focused "$(around BotonJugar 160 50)" 0.005 || fail "the focus did not show"
press_then a "scene Nivel"
shot 02-level

pad "axis leftx 32767"
sleep 0.7
pad "axis leftx 0"
shot 03-walked
changed 02-level 03-walked 400x300+440+210 0.005 || fail "the player did not walk"

# Firing with A (the revolver shoots once a press) while the stick walks about, until the
# balance grows: an enemy fell and its coins were picked up.
start_coins=$(saved_coins)
press a
shot 04-firing
got=
deadline=$((SECONDS + 90))
while ((SECONDS < deadline)) && [[ -z $got ]]; do
  for push in "leftx 32767" "lefty -32767" "leftx -32767" "lefty 32767"; do
    pad "axis $push"
    for _ in 1 2 3 4; do press a; sleep 0.2; done
    pad "axis ${push% *} 0"
    if (($(saved_coins) > start_coins)); then got=1; break; fi
  done
done
shot 05-coins
[[ -n $got ]] || fail "no enemy fell and paid its coins within 90 s"
changed 03-walked 05-coins "$(around MonedasText 200 60)" 0.005 || fail "the balance on screen did not change"
changed 03-walked 04-firing "$(around MunicionText 240 70)" 0.005 || fail "firing spent no ammunition"

press_then start "button BotonPausa clicked"
shot 06-paused
changed 05-coins 06-paused 400x300+440+210 0.02 || fail "the pause panel did not show"
press_then start "button BotonReanudar clicked"
shot 07-resumed
changed 06-paused 07-resumed 400x300+440+210 0.02 || fail "the pause panel did not close"

press_then start "button BotonPausa clicked"
sleep 0.3
focus_on BotonMenu
press_then a "scene Menu loaded"
shot 08-menu
focus_on BotonTiendaArmas
press_then a "button BotonTiendaArmas clicked"
shot 09-shop
focus_on BotonComprarArma2
press_then a "button BotonComprarArma2 clicked"
shot 10-bought
# The card's price gives way to its bought label, just over its button.
changed 09-shop 10-bought "$(around BotonComprarArma2 200 40 -63)" 0.005 ||
  fail "buying the shotgun changed nothing on its card"
press_then start "button BotonCerrarTiendaArmas clicked"
kill "$pid"
wait "$pid" 2>/dev/null || true
pid=
"$bin" --inspect-save "$work/data/datosTienda.dat" | grep -q 'Arma2Comprada=true' ||
  fail "the bought shotgun was not saved"

echo "pad_flow: menu, level, walk, fire, a kill paid in coins, pause and resume, menu, a weapon bought, with the pad only"
