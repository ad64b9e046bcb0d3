#!/usr/bin/env bash
# popup.sh none: fails while the program shows a popup of its own on the screen (a completion
# list, a drop-down list, a menu): a window the window manager does not frame, mapped straight on
# the root window. popup.sh shown: fails unless one is shown. Each waits for its state as long as
# the window manager may take.
set -euo pipefail
source "$(dirname "$0")/wm_window.sh"
popups() {
  local shown="" id info
  while read -r id _; do
    info=$(xwininfo -id "$id" 2>/dev/null || true)
    if grep -q "Map State: IsViewable" <<<"$info" && grep -q "Override Redirect State: yes" <<<"$info" &&
       xprop -id "$id" WM_CLASS 2>/dev/null | grep -q '"vuma-frontend"'; then
      shown+=" $id ($(sed -n 's/.*Width: //p' <<<"$info")x$(sed -n 's/.*Height: //p' <<<"$info"))"
    fi
  done < <(xwininfo -root -children | sed -n 's/^ *\(0x[0-9a-f]*\) .*/\1/p')
  if [ "$1" = shown ]; then
    [ -n "$shown" ] || { echo "no popup of the program is shown" >&2; return 1; }
  else
    [ -z "$shown" ] || { echo "a popup of the program is still shown:$shown" >&2; return 1; }
  fi
}
until_passes popups "${1:-none}"
