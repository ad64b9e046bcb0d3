# Sourced by the window manager checks. The program shows a window at once, but the window manager
# maps, frames and describes it when it gets to it: on a loaded machine seconds later. A check
# looks at the window once the window manager has taken it, and waits that long at most (times
# VUMA_E2E_SLOW on a slow machine).
wm_wait_seconds=$((30 * ${VUMA_E2E_SLOW:-1}))

# Prints the id of the shown window named $1 (a regular expression) once the window manager has
# framed it (its frame extents and allowed actions are set); fails when none is by then.
managed_window() {
  local id="" props
  for _ in $(seq $((wm_wait_seconds * 10))); do
    id=$(xdotool search --onlyvisible --name "$1" 2>/dev/null | head -n1 || true)
    if [ -n "$id" ]; then
      props=$(xprop -id "$id" _NET_FRAME_EXTENTS _NET_WM_ALLOWED_ACTIONS 2>/dev/null || true)
      if grep -q '^_NET_FRAME_EXTENTS(CARDINAL) = ' <<<"$props" &&
         grep -q '^_NET_WM_ALLOWED_ACTIONS(ATOM) = ' <<<"$props"; then
        echo "$id"
        return 0
      fi
    fi
    sleep 0.1
  done
  echo "no window named $1 that the window manager has taken" >&2
  return 1
}

# Waits until the window $1 (an id) has the keyboard; fails when it has not by then.
window_active() {
  for _ in $(seq $((wm_wait_seconds * 10))); do
    [ "$(xdotool getactivewindow 2>/dev/null)" = "$1" ] && return 0
    sleep 0.1
  done
  return 1
}

# Runs the check $@ (a command or function) until it passes, quietly; after the wait it runs once
# more and says why it fails.
until_passes() {
  for _ in $(seq $((wm_wait_seconds * 10))); do
    "$@" 2>/dev/null && return 0
    sleep 0.1
  done
  "$@"
}
