#!/usr/bin/env bash
# The layer test on a small tree of its own: an upward include is caught however it is written
# ("main/x.h", <main/x.h>, "../main/x.h", "link/../main/x.h", with blanks after the "#"), and so
# is a call of a function defined in a layer above, even where a header of the caller's layer
# declares it; includes and calls that run down the layers, of the folder itself or of the system,
# pass, and so do a declaration, a virtual method and a function of the caller's own file that
# share a name with one above. Then the check of what the compiler produced (layer_symbols.sh) on
# a small tree compiled with CXX: every form of an upward reference is refused, the listener's
# virtual methods reached through the vtable pass; the include scan given that tree's build reads
# the compiler's dependency files, so an upward include composed by a macro is refused. Both refuse an order that names a folder within
# a folder: every layer is a folder of src. Usage: layers_self_test.sh SCRIPTS_DIR [CXX]
set -uo pipefail
scripts=${1:?scripts folder}
cxx=${2:-c++}
root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
mkdir -p "$root/docs" "$root/src/wire" "$root/src/link" "$root/src/main" "$root/src/pages"
echo "Layers, lowest first: wire < link < pages < main" >"$root/docs/ARCHITECTURE.md"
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
cat >"$root/src/pages/Page.h" <<'SRC'
class TPage {
 public:
  void bReadClick();
};
SRC
cat >"$root/src/main/Main.cpp" <<'SRC'
#include "main/Main.h"
#include "pages/Page.h"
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
check '#include "pages/Page.h"' refused
check '#  include "main/Main.h"' refused
check '#include "../../outside.h"' refused
# Composed by a macro: without the build's dependency files it cannot be judged.
check '#define H "wire/Numeric.h"\n#include H' refused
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
# An order that names a folder within a folder is refused, whatever the code does.
printf 'int Poll() { return PadNum(3); }\n' >"$root/src/link/Link.cpp"
mkdir -p "$root/src/main/frame"
echo "Layers, lowest first: wire < link < pages < main/frame < main" >"$root/docs/ARCHITECTURE.md"
if bash "$scripts/layers_test.sh" "$root" >/dev/null 2>&1; then
  echo "the order wire < link < pages < main/frame < main: passed, expected refused"
  fail=1
fi
rmdir "$root/src/main/frame"
echo "Layers, lowest first: wire < link < pages < main" >"$root/docs/ARCHITECTURE.md"

# ---- What the compiler produced (layer_symbols.sh) ----
# Each form of an upward reference that a scan of names cannot see, in src/link/Link.cpp of a tree
# compiled as the build lays it out, against main/ defining what link/ reaches for. The link's
# listener's methods defined in main and called through the class leave nothing to main.
built=$(mktemp -d)
trap 'rm -rf "$root" "$built"' EXIT
mkdir -p "$built/docs" "$built/src/wire" "$built/src/link" "$built/src/main"
echo "Layers, lowest first: wire < link < main" >"$built/docs/ARCHITECTURE.md"
cat >"$built/src/wire/Wire.cpp" <<'SRC'
namespace wire { void Refresh() {} }
int PadNum(int v) { return v; }
SRC
cat >"$built/src/link/Link.h" <<'SRC'
void Connect1Click();
void Refresh();
void RecordRead();
extern int g_Polls;
template <class T> T Twice(T v);
void Later(void (*callback)());
struct Listener {
  virtual ~Listener() = default;
  virtual void RecordRead() = 0;
  virtual void Update() = 0;
};
SRC
cat >"$built/src/link/Queue.cpp" <<'SRC'
#include "link/Link.h"
void Later(void (*callback)()) { callback(); }
SRC
cat >"$built/src/main/Main.cpp" <<'SRC'
#include "link/Link.h"
void Connect1Click() {}
void Refresh() {}
void RecordRead() {}
int g_Polls = 0;
template <class T> T Twice(T v) { return v + v; }
template int Twice<int>(int);
struct WindowListener : Listener {
  void RecordRead() override {}
  void Update() override {}
};
Listener* MakeListener() { return new WindowListener; }
SRC
compile() {  # SOURCE (relative to src)
  local out="$built/build/CMakeFiles/vuma.dir/src/$1.o"
  mkdir -p "$(dirname "$out")"
  "$cxx" -std=c++20 -O1 -c -I "$built/src" "$built/src/$1" -o "$out"
}
compile wire/Wire.cpp && compile link/Queue.cpp && compile main/Main.cpp || fail=1
h='#include "link/Link.h"\n'
check_built() {  # the text of src/link/Link.cpp, what it shows, and whether it must be refused
  printf '%b\n' "$1" >"$built/src/link/Link.cpp"
  if ! compile link/Link.cpp; then
    echo "$2: does not compile"
    fail=1
    return
  fi
  if bash "$scripts/layer_symbols.sh" "$built" "$built/build" >/dev/null 2>&1; then got=pass; else got=refused; fi
  if [ "$got" != "$3" ]; then
    echo "$2 in src/link: $got, expected $3"
    fail=1
  fi
}
check_built "$h"'void Poll() { Connect1Click(); }' "a plain call" refused
check_built "$h"'void (*kCommand)() = Connect1Click;' "an unqualified function pointer" refused
check_built "$h"'void Poll() { Later(Connect1Click); }' "a function passed as a callback" refused
check_built "$h"'#include <functional>\nstd::function<void()> kHook = Connect1Click;' "a function held in a std::function" refused
check_built "$h"'int Poll() { return Twice<int>(2); }' "explicit template arguments" refused
check_built "$h"'#define TELL_WINDOW Connect1Click()\nvoid Poll() { TELL_WINDOW; }' "a macro body" refused
check_built "$h"'void Poll() { Refresh(); }' "a name a lower layer also defines" refused
check_built "$h"'void Poll() { RecordRead(); }' "a name a header declares virtual" refused
check_built "$h"'int Poll() { return ++g_Polls; }' "a variable" refused
check_built "$h"'void Connect1Click() __attribute__((weak));\nvoid Poll() { if (Connect1Click) Connect1Click(); }' \
  "a weak reference to a function" refused
check_built "$h"'extern int g_Polls __attribute__((weak));\nint Poll() { return &g_Polls ? g_Polls : 0; }' \
  "a weak reference to a variable" refused
check_built 'int PadNum(int v);\nint Poll() { return PadNum(3); }' "a call down" pass
check_built "$h"'namespace wire { void Refresh(); }\nvoid Poll() { wire::Refresh(); }' "a lower layer's function of a name main also uses" pass
check_built "$h"'void Tell(Listener& l) { l.RecordRead(); l.Update(); }' "the listener through its vtable" pass
check_built 'namespace {\nvoid Connect1Click() {}\n}  // namespace\nvoid Poll() { Connect1Click(); }' \
  "a function of its own file" pass
check_built 'static int Twice(int v) { return v * 2; }\nint Poll() { return Twice(2); }' \
  "a static function of its own file" pass

# ---- What the compiler included (layers_test.sh given the build folder) ----
# An include composed by a macro is judged by the dependency file the compiler wrote; so is one
# written out, and one of Qt outside the Qt backend, on the first small tree compiled as the build
# compiles. A header that composes one is refused.
check_compiled() {  # the text of src/link/Link.cpp, what it shows, and whether it must be refused
  printf '%b\n' "$1" >"$root/src/link/Link.cpp"
  local obj=CMakeFiles/vuma.dir/src/link/Link.cpp.o
  mkdir -p "$root/build/$(dirname "$obj")"
  rm -f "$root/build/$obj" "$root/build/$obj.d"
  # As the build runs the compiler: from the build folder, with a path relative to it; a Ninja
  # build then keeps the dependency list in its log and deletes the file.
  local compile=("$cxx" -std=c++20 -c -I ../src -I "$root/qt6" -MD -MT "$obj" -MF "$obj.d" ../src/link/Link.cpp -o "$obj")
  if [ "$GEN" = ninja ]; then
    printf 'rule cxx\n  command = %s\n  depfile = $out.d\n  deps = gcc\nbuild %s: cxx ../src/link/Link.cpp\n' \
      "${compile[*]}" "$obj" >"$root/build/build.ninja"
    compile=(ninja -C "$root/build" --quiet)
  fi
  if ! (cd "$root/build" && "${compile[@]}" >/dev/null); then
    echo "$2 ($GEN): does not compile"
    fail=1
    return
  fi
  if bash "$scripts/layers_test.sh" "$root" "$root/build" >"$root/said" 2>&1; then got=pass; else got=refused; fi
  if [ "$got" != "$3" ]; then
    echo "$2 in src/link ($GEN): $got, expected $3:"
    cat "$root/said"
    fail=1
  fi
}
mkdir -p "$root/qt6/QtCore"
echo 'struct QString {};' >"$root/qt6/QtCore/QString"
compiled_cases() {
  check_compiled '#define H "main/Main.h"\n#include H\nvoid Poll() {}' "an upward include composed by a macro" refused
  check_compiled '#define STR(x) #x\n#define PATH(l, f) STR(l/f)\n#include PATH(main, Main.h)\nvoid Poll() {}' \
    "an upward include composed by a macro of macros" refused
  check_compiled '#include "main/Main.h"\nvoid Poll() {}' "an upward include written out" refused
  check_compiled '#include <QtCore/QString>\nvoid Poll() {}' "Qt outside the Qt backend" refused
  check_compiled '#define H "wire/Numeric.h"\n#include H\nint PadNum(int v);\nint Poll() { return PadNum(3); }' "a downward include composed by a macro" pass
  printf '#define H "wire/Numeric.h"\n#include H\n' >"$root/src/link/Composed.h"
  check_compiled '#include "link/Composed.h"\nvoid Poll() {}' "a header that composes an include" refused
  rm "$root/src/link/Composed.h"
  check_compiled '#include "link/Listener.h"\nvoid Tell(Listener& l) { l.RecordRead(); }' "a header of its own layer" pass
}
# Made as a Makefile build makes it, then as Ninja does (where ninja is installed); each time
# with another test's folder appearing and disappearing in the build folder as the check runs.
(while :; do mkdir -p "$root/build"/e2e_other/{a,b,c,d,e,f,g,h}/{1,2,3,4,5,6,7,8}/x; rm -rf "$root/build/e2e_other"; done) &
churn=$!
GEN=make compiled_cases
if command -v ninja >/dev/null; then
  rm -rf "$root/build"
  GEN=ninja compiled_cases
else
  echo "ninja is not installed: the layer test was not tried on a Ninja build"
fi
kill "$churn"
wait "$churn" 2>/dev/null

# The order with a folder within a folder, refused here too.
echo "Layers, lowest first: wire < link < main/frame < main" >"$built/docs/ARCHITECTURE.md"
if bash "$scripts/layer_symbols.sh" "$built" "$built/build" >/dev/null 2>&1; then
  echo "the order wire < link < main/frame < main in layer_symbols.sh: passed, expected refused"
  fail=1
fi

[ "$fail" -eq 0 ] && echo "the layer test refuses every upward include and call"
exit "$fail"
