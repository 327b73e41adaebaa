#!/usr/bin/env bash
# What a desktop window owes the player: an icon, a smallest size the layouts still fit, and a
# level that comes back from the background paused with its pause panel open.
set -euo pipefail
bin=${1:?usage: window_conventions.sh path/to/cazaplacas}
source "$(dirname "$0")/lib.bash"

start_game "$bin" --scene Nivel1

xprop -id "$wid" _NET_WM_ICON | grep -q "Icon (64 x 64)" || fail "the window has no 64 x 64 icon"
hints=$(xprop -id "$wid" WM_NORMAL_HINTS)
grep -q "program specified minimum size: 240 by 180" <<<"$hints" ||
  fail "the window's smallest size is not 240 x 180: $hints"

# Focus goes to the desktop and comes back: the level is paused, its panel on screen.
shot playing
root=$(xwininfo -root | awk '/Window id:/ {print $4}')
xdotool windowfocus "$root"
wait_for "game suspended"
xdotool windowactivate --sync "$wid" 2>/dev/null || xdotool windowfocus --sync "$wid"
wait_for "game resumed"
wait_for "button BotonPausa clicked"
shot back
changed playing back 400x300+440+210 || fail "no pause panel in the middle of the screen"

echo "window_conventions: icon, smallest size and the pause on coming back all hold"
