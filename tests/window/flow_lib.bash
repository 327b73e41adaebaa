# Shared by the two window tests that play the whole round (sourced after lib.bash, with `bin`
# and `artifacts` set): keeps the screenshots, finds the controls they press and reads the save.
rm -rf "$artifacts"
mkdir -p "$artifacts"
keep() { cp "$work"/*.png "$artifacts/" 2>/dev/null || true; }
trap 'keep; [ -n "$pid" ] && kill "$pid" 2>/dev/null; rm -rf "$work"' EXIT

# Where the controls are, asked of the game itself, for the 1280x720 window (2/3 of the
# scripted screen): the look of the menus may move them.
cat >"$work/where.scn" <<'SCN'
load Menu
frames 30
print centre BotonJugar
print centre BotonTiendaArmas
click BotonTiendaArmas
frames 5
print centre BotonComprarArma2
print centre BotonCerrarTiendaArmas
load Nivel1
frames 30
print centre MonedasText
print centre MunicionText
click BotonPausa
frames 5
print centre BotonMenu
SCN
declare -A at
while read -r _ name _ x y; do
  at[$name]="$((x * 2 / 3)) $((y * 2 / 3))"
done < <("$bin" --script "$work/where.scn" --data-dir "$work/where" | grep '^centre ')
[[ ${#at[@]} == 7 ]] || fail "could not find the controls: ${!at[*]}"
# A region of W x H pixels around a control's centre (moved DY down), as ImageMagick takes it.
around() {
  read -r x y <<<"${at[$1]}"
  echo "${2}x${3}+$((x - $2 / 2))+$((y + ${4:-0} - $3 / 2))"
}
# The coin balance in the save, written at once by every coin picked up.
saved_coins() { "$bin" --inspect-save "$work/data/datos.dat" | sed -n 's/^Monedas=//p'; }
