#!/usr/bin/env bash
# Drawing benchmark: 300 sprites, 40 UI elements and text at 1280x720 under Xvfb with the
# software renderer; then the busiest level (Nivel3) in combat, the bot playing it. Prints the
# time to the first frame, frames per second (the level's paced at the game's rate, and unpaced:
# what the frames' own work allows) and peak memory of each of three runs of each.
#   usage: bench/window_bench.sh [path/to/cazaplacas] [frames]
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
bin=${1:-$here/build/release/cazaplacas}
frames=${2:-2000}
for run in 1 2 3; do
  CAZA_STATS=1 SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=${SDL_AUDIODRIVER:-dummy} CAZA_RENDERER=software \
    xvfb-run -a -s '-screen 0 1280x720x24 -nolisten tcp' \
    "$bin" --scene BenchDibujo --frames "$frames" --data-dir "$(mktemp -d)" | sed "s/^/run $run: /"
done
for run in 1 2 3; do
  CAZA_STATS=1 SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=${SDL_AUDIODRIVER:-dummy} CAZA_RENDERER=software \
    xvfb-run -a -s '-screen 0 1280x720x24 -nolisten tcp' \
    "$bin" --scene Nivel3 --autoplay --seed "$run" --frames "$frames" --data-dir "$(mktemp -d)" |
    grep -v '^autoplay' | sed "s/^/Nivel3 in combat, run $run: /"
done
