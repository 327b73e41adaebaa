#!/usr/bin/env bash
# Usage: build_refuses.sh SOURCE_DIR WORK_DIR
# Configures a copy of the tree and plants, one at a time, includes against the layers; the build
# must refuse each planted file, naming the include, where the same file compiles unplanted.
set -euo pipefail
src=$1
work=$2
rm -rf "$work"
mkdir -p "$work/tree"
cp -R "$src/CMakeLists.txt" "$src/cmake" "$src/src" "$work/tree/"
log=$work/log

if ! cmake -S "$work/tree" -B "$work/build" -G Ninja -DCAZA_TESTS=OFF -DCAZA_BENCH=OFF >"$log" 2>&1; then
  cat "$log"
  echo "build_refuses: the copy does not configure" >&2
  exit 1
fi

# file planted, include planted, the library the file belongs to
plants=(
  "progress/GameManager.cpp|ui/CanvasScript.h|caza_progress"  # a layer reaching up
  "shops/TiendaScript.cpp|enemies/EnemyController.h|caza_shops"  # a sibling not listed before it
  "platform/core/World.cpp|progress/GameManager.h|caza_platform_core"  # the engine reaching the game
)
failed=0
for plant in "${plants[@]}"; do
  IFS='|' read -r file include library <<<"$plant"
  object=CMakeFiles/$library.dir/src/$file.o
  if ! cmake --build "$work/build" --target "$object" >"$log" 2>&1; then
    cat "$log"
    echo "build_refuses: $file does not compile unplanted" >&2
    exit 1
  fi
  cp "$work/tree/src/$file" "$work/saved"
  echo "#include \"$include\"" >>"$work/tree/src/$file"
  if cmake --build "$work/build" --target "$object" >"$log" 2>&1; then
    echo "build_refuses: $file including $include was built" >&2
    failed=1
  elif ! grep -q "$file:[0-9]*:[0-9]*: fatal error: $include: No such file" "$log"; then
    cat "$log"
    echo "build_refuses: $file including $include failed, but not on that include" >&2
    failed=1
  else
    echo "build_refuses: $file including $include is refused"
  fi
  mv "$work/saved" "$work/tree/src/$file"
done
exit $failed
