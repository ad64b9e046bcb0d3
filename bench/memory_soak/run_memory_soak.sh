#!/usr/bin/env bash
# The program's memory over a long connected run with page changes: does it stop growing once the
# recorder's ring is full?
#
#   bench/memory_soak/run_memory_soak.sh [MINUTES] [BUILD_DIR]      (defaults: 65, build)
#
# Starts relay-sim (answers byte by byte at 19200 baud unless RELAY_MODE=whole), then the program
# on its pty with an end-to-end script: F6, until connected and the full read is done, every
# channel group of the Recorder ticked (all 120 traces drawn while it is on show), then round
# after round through the pages a user visits, PAGE_S seconds on each (default 30), until MINUTES
# have passed since connecting, quit. Every SAMPLE_S seconds (default 10) it reads from /proc:
# VmRSS, its anonymous and file-backed parts, the resident size of the main heap ([heap], the
# brk heap of malloc's main arena) and of the unnamed anonymous mappings (the other malloc arenas,
# large allocations, Qt's pixmaps), and the page on show; every MALLOC_MIN minutes (default 5, 0:
# never) also what malloc has handed out and not had back and what it holds from the system
# (mallinfo2's uordblks + hblkhd and arena + hblkhd, asked of the program's C library through gdb,
# which stops the program for about a second), which tells the program's holdings from free blocks
# malloc keeps. The link rides out the stop; the script checks after every page that the status
# bar still says "Connected.". The samples go to SAMPLES (default
# $TMPDIR/memory_soak.<time>.tsv); the summary gives the figures every five minutes from
# connecting and the growth after the ring is full (25 minutes: 3000 points a channel at two a
# second by the program's timer, which a loaded machine's late ticks put off by a minute or
# so) as the least-squares slope over the samples from RING_MIN (default 30) minutes on.
# Without a display it runs itself under xvfb-run.
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
minutes=${1:-65}
build=$(cd "${2:-$root/build}" && pwd)
page_s=${PAGE_S:-30}
sample_s=${SAMPLE_S:-10}
malloc_min=${MALLOC_MIN:-5}
ring_min=${RING_MIN:-30}
samples=${SAMPLES:-${TMPDIR:-/tmp}/memory_soak.$(date +%Y%m%d-%H%M%S).tsv}

source "$root/bench/lib/display.sh"
with_display "$0" "$minutes" "$build"

source "$root/bench/lib/processes.sh"
source "$root/bench/lib/steps.sh"

# The pages whose tabs show without site mode, in tab order.
pages=(Actual Settings Logic Starters Faults Statistics Recorder Test Events Calculator Spectrum)
{
  connect_steps
  recorder_all_groups_steps
  echo 'wait 1'  # the rounds start
  # MINUTES may be a fraction (a short look: 0.2).
  span_s=$(awk -v m="$minutes" 'BEGIN { printf "%d", m * 60 + 0.5 }')
  rounds=$(((span_s + page_s * ${#pages[@]} - 1) / (page_s * ${#pages[@]})))
  for ((r = 0; r < rounds; ++r)); do
    for p in "${pages[@]}"; do
      echo "tab Form1.ts$p"
      echo "expect Form1.ts$p active = true"
      echo "wait $((page_s * 1000))"
      echo 'expect Form1.StatusBar1 panel:0 contains Connected.'
    done
  done
  echo 'quit'
} >"$scratch/script.txt"
rounds_line=$(grep -n '^wait 1$' "$scratch/script.txt" | cut -d: -f1)

relay_args=()
[[ ${RELAY_MODE:-bytes} == whole ]] && relay_args=(--whole)
start_sim "${relay_args[@]}"
start_front
# The recorder is armed on the first page refresh after connecting; its time counts from here.
await "^E2E 3:" || { echo "the program did not connect:" >&2; cat "$scratch/front.err" >&2; exit 1; }
connected_ns=$(now_ns)
await "^E2E $rounds_line:" || { echo "the program did not reach the rounds:" >&2; cat "$scratch/front.err" >&2; exit 1; }

# Resident kB of the main heap and of the unnamed anonymous mappings.
heap_and_anon() {
  awk '/^[0-9a-f]+-[0-9a-f]+ / { name = $6 } /^Rss:/ { if (name == "[heap]") h += $2; else if (name == "") a += $2 }
       END { print h + 0, a + 0 }' "/proc/$1/smaps" 2>/dev/null || true
}
# Bytes malloc has handed out and not had back, and bytes it holds from the system (all arenas and
# mmapped blocks), asked of the C library in the running program.
malloc_held() {
  gdb -q -batch -p "$1" -iex 'set auto-solib-add off' -ex 'sharedlibrary libc' \
    -ex 'printf "MALLINFO %lu %lu\n", mallinfo2().uordblks + mallinfo2().hblkhd, mallinfo2().arena + mallinfo2().hblkhd' \
    2>/dev/null | awk '$1 == "MALLINFO" { print $2, $3 }'
}
# Nothing once the program has ended (between a sample's first look and its last): that sample is
# left out.
status_kb() { awk -v k="$2:" '$1 == k { print $2 }' "/proc/$1/status" 2>/dev/null || true; }

hwm=0
printf 'seconds\tVmRSS\tRssAnon\tRssFile\theap\tanon_maps\tmalloc_held\tmalloc_system\tpage\n' >"$samples"
echo "samples: $samples" >&2
next_malloc=0
while kill -0 "$front_pid" 2>/dev/null && ! grep -q '^E2E \(OK\|FAIL\)' "$scratch/front.err"; do
  t=$((($(now_ns) - connected_ns) / 1000000000))
  held='-' system='-'
  if ((malloc_min > 0 && t >= next_malloc)); then
    read -r held system <<<"$(malloc_held "$front_pid")"
    held=$((${held:-0} / 1024)) system=$((${system:-0} / 1024))
    next_malloc=$((next_malloc + malloc_min * 60))
  fi
  rss=$(status_kb "$front_pid" VmRSS) anon=$(status_kb "$front_pid" RssAnon) file=$(status_kb "$front_pid" RssFile)
  read -r heap maps <<<"$(heap_and_anon "$front_pid")"
  page=$(grep -o '^E2E [0-9]*: tab Form1\.ts[A-Za-z]*' "$scratch/front.err" | tail -1 | sed 's/.*\.ts//' || true)
  h=$(hwm_kb "$front_pid" 2>/dev/null || true)
  hwm=${h:-$hwm}
  [[ -n $rss && -n ${heap:-} ]] && printf '%d\t%s\t%s\t%s\t%s\t%s\t%s\t%s\t%s\n' "$t" "$rss" "$anon" "$file" "$heap" "$maps" "$held" "$system" "$page" >>"$samples"
  sleep "$sample_s"
done
wait "$front_pid" && rc=0 || rc=$?
front_pid=''
grep -q "^E2E OK" "$scratch/front.err" || { echo "script did not end well (exit $rc):" >&2; tail -20 "$scratch/front.err" >&2; exit 1; }

awk -F'\t' -v ring="$ring_min" -v hwm="$hwm" -v mode="${RELAY_MODE:-bytes}" -v page_s="$page_s" '
  NR == 1 { next }
  { t[++n] = $1; rss[n] = $2; anon[n] = $3; file[n] = $4; heap[n] = $5; maps[n] = $6; held[n] = $7; sys[n] = $8 }
  function mib(kb) { return kb / 1024 }
  function m(kb) { return kb == "-" ? "-" : sprintf("%.1f", mib(kb)) }
  function row(i) {
    printf "%6.1f  %8.1f  %8.1f  %8.1f  %8.1f  %8.1f  %8s  %8s\n", t[i] / 60, mib(rss[i]), mib(anon[i]),
      mib(file[i]), mib(heap[i]), mib(maps[i]), m(held[i]), m(sys[i])
  }
  END {
    if (n < 2) { print "too few samples"; exit 1 }
    printf "relay-sim answers: %s; %d s on each page; %d samples over %.1f min connected\n", mode, page_s, n, t[n] / 60
    printf "%6s  %8s  %8s  %8s  %8s  %8s  %8s  %8s   (MiB)\n", "min", "VmRSS", "anon", "file", "heap",
      "anonmaps", "m.held", "m.system"
    # Every five minutes, every malloc reading and the last sample.
    next_min = 0
    for (i = 1; i <= n; ++i) {
      if (t[i] < next_min * 60 && held[i] == "-" && i < n) continue
      row(i)
      while (next_min * 60 <= t[i]) next_min += 5
    }
    # After the ring is full: the range and the least-squares slope, in MiB an hour.
    for (i = 1; i <= n; ++i) {
      if (t[i] < ring * 60) continue
      if (!k++) lo = hi = rss[i]
      lo = rss[i] < lo ? rss[i] : lo; hi = rss[i] > hi ? rss[i] : hi
      sx += t[i]; sy += rss[i]; sxx += t[i] * t[i]; sxy += t[i] * rss[i]
      sh += heap[i] + maps[i]; sxh += t[i] * (heap[i] + maps[i])
      if (held[i] == "-") continue
      if (!j++) { hlo = hhi = held[i]; slo = shi = sys[i] }
      hlo = held[i] < hlo ? held[i] : hlo; hhi = held[i] > hhi ? held[i] : hhi
      slo = sys[i] < slo ? sys[i] : slo; shi = sys[i] > shi ? sys[i] : shi
    }
    if (k < 2) { print "the run ended before the ring was full"; exit }
    d = k * sxx - sx * sx
    printf "from %d min on (%d samples): VmRSS %.1f to %.1f MiB, slope %+.2f MiB an hour (heap and anonymous maps %+.2f)\n",
      ring, k, mib(lo), mib(hi), mib((k * sxy - sx * sy) / d) * 3600, mib((k * sxh - sx * sh) / d) * 3600
    if (j) printf "from %d min on (%d readings): malloc holds %.1f to %.1f MiB for the program, %.1f to %.1f MiB from the system\n",
      ring, j, mib(hlo), mib(hhi), mib(slo), mib(shi)
    printf "peak resident (VmHWM): %.1f MiB\n", mib(hwm)
  }' "$samples"
