#!/usr/bin/env bash
# Pictures of the connected program and of its yardstick on the same pages, to check by eye that
# the yardstick draws what the program draws (plots, gauges' scales, the activity bar).
#
#   bench/idle_reference/run_snapshots.sh OUT_DIR [SECONDS] [BUILD_DIR] [PAGE...]
#       defaults: 20 s on each page, build, the pages actual settings recorder spectrum
#
# Per page: a trace of SECONDS + 8 s, then the program connected to relay-sim and the yardstick
# replaying the trace, each snapshotting the main window after SECONDS on the page, into
# OUT_DIR/program-PAGE.png and OUT_DIR/reference-PAGE.png.
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
out=$(mkdir -p "$1" && cd "$1" && pwd)
seconds=${2:-20}
build=$(cd "${3:-$root/build}" && pwd)
shift $(( $# < 3 ? $# : 3 ))
pages=("$@")
(( ${#pages[@]} )) || pages=(actual settings recorder spectrum)

source "$root/bench/lib/display.sh"
with_display "$0" "$out" "$seconds" "$build" "${pages[@]}"
source "$root/bench/lib/processes.sh"

script_for() {  # page, connect (yes/no), picture
  {
    if [[ $2 == yes ]]; then
      echo 'key F6'
      echo 'until Form1.StatusBar1 panel:0 contains Connected. 30000'
      echo 'until FrmProgress visible = false 120000'
    fi
    echo "tab Form1.ts${1^}"
    if [[ $1 == recorder && $2 == yes ]]; then
      for g in DF_Inp ExtDF_Inp Rel ExtRel PLC_Inp Cntr Tmr LF_ Latch Other AF TF RTD; do
        echo "click Form1.cb_Rec${g}Vis"
      done
    fi
    echo "wait $((seconds * 1000))"
    echo "snapshot Form1 $3"
    echo 'quit'
  } >"$scratch/script.txt"
}

for page in "${pages[@]}"; do
  "$build/bench/idle_reference/bench_live_trace" "$page" $((seconds + 8)) >"$scratch/trace.txt"
  script_for "$page" yes "$out/program-$page.png"
  start_sim --whole
  start_front
  wait "$front_pid" || echo "program on $page: $(tail -3 "$scratch/front.err")" >&2
  front_pid=''
  stop_all
  script_for "$page" no "$out/reference-$page.png"
  env VUMA_DRIVE_C="$scratch" VUMA_E2E_SCRIPT="$scratch/script.txt" \
    "$build/bench_idle_reference" "$scratch/trace.txt" >"$scratch/front.out" 2>"$scratch/front.err" ||
    echo "yardstick on $page: $(tail -3 "$scratch/front.err")" >&2
  echo "$page: $out/program-$page.png $out/reference-$page.png"
done
