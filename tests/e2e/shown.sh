#!/usr/bin/env bash
# Fails unless every window named by the arguments (regular expressions) is on the screen: mapped
# and in the normal state, not minimized; waits for that as long as the window manager may take.
set -euo pipefail
source "$(dirname "$0")/wm_window.sh"
all_shown() {
  local name id state viewable
  for name in "$@"; do
    id=$(xdotool search --name "$name" | head -n1)
    [ -n "$id" ] || { echo "no window named $name" >&2; return 1; }
    state=$(xprop -id "$id" WM_STATE | sed -n 's/^[[:space:]]*window state: //p')
    viewable=$(xwininfo -id "$id" | sed -n 's/^[[:space:]]*Map State: //p')
    if [ "$state" != Normal ] || [ "$viewable" != IsViewable ]; then
      echo "window '$name' is $state, $viewable: off the screen" >&2
      return 1
    fi
  done
}
until_passes all_shown "$@"
