#!/usr/bin/env bash
# Each level in a real window: the floor and wall colours of its own art show on its screen and
# no other level's do, so a picture tells the three apart; and with the player in a corner room
# (every start point is in one) no pixel shows the camera's clear colour: the view stays on the
# map.
set -euo pipefail
bin=${1:?usage: level_maps.sh path/to/cazaplacas}
source "$(dirname "$0")/lib.bash"
art=$(cd "$(dirname "$0")/../../data/art" && pwd)

clear_colour='#0D0D14'  # the levels' camera background
frames=120              # past the opening fade

# colours_of FILE...: the colours an art file defines itself, one #RRGGBB a line.
colours_of() { awk '$1 == "colour" { print "#" toupper(substr($3, 1, 6)) }' "$@" | sort -u; }

for n in 1 2 3; do
  SDL_VIDEODRIVER=x11 CAZA_RENDERER=software "$bin" --scene "Nivel$n" --seed "$n" \
    --frames "$frames" --screenshot "$work/nivel$n.png" --data-dir "$work/data" \
    >"$work/out.log" 2>"$work/err.log" || fail "Nivel$n did not run to its screenshot"
  convert "$work/nivel$n.png" -depth 8 -unique-colors txt:- |
    grep -o '#[0-9A-F]\{6\}' | sort -u >"$work/shown$n.txt"
done

for n in 1 2 3; do
  grep -qxF "$clear_colour" "$work/shown$n.txt" && fail "Nivel$n shows the clear colour: the view left the map"
  for m in 1 2 3; do
    for part in floor wall; do
      colours_of "$art/$part$m.txt" >"$work/own.txt"
      [ -s "$work/own.txt" ] || fail "$part$m.txt defines no colours of its own"
      found=$(grep -cxFf "$work/own.txt" "$work/shown$n.txt" || true)
      if [ "$m" = "$n" ] && [ "$found" -eq 0 ]; then
        fail "Nivel$n shows none of its own $part colours"
      fi
      if [ "$m" != "$n" ] && [ "$found" -ne 0 ]; then
        fail "Nivel$n shows $found of Nivel$m's $part colours"
      fi
    done
  done
done

echo "level_maps: each level shows its own floor and walls, and only the map"
