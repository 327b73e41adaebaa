# Shared by the window tests (sourced, not run): start the game in a real window, wait on its
# log lines, take screenshots and compare the regions an action should change.
# Sets: work (a scratch folder, removed on exit), pid (the game), wid (its window).
work=$(mktemp -d)
pid=
wid=
trap '[ -n "$pid" ] && kill "$pid" 2>/dev/null; rm -rf "$work"' EXIT

fail() {
  echo "$(basename "$0" .sh): $*" >&2
  echo "--- game log ---" >&2
  grep -v TiempoDeJuego "$work/err.log" | tail -40 >&2
  exit 1
}

# wait_for TEXT [SECONDS]: until a line of the game's output contains TEXT.
wait_for() {
  local deadline=$((SECONDS + ${2:-20}))
  until grep -qF -- "$1" "$work/err.log" "$work/out.log" 2>/dev/null; do
    [ $SECONDS -lt $deadline ] || fail "timed out waiting for '$1'"
    kill -0 "$pid" 2>/dev/null || fail "the game exited while waiting for '$1'"
    sleep 0.05
  done
}

# start_game BIN ARGS...: runs the game with debug logging, waits for its first frame and
# focuses its window.
start_game() {
  local bin=$1
  shift
  SDL_VIDEODRIVER=x11 CAZA_RENDERER=software "$bin" --verbose --data-dir "$work/data" "$@" \
    >"$work/out.log" 2>"$work/err.log" &
  pid=$!
  wait_for "cazaplacas: ready"
  wid=$(xdotool search --sync --name Cazaplacas | head -1)
  xdotool windowactivate --sync "$wid" 2>/dev/null || xdotool windowfocus --sync "$wid"
}

# shot NAME: a screenshot, once the last input has had a few frames to show.
shot() {
  sleep 0.3
  import -window root "$work/$1.png"
}

# changed A B GEOMETRY [THRESHOLD]: the region differs between two shots (mean difference 0 to 1).
changed() {
  local d
  d=$(compare -metric MAE "$work/$1.png[$3]" "$work/$2.png[$3]" null: 2>&1 | sed -E 's/.*\((.*)\).*/\1/' || true)
  awk -v d="$d" -v t="${4:-0.01}" 'BEGIN { exit !(d > t) }'
}

# locate BIN < SCRIPT: where the controls are in the 1280x720 window, asked of the game itself
# (the layout may move them): the scenario read from stdin runs headless at that shape, and each
# of its `print centre NAME` lines fills at[NAME] with "x y", where a finger presses it.
declare -A at
locate() {
  cat >"$work/locate.scn"
  while read -r _ name _ x y; do
    at[$name]="$x $y"
  done < <("$1" --script "$work/locate.scn" --window-size 1280x720 --data-dir "$work/locate" |
    grep '^centre ')
}

# near NAME W H [DX DY]: a region of W x H pixels round NAME's centre (moved DX right, DY down),
# as ImageMagick takes it.
near() {
  [ -n "${at[$1]:-}" ] || fail "the game did not say where $1 is"
  local x y
  read -r x y <<<"${at[$1]}"
  echo "${2}x${3}+$((x + ${4:-0} - $2 / 2))+$((y + ${5:-0} - $3 / 2))"
}

# tap NAME: a click at NAME's centre.
tap() {
  [ -n "${at[$1]:-}" ] || fail "the game did not say where $1 is"
  local x y
  read -r x y <<<"${at[$1]}"
  xdotool mousemove --window "$wid" "$x" "$y" click 1
}
