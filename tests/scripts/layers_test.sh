#!/usr/bin/env bash
# Fails when a source folder includes a folder above it in the layer order that
# docs/ARCHITECTURE.md gives on its line "Layers, lowest first: a < b, c < d ...", when a folder
# of one rank includes another of the same rank (written "main/x.h", <main/x.h> or as a path that
# climbs out of its folder, "../main/x.h"), when anything below the Qt backend includes it, or when
# system code includes Qt. Usage: layers_test.sh REPO_ROOT
set -euo pipefail
root=${1:?repository root}
order=$(sed -n 's/^Layers, lowest first: //p' "$root/docs/ARCHITECTURE.md")
[ -n "$order" ] || { echo "no layer order in docs/ARCHITECTURE.md" >&2; exit 1; }

declare -A rank
r=0
IFS='<' read -ra ranks <<<"$order"
for group in "${ranks[@]}"; do
  IFS=',' read -ra folders <<<"$group"
  for f in "${folders[@]}"; do
    f=$(echo "$f" | tr -d ' `')
    rank[$f]=$r
  done
  r=$((r + 1))
done

fail=0
# Every include of a file of src, as the folder it names: "folder/file" and <folder/file> name it
# from src, a path that climbs out of its own folder ("../main/Main.h") from the including file.
includes() {
  grep -rnE '^[[:space:]]*#[[:space:]]*include[[:space:]]*[<"][^>"]+[>"]' "$1" |
    sed -E 's/^([^:]*):([0-9]+):[[:space:]]*#[[:space:]]*include[[:space:]]*([<"])([^>"]+)[>"].*$/\1:\2:\3\4/' |
    while IFS=: read -r file line target; do
      quote=${target:0:1}
      path=${target:1}
      if [ "$quote" = '"' ] && [[ "$path" == ../* || "$path" == */../* || "$path" == ./* ]]; then
        resolved=$(realpath -m "$(dirname "$file")/$path")
        case "$resolved" in
          "$root"/src/*) echo "$file:$line:${resolved#"$root"/src/}" ;;
          *) echo "$file:$line:../$path" ;;  # outside src: outside every layer
        esac
      elif [[ "$path" == */* ]] && { [ "$quote" = '"' ] || [ -n "${rank[${path%%/*}]:-}" ]; }; then
        echo "$file:$line:$path"
      fi
    done
}
for dir in "$root"/src/*/; do
  from=$(basename "$dir")
  [ -n "${rank[$from]:-}" ] || { echo "src/$from has no place in the layer order" >&2; fail=1; continue; }
  while IFS=: read -r file line target; do
    to=${target%%/*}
    if [ -z "${rank[$to]:-}" ]; then
      echo "${file#"$root"/}:$line includes $target, outside every layer" >&2
      fail=1
    elif [ "$to" != "$from" ] && [ "${rank[$to]}" -ge "${rank[$from]}" ]; then
      echo "${file#"$root"/}:$line: $from includes $target, not below it" >&2
      fail=1
    fi
  done < <(includes "$dir")
done

# The Qt backend sits above the rest of the platform; only the program's entry point picks it.
while IFS= read -r file; do
  case "$file" in
    "$root"/src/platform/qt/*|"$root"/src/app/main.cpp) ;;
    *) echo "${file#"$root"/} uses the Qt backend or Qt" >&2; fail=1 ;;
  esac
done < <(grep -rlE '^#include (<Q|"platform/qt/)' "$root/src")

[ "$fail" -eq 0 ] && echo "every include runs down the layers"
exit "$fail"
