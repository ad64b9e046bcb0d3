#!/usr/bin/env bash
# The layer test on a small tree of its own: an upward include is caught however it is written
# ("main/x.h", <main/x.h>, "../main/x.h", "link/../main/x.h", with blanks after the "#"), and so
# is a call of a function defined in a layer above, even where a header of the caller's layer
# declares it; includes and calls that run down the layers, of the folder itself or of the system,
# pass, and so do a declaration, a virtual method and a function of the caller's own file that
# share a name with one above. Usage: layers_self_test.sh SCRIPTS_DIR
set -uo pipefail
scripts=${1:?scripts folder}
root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
mkdir -p "$root/docs" "$root/src/wire" "$root/src/link" "$root/src/main/pages"
echo "Layers, lowest first: wire < link < main/pages < main" >"$root/docs/ARCHITECTURE.md"
touch "$root/src/main/Main.h" "$root/src/wire/Numeric.h"
cat >"$root/src/wire/Numeric.cpp" <<'SRC'
int PadNum(int v) { return v; }
SRC
cat >"$root/src/link/Listener.h" <<'SRC'
class Listener {
 public:
  virtual void RecordRead() = 0;
};
SRC
cat >"$root/src/main/pages/Page.h" <<'SRC'
class TPage {
 public:
  void bReadClick();
};
SRC
cat >"$root/src/main/Main.cpp" <<'SRC'
#include "main/Main.h"
#include "main/pages/Page.h"
#include "../wire/Numeric.h"
#include <wire/Numeric.h>
#include <string>

void Connect1Click() {}
void TPage::bReadClick() { Connect1Click(); }
void WindowListener::RecordRead() {}
SRC

check() {  # the lines of src/link/Link.cpp, and whether the test must refuse them
  printf '%b\n' "$1" >"$root/src/link/Link.cpp"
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
check '#include "link/../main/Main.h"' refused
check '#include <link/../main/Main.h>' refused
check '#include "main/pages/Page.h"' refused
check '#  include "main/Main.h"' refused
check '#include "../../outside.h"' refused
check '#include "wire/Numeric.h"' pass
check '#include <wire/Numeric.h>' pass
check '#include "../wire/Numeric.h"' pass
check '#include "Link.h"' pass
check '#include <vector>' pass
# Calls, with the declaration a header of the layer holds.
check 'void Connect1Click();\nvoid Poll() { Connect1Click(); }' refused
check 'void Poll(TPage& p) { p.bReadClick(); }' refused
check 'auto kRow = &TPage::bReadClick;' refused
check 'int Poll() { return PadNum(3); }' pass
check 'void Tell(Listener& l) { l.RecordRead(); }' pass
check 'namespace {\nvoid Connect1Click() {}\n}  // namespace\nvoid Poll() { Connect1Click(); }' pass
check '// Connect1Click() is the menu command.\nconst char* kName = "Connect1Click()";' pass
[ "$fail" -eq 0 ] && echo "the layer test refuses every upward include and call"
exit "$fail"
