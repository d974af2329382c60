#!/usr/bin/env bash
# Fails when an include crosses the layers: the engine includes the game, the
# text tables include anything of the game, the core includes a subsystem, or
# a subsystem includes one above it. docs/architecture.md draws the layers.
set -euo pipefail
cd "$(dirname "$0")/.."

# The game's layers, lowest first. A folder may include its own files, the
# text tables, the core and the subsystems before it; the start-up above all
# of them may include everything.
layers=(text core widgets assets data stage_ui effects actors items stage moves tutorial frontend
        screens devtools startup)

rank_of() {
  local i
  for i in "${!layers[@]}"; do
    if [ "${layers[$i]}" = "$1" ]; then
      echo "$i"
      return
    fi
  done
  echo -1
}

failed=0
fail() {
  echo "layers: $*" >&2
  failed=1
}

# The engine never sees the game.
while IFS= read -r hit; do
  fail "${hit%%:*} includes the game (${hit#*#include })"
done < <(git grep --untracked -n -E '^[[:space:]]*#[[:space:]]*include[[:space:]]*"game/' -- 'engine/' || true)

# Every game source lives in a folder of a layer.
while IFS= read -r file; do
  rest=${file#game/}
  if [ "$rest" = "${rest#*/}" ]; then
    [ "$rest" = CMakeLists.txt ] || fail "$file lies outside every layer (game/<folder>/)"
    continue
  fi
  folder=${rest%%/*}
  [ "$(rank_of "$folder")" -ge 0 ] || fail "$file: folder game/$folder is no layer (scripts/check_layers.sh)"
done < <(git ls-files --cached --others --exclude-standard 'game/*')

# Includes from one game folder into another: only downwards. The text tables
# are the floor and include nothing else of the game.
while IFS= read -r hit; do
  file=${hit%%:*}
  target=$(sed -E 's/.*#[[:space:]]*include[[:space:]]*"game\/([^/"]+)\/.*/\1/' <<<"$hit")
  from=${file#game/}
  from=${from%%/*}
  [ "$from" = "$target" ] && continue
  from_rank=$(rank_of "$from")
  target_rank=$(rank_of "$target")
  [ "$from_rank" -ge 0 ] || continue  # reported above
  if [ "$target_rank" -lt 0 ]; then
    fail "$file includes game/$target, which is no layer"
  elif [ "$from" = startup ]; then
    continue
  elif [ "$from" = text ]; then
    fail "$file: the text tables include nothing of the game (game/$target)"
  elif [ "$target_rank" -gt "$from_rank" ]; then
    if [ "$from" = core ]; then
      fail "$file: the core includes game/$target (it may include only the text tables)"
    else
      fail "$file: game/$from includes game/$target, a layer above it"
    fi
  fi
done < <(git grep --untracked -n -E '^[[:space:]]*#[[:space:]]*include[[:space:]]*"game/[^/"]+/' -- 'game/' || true)

if [ "$failed" -ne 0 ]; then
  echo "layers, lowest first: ${layers[*]}" >&2
  exit 1
fi
