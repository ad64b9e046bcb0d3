#!/usr/bin/env bash
# Fails when compiled code of src outside the link (src/link/) opens, writes to, renames or closes
# a serial port itself: the link is the one door to the line, where one message at a time is out
# and every answer is matched to the request it belongs to. Read from what the compiler produced:
# every object of src whose source lies outside src/link/ and src/platform/ (the port's own code)
# must leave none of the port's verbs undefined, however the source reaches the port (a pointer, a
# reference, a port of its own, an inline wrapper).
# Usage: link_door.sh REPO_ROOT BUILD_DIR
set -euo pipefail
# The tools' words as the script reads them, whatever the user's language.
export LC_ALL=C
root=$(cd "${1:?repository root}" && pwd)
build=$(cd "${2:?build folder}" && pwd)

# The port's verbs that reach the line or the device, as nm -C names them.
verbs='^TComPort::(Open|Close|WriteStr|SetPort|SetConnected)\('

objects=()
outside=()
while IFS= read -r obj; do
  rel=${obj#*.dir/src/}
  rel=${rel%.o}
  [ -f "$root/src/$rel" ] || continue  # left by an earlier build
  objects+=("$obj")
  case "$rel" in
    link/* | platform/*) continue ;;
  esac
  outside+=("$obj")
done < <(find "$build/CMakeFiles" -path '*.dir/src/*' -name '*.o' | sort)

[ "${#objects[@]}" -gt 0 ] || { echo "no object of src under $build: build first" >&2; exit 1; }
[ "${#outside[@]}" -gt 0 ] || { echo "no object of src outside the link and the platform" >&2; exit 1; }

# One nm over them all, each line named by its object; only the port's symbols are demangled.
fail=0
while IFS= read -r line; do
  obj=${line%%:*}
  rel=${obj#*.dir/src/}
  echo "src/${rel%.o} reaches the serial port past the link: ${line#*: }"
  fail=1
done < <(nm -A -u "${outside[@]}" | grep 'TComPort' | sed 's/: *U /: /' | c++filt |
  awk -F': ' -v verbs="$verbs" '$2 ~ verbs')
exit "$fail"
