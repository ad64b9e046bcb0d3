#!/usr/bin/env bash
# Fails unless the window named $1 (a regular expression) is a dialog of the main window: transient
# for it (directly or through the dialog it came from), its Motif hints asking for neither a minimize
# nor a maximize button, and, unless $2 is "resizable", the window manager refusing to maximize it.
# (openbox draws its title bar's buttons whatever a window asks; the actions it allows tell.)
set -euo pipefail
source "$(dirname "$0")/wm_window.sh"
id=$(managed_window "$1")
main=$(xdotool search --onlyvisible --name "^VUMA Frontend" | head -n1)
props=$(xprop -id "$id" WM_TRANSIENT_FOR _MOTIF_WM_HINTS _NET_WM_ALLOWED_ACTIONS)
echo "$props" >&2

owner=$id
for _ in 1 2 3; do
  owner=$(xprop -id "$owner" WM_TRANSIENT_FOR | sed -n 's/^WM_TRANSIENT_FOR(WINDOW): window id # //p')
  [ -n "$owner" ] || break
  [ $((owner)) -eq "$main" ] && break
done
[ -n "$owner" ] && [ $((owner)) -eq "$main" ] || { echo "window '$1' is not transient for the main window" >&2; exit 1; }

# _MOTIF_WM_HINTS: flags, functions, ...; the functions flag (1) set, and among the functions
# neither "all" (1), minimize (8) nor maximize (16).
read -r flags functions _ < <(sed -n 's/^_MOTIF_WM_HINTS(_MOTIF_WM_HINTS) = //p' <<<"$props" | tr -d ',')
if [ -z "${flags:-}" ] || (( (flags & 1) == 0 || (functions & 25) != 0 )); then
  echo "window '$1' asks for a minimize or maximize button" >&2
  exit 1
fi
if [ "${2:-}" != resizable ] && grep -qE '_NET_WM_ACTION_MAXIMIZE_(HORZ|VERT)' <<<"$props"; then
  echo "window '$1' can be maximized" >&2
  exit 1
fi
