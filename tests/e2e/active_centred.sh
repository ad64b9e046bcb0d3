#!/usr/bin/env bash
# Fails unless the window named $1 (a regular expression) is on the screen, has the keyboard, is
# centred on the screen (within 40 pixels: the window manager's frame is not known when the
# program places the window) and, given $2 as WIDTHxHEIGHT, has that size inside its frame; waits
# for that as long as the window manager may take.
set -euo pipefail
source "$(dirname "$0")/wm_window.sh"
id=$(managed_window "$1")
window_active "$id" || {
  echo "window '$1' has not the keyboard: $(xdotool getwindowname "$(xdotool getactivewindow)") has" >&2; exit 1; }
placed() {
  local X Y WIDTH HEIGHT SCREEN WINDOW sw sh dx dy
  eval "$(xdotool getwindowgeometry --shell "$id")"
  read -r sw sh < <(xdotool getdisplaygeometry)
  dx=$((X + WIDTH / 2 - sw / 2)) dy=$((Y + HEIGHT / 2 - sh / 2))
  echo "window '$1' at ${X},${Y} ${WIDTH}x${HEIGHT} on ${sw}x${sh}: off centre by ${dx},${dy}" >&2
  if ((dx < -40 || dx > 40 || dy < -40 || dy > 40)); then
    echo "window '$1' is not centred on the screen" >&2
    return 1
  fi
  if [ -n "${2:-}" ] && [ "${WIDTH}x${HEIGHT}" != "$2" ]; then
    echo "window '$1' is ${WIDTH}x${HEIGHT}, not $2" >&2
    return 1
  fi
}
until_passes placed "$@"
