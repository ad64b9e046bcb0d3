#!/usr/bin/env bash
# An end-to-end script (run_e2e.sh, on Xvfb under openbox) with the accessibility bus a screen
# reader listens on: a D-Bus session of its own and the AT-SPI bus it launches, the program's
# accessibility on as a reader's presence turns it on. The script's steps walk the bus with
# bus_walk.py (pyatspi).
#   bus_walk.sh <run_e2e.sh's arguments...>
# A machine without the bus's packages skips (77), except on CI, where their lack is a failure.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
out=$4
# shellcheck source=SCRIPTDIR/wait_for.sh
. "$here/wait_for.sh"

launcher=
for l in /usr/libexec/at-spi-bus-launcher /usr/lib/at-spi2-core/at-spi-bus-launcher \
         /usr/lib/x86_64-linux-gnu/at-spi-bus-launcher; do
  [ -x "$l" ] && { launcher=$l; break; }
done
missing=()
command -v dbus-daemon > /dev/null || missing+=(dbus-daemon)
command -v dbus-send > /dev/null || missing+=(dbus-bin)
[ -n "$launcher" ] || missing+=(at-spi2-core)
/usr/bin/python3 -c 'import pyatspi' 2> /dev/null || missing+=(python3-pyatspi)
if [ ${#missing[@]} -gt 0 ]; then
  echo "the accessibility bus needs: ${missing[*]} (scripts/deps.sh installs them)"
  [ -n "${CI:-}" ] && exit 1
  echo "skipped"
  exit 77
fi

tmp_root=${TMPDIR:-/tmp}
case "$tmp_root" in *[!A-Za-z0-9/._-]*) tmp_root=/tmp;; esac
work=$(mktemp -d "$tmp_root/vuma-bus.XXXXXX")
groups=()
cleanup() {
  for g in "${groups[@]}"; do kill -- "-$g" 2>/dev/null || true; done
  rm -rf -- "$work"
}
trap cleanup EXIT
trap 'exit 143' TERM INT HUP

# The accessibility bus's socket goes to the runtime folder (else one in the home folder, which
# runs side by side would share): a folder of this run's own, with a short path.
export XDG_RUNTIME_DIR="$work/xdg"
mkdir -m 700 "$XDG_RUNTIME_DIR"
# Each in a process group of its own, so that what it starts stops with it.
setsid dbus-daemon --session --nofork --print-address=3 3> "$work/address" &
groups+=($!)
wait_for test -s "$work/address" || { echo "dbus-daemon gave no address"; exit 1; }
DBUS_SESSION_BUS_ADDRESS=$(head -n1 "$work/address")
export DBUS_SESSION_BUS_ADDRESS
# The session bus starts the accessibility bus's launcher when it is first asked for it.
bus_up() {
  dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress \
    2> /dev/null | grep -q 'string "'
}
wait_for bus_up || { echo "the accessibility bus did not start"; exit 1; }

# What the program tells of the focus and its news, written down from before it starts (its
# start-up focus comes before the script's first step).
export VUMA_BUS_RECORD="$work/record.txt"
setsid /usr/bin/python3 "$here/bus_walk.py" record &
groups+=($!)
wait_for grep -qs '^listening$' "$VUMA_BUS_RECORD" || { echo "the bus recorder did not start"; exit 1; }

status=0
QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 E2E_WM=openbox bash "$here/run_e2e.sh" "$@" || status=$?
cp -- "$VUMA_BUS_RECORD" "$out/bus-record.txt" 2> /dev/null || true
# What the walks found wanting.
for f in "$out"/bus-*.faults; do
  if [ -s "$f" ]; then echo "== $(basename "$f" .txt.faults)"; head -n 60 "$f"; fi
done
exit $status
