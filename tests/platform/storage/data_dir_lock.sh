#!/usr/bin/env bash
# Two copies of the game on one data directory: the second is refused with status 3 and one
# line before it reads or writes anything, the first goes on saving whole files, and a copy
# killed with SIGKILL leaves the directory free for the next one.
# Usage: data_dir_lock.sh GAME WORK
set -euo pipefail
game=$1
work=$2
rm -rf "$work"
mkdir -p "$work"
data=$work/data
fail() {
  echo "data dir lock: $*" >&2
  exit 1
}
files=(datos.dat datosTienda.dat datosTiendaSkins.dat)

# The first copy plays by itself for as long as it is let, saving as it goes.
"$game" --autoplay --headless --seconds 100000 --seed 5 --data-dir "$data" >"$work/first.out" 2>&1 &
first=$!
trap 'kill -9 $first 2>/dev/null || true' EXIT
for _ in $(seq 400); do
  [[ -f $data/datos.dat ]] && break
  kill -0 "$first" 2>/dev/null || fail "the first copy ended: $(cat "$work/first.out")"
  sleep 0.05
done
[[ -f $data/datos.dat ]] || fail "the first copy saved no coins in 20 s"

printf 'load Menu\ncall GameManager.SumarMonedas 1000\nexpect save datos.dat Monedas 1000\n' \
  >"$work/second.scn"
for try in 1 2 3; do
  status=0
  "$game" --script "$work/second.scn" --data-dir "$data" >"$work/second.out" 2>&1 || status=$?
  [[ $status == 3 ]] || fail "try $try: the second copy ended with $status, not 3: $(cat "$work/second.out")"
  [[ $(cat "$work/second.out") == "Cazaplacas ya está abierto con esta carpeta de datos: $data" ]] ||
    fail "try $try: the second copy said: $(cat "$work/second.out")"
  # Only reading a save needs no lock.
  "$game" --inspect-save "$data/datos.dat" >/dev/null || fail "--inspect-save was refused"
done
kill -0 "$first" 2>/dev/null || fail "the first copy did not outlive the second: $(cat "$work/first.out")"

kill -9 "$first"
wait "$first" 2>/dev/null || true
trap - EXIT
for f in "${files[@]}"; do
  [[ ! -e $data/$f ]] || "$game" --inspect-save "$data/$f" >/dev/null ||
    fail "$f was left unreadable by the first copy"
done
# The kernel dropped the killed copy's lock: the next copy runs and saves.
rm -f "$data"/datos.dat
status=0
"$game" --script "$work/second.scn" --data-dir "$data" >"$work/third.out" 2>&1 || status=$?
[[ $status == 0 ]] || fail "after the kill, a copy ended with $status: $(cat "$work/third.out")"
echo "data dir lock: second copy refused 3 times, first copy's files whole, freed by SIGKILL"
