#!/usr/bin/env bash
# The cues of refused weapon actions, seen in a real window: a tap on a locked slot shakes its
# padlock, and a weapon fired dry greys its slot and shows its "0" while staying silent.
set -euo pipefail
bin=${1:?usage: feedback_cues.sh path/to/cazaplacas}
source "$(dirname "$0")/lib.bash"

# The weapon slots, 96 px squares at 1280x720: a locked one in a level, the bazooka's in the
# sandbox, where every weapon is there.
locate "$bin" <<'SCN'
load Nivel1
frames 30
print centre Arma2Bloqueada
load SandboxArmas
frames 30
print centre Arma3
SCN

# A level: weapons 2 to 5 locked. Tap slot 2 and look at it several times during the shake.
start_game "$bin" --scene Nivel1 --seed 1
shot locked_rest
tap Arma2Bloqueada
shaken=0
for i in 1 2 3 4; do
  import -window root "$work/locked_$i.png"
  if changed locked_rest "locked_$i" "$(near Arma2Bloqueada 96 96)" 0.002; then shaken=1; fi
done
[ $shaken -eq 1 ] || fail "the padlock of the locked slot did not move after the tap"
shot locked_after
changed locked_rest locked_after "$(near Arma2Bloqueada 96 96)" 0.002 && fail "the padlock did not come back to rest"
kill "$pid"
wait "$pid" 2>/dev/null || true
pid=

# The weapon sandbox: the bazooka's 50 rockets fired dry (0.7 s apart), then once more. Only a
# burst repeats while the button is held, so it starts with the machine gun and goes on with the
# bazooka taken in the middle of it.
start_game "$bin" --scene SandboxArmas --seed 1
shot full
xdotool key --window "$wid" 5
xdotool keydown --window "$wid" space
sleep 0.2
xdotool key --window "$wid" 3
sleep 37
xdotool keyup --window "$wid" space
shot empty
changed full empty "$(near Arma3 96 96)" 0.02 || fail "the empty bazooka's slot looks as it did when full"
# The "0" sits in the slot's bottom-right corner in the warning colour (red over the dark slot).
red=$(convert "$work/empty.png" -crop "$(near Arma3 40 30 24 29)" +repage \
  -fx '(r>0.7 && g<0.45 && b<0.35) ? 1 : 0' -format '%[fx:mean]' info:)
awk -v r="$red" 'BEGIN { exit !(r > 0.05) }' || fail "no warning-coloured 0 on the empty slot ($red)"
shot empty_fired
xdotool key --window "$wid" space
shot empty_after
changed empty empty_after "$(near Arma3 96 96)" 0.02 && fail "firing the empty weapon changed its slot"

echo "feedback_cues: the locked slot shook and the empty weapon showed its 0"
