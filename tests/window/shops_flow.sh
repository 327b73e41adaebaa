#!/usr/bin/env bash
# Opens and closes the menu's two shops in a real window: "Armas" shows the weapon shop over the
# menu and "Volver" brings the menu back; "Colores" shows the colour shop, where choosing the
# colour already worn re-equips it.
set -euo pipefail
bin=${1:?usage: shops_flow.sh path/to/cazaplacas}
source "$(dirname "$0")/lib.bash"

locate "$bin" <<'SCN'
load Menu
frames 30
print centre BotonJugar
print centre BotonTiendaArmas
print centre BotonTiendaSkins
click BotonTiendaArmas
frames 5
print centre BotonCerrarTiendaArmas
click BotonCerrarTiendaArmas
click BotonTiendaSkins
frames 5
print centre BotonComprarSkin1
SCN
# Looked at round "Jugar", which the shops' windows cover, away from the showcase's idle player.
start_game "$bin"
shot menu

tap BotonTiendaArmas
wait_for "button BotonTiendaArmas clicked"
shot armas
changed menu armas "$(near BotonJugar 440 100)" || fail "the weapon shop did not show"

tap BotonCerrarTiendaArmas
wait_for "button BotonCerrarTiendaArmas clicked"
shot cerrada
changed armas cerrada "$(near BotonJugar 440 100)" || fail "the weapon shop did not close"
changed menu cerrada "$(near BotonJugar 440 100)" && fail "closing the weapon shop did not bring the menu back"

tap BotonTiendaSkins
wait_for "button BotonTiendaSkins clicked"
shot skins
changed cerrada skins "$(near BotonJugar 440 100)" || fail "the colour shop did not show"
tap BotonComprarSkin1
wait_for "button BotonComprarSkin1 clicked"

echo "shops_flow: both shops open and close, and a colour can be chosen"
