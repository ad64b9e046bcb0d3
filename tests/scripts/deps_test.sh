#!/usr/bin/env bash
# scripts/deps.sh against a package manager that records what it is asked: with every package
# installed it asks nothing (so a start needs neither root nor the network); with one missing, an
# ordinary user is told the command and root installs exactly that one.
#   deps_test.sh <scripts/deps.sh>
set -uo pipefail
deps=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail=0

# Fakes first in PATH: apt-get and sudo record their calls and succeed; id and dpkg-query answer
# as the case says (dpkg-query only when a case names a missing package).
mkdir -p "$work/bin"
for tool in apt-get sudo; do
  printf '#!/bin/sh\necho "%s $*" >> "%s/calls"\n' "$tool" "$work" > "$work/bin/$tool"
done
printf '#!/bin/sh\n[ "$1" = -u ] && echo "${FAKE_UID:-0}" && exit 0\nexec /usr/bin/id "$@"\n' > "$work/bin/id"
cat > "$work/fake-dpkg-query" <<'FAKE'
#!/bin/sh
for name; do :; done
case " $FAKE_MISSING " in *" $name "*) printf 'unknown ok not-installed'; exit 1;; esac
printf 'install ok installed'
FAKE
chmod +x "$work/bin/"* "$work/fake-dpkg-query"

# name | uid | missing package ("" = ask the real dpkg-query) | exit | calls wanted (grep -E) | message wanted
cases=(
  "all installed, root|0||0|^$|^$"
  "all installed, ordinary user|1000||0|^$|^$"
  "one missing, ordinary user|1000|qt6-serialport-dev|1|^$|missing: qt6-serialport-dev.*sudo apt-get update && sudo apt-get install --no-install-recommends qt6-serialport-dev"
  "one missing, root|0|wmctrl|0|^apt-get update -q apt-get install -y -q --no-install-recommends wmctrl$|^$"
)
for c in "${cases[@]}"; do
  IFS='|' read -r name uid missing want_rc want_calls want_msg <<< "$c"
  rm -f "$work/calls" "$work/bin/dpkg-query"
  [ -n "$missing" ] && cp "$work/fake-dpkg-query" "$work/bin/dpkg-query"
  FAKE_UID=$uid FAKE_MISSING=$missing PATH="$work/bin:$PATH" bash "$deps" > "$work/out" 2>&1
  rc=$?
  touch "$work/calls"
  calls=$(tr '\n' ' ' < "$work/calls" | sed 's/ $//')
  msg=$(tr '\n' ' ' < "$work/out")
  if [ "$rc" != "$want_rc" ] || ! grep -qE "$want_calls" <<< "$calls" || ! grep -qE "$want_msg" <<< "$msg"; then
    echo "FAIL $name: exit $rc (want $want_rc), package manager asked: '$calls', said: '$msg'"
    fail=1
  fi
done

# Every name it asks for is a package of its own, installed here (the test command installs them
# first), not one that another package only provides.
names=$(sed -n '/^packages=(/,/)/p' "$deps" | tr -d '()' | sed 's/packages=//')
for p in $names; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || {
    echo "FAIL: $p is not an installed package"; fail=1; }
done
[ $fail -eq 0 ] && echo "deps.sh passed"
exit $fail
