#!/usr/bin/env bash
# Every benchmark run once, short: each script a few seconds a page or case, each program with a
# small count, on Qt's offscreen platform. No figure is judged; a benchmark fails here when it
# ends with a failure, runs past its time, or prints no line of its figures (a program under it
# that does not run its script, a script that lost a step). The suite runs it (the bench_smoke
# test), so a change that stops a benchmark from running is seen.
#
#   bench/smoke.sh BUILD_DIR [NAME...]      (the names below; default every one)
set -uo pipefail

here=$(cd "$(dirname "$0")" && pwd)
build=$(cd "${1:?build folder}" && pwd)
shift
export QT_QPA_PLATFORM=offscreen
# A program that does not run its script is given up on after this long.
export AWAIT_S=${AWAIT_S:-120}
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
export TMPDIR=$scratch

# Each benchmark as the smoke runs it.
idle_ratio() {
  "$here/idle_reference/run_idle_ratio.sh" 1 2 "$build" actual settings recorder spectrum statistics
}
idle_cpu() {
  "$here/idle_cpu/run_idle_cpu.sh" 1 2 "$build" offline actual-whole actual-bytes stall stall-settings
}
connected_cpu() { "$here/connected_cpu/run_connected_cpu.sh" 2 "$build"; }
file_stall() { "$here/file_stall/run_file_stall.sh" 1 0 "$build"; }
file_stall_pair() { FILE_COUNTS=0 "$here/file_stall/run_file_stall_pair.sh" 1 "$build/vuma-frontend" "$build"; }
startup() { "$here/startup/run_startup.sh" "$build" 1; }
exit_time() { "$here/startup/run_exit.sh" 1 "$build/vuma-frontend"; }
memory_soak() {
  PAGE_S=1 SAMPLE_S=2 MALLOC_MIN=0 RING_MIN=0 SAMPLES="$TMPDIR/soak.tsv" \
    "$here/memory_soak/run_memory_soak.sh" 0.2 "$build"
}
memory_headless() { "$build/bench/memory_soak/bench_memory_headless" 1 20; }
connect_read() { "$build/bench/connect_read/bench_connect_read"; }
framer() { "$build/bench/framer/bench_framer"; }
link_floor() { "$build/bench/link_floor/bench_link_floor" 20; }
export here build
export -f idle_ratio idle_cpu connected_cpu file_stall file_stall_pair startup exit_time memory_soak \
  memory_headless connect_read framer link_floor

# name | seconds it may take | a line of its figures. A row a benchmark.
runs=(
  "idle_ratio|900|ratio of medians"
  "idle_cpu|600|median"
  "connected_cpu|300|Recorder span:"
  "file_stall|400|cpu   min"
  "file_stall_pair|600|files build command"
  "startup|300|ratio:"
  "exit_time|300|quit to exit"
  "memory_soak|400|peak resident"
  "memory_headless|300|requests"
  "connect_read|300|ratio"
  "framer|300|ms/MiB"
  "link_floor|300|median"
)

failed=()
for row in "${runs[@]}"; do
  IFS='|' read -r name cap figure <<<"$row"
  if (($#)) && ! printf '%s\n' "$@" | grep -qx "$name"; then continue; fi
  echo "=== $name: $(declare -f "$name" | sed -n '3,$p' | sed '$d' | tr -s ' ')"
  start=$SECONDS
  # timeout ends the benchmark and every process it started (its process group) at its cap.
  timeout --kill-after=10 "$cap" bash -c "$name" >"$scratch/out" 2>"$scratch/err"
  rc=$?
  cat "$scratch/out"
  if ((rc != 0)) || ! grep -q -- "$figure" "$scratch/out"; then
    ((rc == 124)) && echo "--- $name ran past its $cap s"
    echo "--- $name failed (exit $rc); its errors:"
    tail -30 "$scratch/err"
    failed+=("$name")
  else
    echo "--- $name ran in $((SECONDS - start)) s"
  fi
done
if ((${#failed[@]})); then
  echo "benchmarks that did not run to their figures: ${failed[*]}"
  exit 1
fi
echo "every benchmark ran to its figures"
