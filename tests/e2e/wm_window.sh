# shellcheck shell=bash
# Sourced by the window manager checks. The program shows a window at once, but the window manager
# maps, frames and describes it when it gets to it: on a loaded machine seconds later. A check
# looks at the window once the window manager has taken it, and waits for that as long as the
# run's deadline allows (the script runner hands its commands one; wait_for.sh).
# shellcheck source=SCRIPTDIR/wait_for.sh
. "$(dirname "${BASH_SOURCE[0]}")/wait_for.sh"

# The id of the shown window named $1 (a regular expression) once the window manager has framed it
# (its frame extents and allowed actions are set).
framed_window() {
  local id props
  id=$(xdotool search --onlyvisible --name "$1" 2>/dev/null | head -n1 || true)
  [ -n "$id" ] || return 1
  props=$(xprop -id "$id" _NET_FRAME_EXTENTS _NET_WM_ALLOWED_ACTIONS 2>/dev/null || true)
  grep -q '^_NET_FRAME_EXTENTS(CARDINAL) = ' <<<"$props" &&
    grep -q '^_NET_WM_ALLOWED_ACTIONS(ATOM) = ' <<<"$props" && echo "$id"
}

# Prints the id of the shown window named $1 once the window manager has framed it; fails when
# none is by then.
managed_window() {
  wait_for framed_window "$1" && return 0
  echo "no window named $1 that the window manager has taken" >&2
  return 1
}

# Waits until the window $1 (an id) has the keyboard; fails when it has not by then.
has_keyboard() { [ "$(xdotool getactivewindow 2>/dev/null)" = "$1" ]; }
window_active() { wait_for has_keyboard "$1"; }

# Runs the check $@ (a command or function) until it passes, quietly; after the wait it runs once
# more and says why it fails.
quietly() { "$@" 2>/dev/null; }
until_passes() {
  wait_for quietly "$@" && return 0
  "$@"
}
