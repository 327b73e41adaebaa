#!/usr/bin/env bash
# Process start to first frame: the game's window (its menu), beside a bare SDL2 program that
# opens the same window and draws one frame, under Xvfb with the software renderer; and the
# game's first headless frame. Runs interleaved, median of each.
#   usage: bench/first_frame.sh [build dir (default build/release)] [runs (default 15)]
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$here/build/release}
runs=${2:-15}
game=$build/cazaplacas
bare=$build/bench/bare_first_frame
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT

median() { sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }
ms() { sed -nE 's/.*first (headless )?frame after ([0-9.]+) ms.*/\2/p' | head -1; }

# One X server for all runs, so only the programs' own start is timed.
export SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy CAZA_RENDERER=software
xvfb-run -a -s '-screen 0 1280x720x24 -nolisten tcp' bash -c '
  game=$1 bare=$2 data=$3 runs=$4
  for ((i = 0; i < runs; i++)); do
    echo "game $("$game" --frames 1 --data-dir "$data" | grep ready)"
    echo "bare $("$bare")"
    echo "headless $(CAZA_STATS=1 "$game" --headless --frames 1 --data-dir "$data")"
  done' _ "$game" "$bare" "$data" "$runs" >"$data/times"
g=$(grep '^game' "$data/times" | while read -r l; do ms <<<"$l"; done | median)
b=$(grep '^bare' "$data/times" | while read -r l; do ms <<<"$l"; done | median)
h=$(grep '^headless' "$data/times" | while read -r l; do ms <<<"$l"; done | median)
echo "first frame, median of $runs: game window $g ms, bare SDL2 window $b ms ($(awk -v g="$g" -v b="$b" 'BEGIN { printf "%.2f", g / b }')x), game headless $h ms"
