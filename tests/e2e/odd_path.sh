#!/usr/bin/env bash
# Runs an end-to-end script as run_e2e.sh does, from a folder a user may well have: blanks and
# letters beyond ASCII in the script's folder and in the output folder, beside a folder of the
# user's whose name the output's begins with. Fails, as run_e2e.sh does, and also when that folder
# beside it was changed or removed.
#   odd_path.sh <vuma-frontend> <relay-sim> <script.e2e> <output folder> <check> [relay-sim options...]
set -euo pipefail
program=$1 relay=$2 script=$3 base=$4 check=$5
shift 5
rm -rf -- "$base"
root="$base/VUMA wörk é"
mkdir -p -- "$base/VUMA" "$root/e2e"
echo "the user's own" > "$base/VUMA/keep"
# The script's folder (its helpers and data) copied, so that @SRC@ holds the blanks too; a folder
# in it (a Python byte-code cache left by running a helper by hand) is none of the scripts'.
find "$(dirname "$script")" -maxdepth 1 -type f -exec cp -- {} "$root/e2e/" \;
status=0
bash "$root/e2e/run_e2e.sh" "$program" "$relay" "$root/e2e/$(basename "$script")" "$root/out" "$check" "$@" ||
  status=$?
if [ "$(cat "$base/VUMA/keep" 2>/dev/null)" != "the user's own" ]; then
  echo "the run changed or removed $base/VUMA, a folder beside its own"
  exit 1
fi
exit $status
