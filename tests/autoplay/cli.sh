#!/usr/bin/env bash
# The autoplay flags from the command line: refused values, a seed that repeats a run line for
# line, and the pictures of the scenes drawn off screen by a headless run.
# Usage: cli.sh GAME WORK
set -euo pipefail
game=$1
work=$2
rm -rf "$work"
mkdir -p "$work"
fail() {
  echo "autoplay cli: $*" >&2
  exit 1
}

for bad in 0 -3 abc 1e999 ""; do
  status=0
  "$game" --autoplay --headless --seconds "$bad" --data-dir "$work/d" >/dev/null 2>"$work/err" || status=$?
  [[ $status == 2 ]] || fail "--seconds '$bad' ended with $status, not 2"
  grep -q -- "--seconds" "$work/err" || fail "--seconds '$bad' refused without naming the flag"
done

# Everything but the wall-clock figures repeats for a seed.
run() {
  rm -rf "$work/$1"
  mkdir -p "$work/$1"
  "$game" --autoplay --headless --seconds 150 --seed 11 --data-dir "$work/$1" |
    grep -vE 'slowest frame|memory' >"$work/$1.out"
}
run a
run b
grep -q 'autoplay: summary (seed 11, 150.0 s of game time)' "$work/a.out" || fail "no summary: $(cat "$work/a.out")"
grep -q 'scene Nivel' "$work/a.out" || fail "the run never reached a level"
diff "$work/a.out" "$work/b.out" >&2 || fail "two runs with one seed differ"

mkdir -p "$work/shots"
"$game" --autoplay --headless --seconds 20 --seed 11 --data-dir "$work/c" --scene-shots "$work/shots" \
  >/dev/null
shots=("$work"/shots/*.png)
[[ -e ${shots[0]} ]] || fail "no scene pictures"
[[ $(basename "${shots[0]}") == 01-Menu.png ]] || fail "the first picture is ${shots[0]}, not the menu"
for s in "${shots[@]}"; do
  [[ $(head -c 4 "$s" | od -An -tx1 | tr -d ' ') == 89504e47 ]] || fail "$s is not a PNG"
done
echo "autoplay cli: refusals, a repeatable seed and ${#shots[@]} scene pictures"
