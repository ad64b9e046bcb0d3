#!/usr/bin/env bash
# The unused-function check on a small program it compiles and links as the build does (one
# section per function, every object of its library pulled in, unreached sections dropped), once
# unoptimised with line tables as the sanitizer build is, once optimised with debug information as
# the ordinary build is and once as a Release build is (line tables alone): a function nothing
# calls and one in an object nothing names are reported, in either of two libraries (the second
# one, a window's, as the link's windows are); one called, one called only through a table of function pointers, a virtual
# reached through its class, one whose every call the optimiser inlined, a constructor whose form
# for base parts nothing needs, an inline one only the unused function calls, and a marked seam
# (global or in a namespace) and the methods of a marked class, which nothing calls, are not; an
# unmarked function beside a marked one is reported. A file of src the check cannot see into, its
# library left out of the link or compiled with its functions in one section, or compiled into no
# library at all, fails the check; the files of a folder with a CMakeLists.txt of its own (a
# program apart) are named as left out.
# The program is linked as the build links it (LINK_LAUNCHER, the build's command around that
# link), in French where the machine has that language: the linker's map then reads as in English.
# A map the linker wrote in French is refused as such. Another test's folder appearing and
# disappearing in the build folder as the check runs does not disturb it.
# Usage: unused_functions_self_test.sh SCRIPTS_DIR [CXX [LINK_LAUNCHER...]]
set -uo pipefail
scripts=${1:?scripts folder}
cxx=${2:-c++}
shift 2 2>/dev/null || shift $#
launcher=("$@")
# A French desktop, where one is installed (the linker then speaks French unless told otherwise).
french=()
if locale -a 2>/dev/null | grep -qix 'fr_FR\.utf-\?8'; then
  french=(LANG=fr_FR.UTF-8 LC_ALL=fr_FR.UTF-8 LANGUAGE=fr)
fi
# Under a folder with a blank and a letter beyond ASCII, as a user's clone may lie.
top=$(mktemp -d)
trap 'rm -rf "$top"' EXIT
root="$top/a wörk"
mkdir -p "$root/src/lib" "$root/src/app" "$root/src/win" "$root/src/win/demo"
# A program apart, with a build file of its own: left out, named.
echo 'add_executable(demo Demo.cpp)' >"$root/src/win/demo/CMakeLists.txt"
echo 'int main() { return 0; }' >"$root/src/win/demo/Demo.cpp"
cat >"$root/src/lib/Lib.h" <<'SRC'
int Called(int v);
int Unused(int v);
int ViaTable(int v);
using Step = int (*)(int);
extern const Step kSteps[];
struct Shape {
  virtual ~Shape() = default;
  virtual int Area() const = 0;
};
struct Square : Shape {
  explicit Square(int s);
  int Area() const override;
  int side;
};
struct Part {
  int id = 0;
};
// A virtual base: its constructor has a form for complete objects and one for base parts.
struct Node : virtual Part {
  Node();
  int n;
};
inline int Twice(int v) { return v * 2; }
inline int Thrice(int v) { return v * 3; }
// seam: the tests set the clock through it.
void SetClock(int (*clock)());
namespace probe {
// The tests read the state through it.
// seam: nothing else needs it.
int Depth();
// Not marked: reported.
int Width();
}  // namespace probe
// seam: the tests drive the program through it.
class Driver {
 public:
  void Step(int ms);
  int Now() const;

 private:
  int now_ = 0;
};
SRC
cat >"$root/src/lib/Lib.cpp" <<'SRC'
#include "lib/Lib.h"
int g_sink;
// Called only from Called, in this file: inlined when optimised.
int Scaled(int v) { return v * 3 + g_sink; }
int Called(int v) { return Scaled(v) + Twice(v); }
Node::Node() : n(g_sink) {}
int Unused(int v) { return Thrice(v) - 7 + g_sink; }
int ViaTable(int v) { return v + 11 + g_sink; }
const Step kSteps[] = {ViaTable};
Square::Square(int s) : side(s) {}
int Square::Area() const { return side * side + g_sink; }
static int (*g_clock)();
void SetClock(int (*clock)()) { g_clock = clock; }
void Driver::Step(int ms) { now_ += ms + g_sink; }
int Driver::Now() const { return now_; }
int probe::Depth() { return g_sink; }
int probe::Width() { return g_sink; }
SRC
cat >"$root/src/lib/Orphan.cpp" <<'SRC'
int Orphan(int v) { return v * 5; }
SRC
cat >"$root/src/win/Setup.h" <<'SRC'
int ShowSetup(int v);
SRC
cat >"$root/src/win/Setup.cpp" <<'SRC'
#include "win/Setup.h"
int g_shown;
int ShowSetup(int v) { return g_shown += v; }
int PickPort(int v) { return g_shown -= v; }
SRC
cat >"$root/src/app/main.cpp" <<'SRC'
#include <memory>
#include "lib/Lib.h"
#include "win/Setup.h"
int main(int argc, char**) {
  std::unique_ptr<Shape> s = std::make_unique<Square>(argc);
  Node node;
  return Called(argc) + kSteps[argc % 1](argc) + s->Area() + node.n + ShowSetup(argc);
}
SRC

fail=0
# The window's library as the build makes it: WIN_SECTIONS=no compiles it with its functions in
# one section, WIN_LINKED=no leaves it out of the link whole (the program then gets its one
# function from an object of its own, as a library linked the ordinary way would give it).
run() {  # OPTIONS...: build the program with these options, check what is reported
  local build="$root/build" label="$* ${WIN_SECTIONS:-}${WIN_LINKED:-}"
  local expected=${EXPECTED-"src/lib/Lib.cpp: Unused src/lib/Lib.cpp: probe::Width src/lib/Orphan.cpp: Orphan src/win/Setup.cpp: PickPort "}
  rm -rf "$build"
  mkdir -p "$build/CMakeFiles/lib.dir/src/lib" "$build/CMakeFiles/win.dir/src/win" "$build/CMakeFiles/prog.dir/src/app"
  for f in Lib Orphan; do
    "$cxx" -std=c++20 "$@" -ffunction-sections -I "$root/src" -c "$root/src/lib/$f.cpp" \
      -o "$build/CMakeFiles/lib.dir/src/lib/$f.cpp.o" || { echo "$label: does not compile"; fail=1; return; }
  done
  local sections=-ffunction-sections
  [ "${WIN_SECTIONS:-yes}" = yes ] || sections=
  # shellcheck disable=SC2086
  "$cxx" -std=c++20 "$@" $sections -I "$root/src" -c "$root/src/win/Setup.cpp" \
    -o "$build/CMakeFiles/win.dir/src/win/Setup.cpp.o" || { fail=1; return; }
  "$cxx" -std=c++20 "$@" -ffunction-sections -I "$root/src" -c "$root/src/app/main.cpp" \
    -o "$build/CMakeFiles/prog.dir/src/app/main.cpp.o" || { fail=1; return; }
  ar rcs "$build/liblib.a" "$build"/CMakeFiles/lib.dir/src/lib/*.o
  ar rcs "$build/libwin.a" "$build"/CMakeFiles/win.dir/src/win/*.o
  local whole=(liblib.a libwin.a) rest=()
  if [ "${WIN_LINKED:-yes}" != yes ]; then
    whole=(liblib.a)
    echo 'int ShowSetup(int v) { return v; }' >"$build/other.cpp"
    "$cxx" -c "$build/other.cpp" -o "$build/other.o" && rest=(other.o)
  fi
  local link=("${launcher[@]}")
  [ "${MAP_LINKED:-as built}" = "as built" ] || link=()
  (cd "$build" && env ${french[@]+"${french[@]}"} ${link[@]+"${link[@]}"} "$cxx" CMakeFiles/prog.dir/src/app/main.cpp.o \
     -Wl,--whole-archive "${whole[@]}" -Wl,--no-whole-archive ${rest[@]+"${rest[@]}"} -Wl,--gc-sections \
     -Wl,-Map=prog.map -o prog) || { echo "$label: does not link"; fail=1; return; }
  # Another test's folder in the build folder, made and removed over and over as the check runs
  # (CHURN times over).
  local churn=
  if [ -n "${CHURN:-}" ]; then
    (while :; do mkdir -p "$build"/e2e_other/{a,b,c,d,e,f,g,h}/{1,2,3,4,5,6,7,8}/x; rm -rf "$build/e2e_other"; done) &
    churn=$!
  fi
  local i
  for ((i = 0; i < ${CHURN:-1}; i++)); do check "$label" "$expected" "$build"; done
  if [ -n "$churn" ]; then kill "$churn"; wait "$churn" 2>/dev/null; fi
}
check() {  # LABEL EXPECTED BUILD: run the check on the program built, compare what it reports
  local label=$1 expected=$2 build=$3 out rc reported
  out=$(bash "$scripts/unused_functions.sh" "$root" "$build" "$build/prog.map" "$build/prog" 2>&1)
  rc=$?
  if [ -z "${EXPECTED+set}" ] && ! grep -qx '  src/win/demo/Demo.cpp' <<<"$out"; then
    echo "$label: the program apart's file src/win/demo/Demo.cpp is not named as left out:"
    echo "$out"
    fail=1
  fi
  # In one collation whatever the locale, as the expected list is written.
  reported=$(grep -oE '^src/[^:]+: [A-Za-z:~]+' <<<"$out" | LC_ALL=C sort | tr '\n' ' ')
  if [ "$rc" -ne 1 ] || [ "$reported" != "$expected" ] || ! grep -qF -- "${SAYS:-}" <<<"$out"; then
    echo "$label: reported \"$reported\" (exit $rc), expected \"$expected\" (exit 1)${SAYS:+, saying \"$SAYS\"}:"
    echo "$out"
    fail=1
  fi
}
run -O0 -g1
run -O2 -g
run -O3 -DNDEBUG -g1
# What the check cannot see into fails it, named.
WIN_SECTIONS=no EXPECTED="src/win/Setup.cpp: compiled " run -O2 -g
WIN_LINKED=no EXPECTED="src/win/Setup.cpp: not " run -O2 -g
echo 'int Stray(int v) { return v; }' >"$root/src/win/Stray.cpp"
EXPECTED="src/win/Stray.cpp: compiled " run -O2 -g
rm "$root/src/win/Stray.cpp"
# Another test's folder coming and going beside the objects: several runs, each must hold.
CHURN=5 run -O2 -g
# A map in the user's language is refused as such, not taken for a link that left out every file.
if [ ${#french[@]} -gt 0 ]; then
  MAP_LINKED=plain EXPECTED="" SAYS="not in the linker's own words" run -O2 -g
fi

[ "$fail" -eq 0 ] && echo "the unused-function check finds what nothing calls and nothing else"
exit "$fail"
