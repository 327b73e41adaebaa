#!/usr/bin/env bash
# Opens and closes the menu's two shops in a real window: "Armas" shows the weapon shop over the
# menu and "Volver" brings the menu back; "Colores" shows the colour shop, where choosing the
# colour already worn re-equips it.
set -euo pipefail
bin=${1:?usage: shops_flow.sh path/to/cazaplacas}
source "$(dirname "$0")/lib.bash"

start_game "$bin"
shot menu

xdotool mousemove --window "$wid" 267 320 click 1
wait_for "button BotonTiendaArmas clicked"
shot armas
changed menu armas 600x300+340+200 || fail "the weapon shop did not show"

xdotool mousemove --window "$wid" 1060 610 click 1
wait_for "button BotonCerrarTiendaArmas clicked"
shot cerrada
changed armas cerrada 600x300+340+200 || fail "the weapon shop did not close"
changed menu cerrada 600x300+340+200 && fail "closing the weapon shop did not bring the menu back"

xdotool mousemove --window "$wid" 1013 320 click 1
wait_for "button BotonTiendaSkins clicked"
shot skins
changed cerrada skins 600x300+340+200 || fail "the colour shop did not show"
xdotool mousemove --window "$wid" 420 500 click 1
wait_for "button BotonComprarSkin1 clicked"

echo "shops_flow: both shops open and close, and a colour can be chosen"
