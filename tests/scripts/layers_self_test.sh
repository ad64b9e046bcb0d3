#!/usr/bin/env bash
# The layer test on a small tree of its own: an upward include is caught however it is written
# ("main/x.h", <main/x.h>, "../main/x.h", with blanks after the "#"), and includes that run down
# the layers, of the folder itself or of the system, pass. Usage: layers_self_test.sh SCRIPTS_DIR
set -uo pipefail
scripts=${1:?scripts folder}
root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
mkdir -p "$root/docs" "$root/src/wire" "$root/src/link" "$root/src/main"
echo "Layers, lowest first: wire < link < main" >"$root/docs/ARCHITECTURE.md"
touch "$root/src/main/Main.h" "$root/src/wire/Numeric.h"
cat >"$root/src/main/Main.cpp" <<'SRC'
#include "main/Main.h"
#include "../wire/Numeric.h"
#include <wire/Numeric.h>
#include <string>
SRC

check() {  # the line the include is written as, and whether the test must refuse it
  printf '%s\n' "$1" >"$root/src/link/Link.cpp"
  if bash "$scripts/layers_test.sh" "$root" >/dev/null 2>&1; then got=pass; else got=refused; fi
  if [ "$got" != "$2" ]; then
    echo "$1 in src/link: $got, expected $2"
    fail=1
  fi
}
fail=0
check '#include "main/Main.h"' refused
check '#include <main/Main.h>' refused
check '#include "../main/Main.h"' refused
check '#include "../../src/main/Main.h"' refused
check '#  include "main/Main.h"' refused
check '#include "../../outside.h"' refused
check '#include "wire/Numeric.h"' pass
check '#include <wire/Numeric.h>' pass
check '#include "../wire/Numeric.h"' pass
check '#include "Link.h"' pass
check '#include <vector>' pass
[ "$fail" -eq 0 ] && echo "the layer test refuses every upward include"
exit "$fail"
