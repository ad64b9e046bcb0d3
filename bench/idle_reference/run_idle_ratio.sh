#!/usr/bin/env bash
# The connected program's idle cost against its yardstick and against the floor, page by page:
# the yardstick is the same windows showing the same values at the same moments with no link
# (bench_idle_reference replaying a trace that bench_live_trace recorded from the program
# connected to the test relay); the floor is the yardstick with the least link that keeps the
# program's cadence added (bench_idle_reference --link, on a relay-sim of its own).
#
#   bench/idle_reference/run_idle_ratio.sh [RUNS] [SECONDS] [BUILD_DIR] [PAGE...]
#       defaults: 5 rounds, a 20 s span, build, the pages actual settings recorder spectrum
#
# Per page, RUNS rounds, each with fresh processes: the program connects to a fresh relay-sim
# (--whole unless RELAY_MODE=bytes), selects the page (on the Recorder page it ticks every channel
# group, so all 120 traces are drawn), and idles; the yardstick and the floor select the page and
# replay. PAIRS=side (the default) runs them side by side: the yardstick and the floor start once
# the program has done its full read, and one span (after at least 2 s on the page) is measured
# for all of them at the same moments, so a change in the machine's load touches every one alike.
# PAIRS=interleaved runs them one after the other, each over its own span. Over the span it takes
# the CPU time of all threads (sum_exec_runtime of /proc/<pid>/task/*/schedstat, in ns, so no
# clock-tick steps) and the wake-ups (voluntary context switches), every process's threads read in
# one pass. Prints min / median / max of each, as % of one core and per second, and the ratios:
# of the medians, and min / median / max of the rounds. VUMA_FRONTEND / VUMA_RELAY_SIM point it at
# other builds of the program; the yardstick, the floor and the trace come from BUILD_DIR. With
# VUMA_FRONTEND_BEFORE set to another build of the program, each round runs that one too, so a
# change is measured against the same yardstick and floor runs; with VUMA_REFERENCE_BEFORE set to
# another build of the yardstick, each round runs that one too, on the same trace. With
# SNAPSHOT_DIR set, each process takes a picture of the main window just after its span
# (SNAPSHOT_DIR/SLOT-PAGE.png, the last round's kept), to check by eye that the reference and the
# floor draw what the program draws.
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
runs=${1:-5}
seconds=${2:-20}
build=$(cd "${3:-$root/build}" && pwd)
shift $(( $# < 3 ? $# : 3 ))
pages=("$@")
(( ${#pages[@]} )) || pages=(actual settings recorder spectrum)

source "$root/bench/lib/display.sh"
with_display "$0" "$runs" "$seconds" "$build" "${pages[@]}"

source "$root/bench/lib/processes.sh"
tracer=$build/bench/idle_reference/bench_live_trace
reference=$build/bench_idle_reference
for f in "$tracer" "$reference"; do
  [[ -x $f ]] || { echo "missing $f: build with -DVUMA_WITH_QT=ON" >&2; exit 1; }
done
mode=${RELAY_MODE:-whole}
pairs=${PAIRS:-side}

# The processes of a round, by slot: program, before, yardstick, ybefore, floor, plain, plainlink.
slots=(program yardstick floor)
# The plain reference: the page's kinds of widget in plain Qt, at the program's rates.
plain=$build/bench/plain_reference/bench_plain_reference
# With the plain link beside it: the program's exchanges with a relay-sim of its own, written and
# read with plain system calls on a plain Qt timer.
[[ -x $plain ]] && slots+=(plain plainlink)
[[ -n ${VUMA_FRONTEND_BEFORE:-} ]] && slots=(before "${slots[@]}")
[[ -n ${VUMA_REFERENCE_BEFORE:-} ]] && slots+=(ybefore)
declare -A pid_of=() sim_of=()

stop_slots() {
  local s
  for s in "${!pid_of[@]}"; do kill "${pid_of[$s]}" 2>/dev/null || true; done
  for s in "${!sim_of[@]}"; do kill "${sim_of[$s]}" 2>/dev/null || true; done
  for s in "${!pid_of[@]}"; do wait "${pid_of[$s]}" 2>/dev/null || true; done
  for s in "${!sim_of[@]}"; do wait "${sim_of[$s]}" 2>/dev/null || true; done
  pid_of=() sim_of=()
}
trap 'stop_slots; stop_all; rm -rf "$scratch"' EXIT

# Script of a slot: connect (the programs), the page, 2 s, the "wait 1" that marks the span's
# start, then waiting well past the span's end (the script ends the processes).
script_for() {
  local slot=$1 page=$2
  {
    if [[ $slot == program || $slot == before ]]; then
      echo 'key F6'
      echo 'until Form1.StatusBar1 panel:0 contains Connected. 30000'
      echo 'until FrmProgress visible = false 120000'
    fi
    echo "tab Form1.ts${page^}"
    # The yardstick's trace holds the ticked boxes and the traces they show.
    if [[ $page == recorder && ($slot == program || $slot == before) ]]; then
      for g in DF_Inp ExtDF_Inp Rel ExtRel PLC_Inp Cntr Tmr LF_ Latch Other AF TF RTD; do
        echo "click Form1.cb_Rec${g}Vis"
      done
    fi
    echo 'wait 2000'
    echo 'wait 1'
    if [[ -n ${SNAPSHOT_DIR:-} ]]; then
      echo "wait $((seconds * 1000 + 500))"
      echo "snapshot Form1 $SNAPSHOT_DIR/$slot-$page.png"
    fi
    echo "wait $((seconds * 1000 + 60000))"
    echo 'quit'
  } >"$scratch/script-$slot.txt"
}

# A relay-sim of the slot's own; sets `pty` to the pty it serves.
slot_sim() {
  local slot=$1 args=()
  pty=''
  [[ $mode == whole ]] && args=(--whole)
  rm -f "$scratch/sim-$slot.out" && mkfifo "$scratch/sim-$slot.out"
  "$sim" "${args[@]}" >"$scratch/sim-$slot.out" 2>"$scratch/sim-$slot.err" &
  sim_of[$slot]=$!
  read -r pty <"$scratch/sim-$slot.out" || true
  [[ -n $pty ]] || { echo "relay-sim gave no pty" >&2; exit 1; }
}

start_slot() {
  local slot=$1 page=$2
  script_for "$slot" "$page"
  local run=(env VUMA_DRIVE_C="$scratch" VUMA_E2E_SCRIPT="$scratch/script-$slot.txt")
  case $slot in
    program | before)
      [[ $slot == before ]] && local bin=$VUMA_FRONTEND_BEFORE || local bin=$front
      slot_sim "$slot"
      "${run[@]}" VUMA_SERIAL_PORTS="$pty" "$bin" >/dev/null 2>"$scratch/err-$slot" &
      ;;
    yardstick) "${run[@]}" "$reference" "$scratch/trace-$page.txt" >/dev/null 2>"$scratch/err-$slot" & ;;
    ybefore) "${run[@]}" "$VUMA_REFERENCE_BEFORE" "$scratch/trace-$page.txt" >/dev/null 2>"$scratch/err-$slot" & ;;
    plain) "$plain" "$page" >/dev/null 2>"$scratch/err-$slot" & ;;
    plainlink)
      slot_sim "$slot"
      "$plain" "$page" --link "$pty" "$scratch/trace-$page.txt" >/dev/null 2>"$scratch/err-$slot" &
      ;;
    floor)
      slot_sim "$slot"
      "${run[@]}" "$reference" "$scratch/trace-$page.txt" --link "$pty" >/dev/null 2>"$scratch/err-$slot" &
      ;;
  esac
  pid_of[$slot]=$!
}

# Waits until the slot's script reaches its line that begins with $2; false when it ended first,
# or when the line has not come after AWAIT_S seconds (default 300): a program that does not run
# its script idles for ever.
await_line() {
  local slot=$1 mark start=$SECONDS
  if [[ $slot == plain || $slot == plainlink ]]; then
    # It runs no script: it says when its page has been on show two seconds.
    mark='^PLAIN ON PAGE'
  else
    mark="^E2E $(grep -n "^$2" "$scratch/script-$slot.txt" | head -1 | cut -d: -f1): "
  fi
  until grep -q "$mark" "$scratch/err-$slot" 2>/dev/null; do
    kill -0 "${pid_of[$slot]}" 2>/dev/null || { echo "$slot ended: $(tail -3 "$scratch/err-$slot")" >&2; return 1; }
    if ((SECONDS - start > ${AWAIT_S:-300})); then
      echo "$slot did not reach \"$2\" of its script in ${AWAIT_S:-300} s: $(tail -3 "$scratch/err-$slot")" >&2
      return 1
    fi
    sleep 0.01
  done
}

# CPU nanoseconds and wake-ups of every thread of the given processes, all read in one pass:
# "pid tid ns switches" lines.
counters() {
  local files=() p
  for p in "$@"; do files+=("/proc/$p/task/"*/schedstat "/proc/$p/task/"*/status); done
  awk 'FNR == 1 { split(FILENAME, part, "/"); key = part[3] " " part[5] }
    FILENAME ~ /schedstat$/ { ns[key] = $1; next }
    /^voluntary_ctxt_switches:/ { sw[key] = $2 }
    END { for (k in ns) if (k in sw) print k, ns[k], sw[k] }' "${files[@]}" 2>/dev/null || true
}
# "cpu% wakeups/s" of process $4 between two counter snapshots over span_ns ($3), threads alive
# at both.
rates() {
  awk -v span="$3" -v pid="$4" '$1 != pid { next }
    NR == FNR { a[$2] = $3; w[$2] = $4; next }
    ($2 in a) { c += $3 - a[$2]; s += $4 - w[$2] }
    END { printf "%.3f %.1f\n", 100 * c / span, s / (span / 1e9) }' \
    <(printf '%s\n' "$1") <(printf '%s\n' "$2")
}

# Measures the given slots over one span together; sets result[slot] to "cpu% wakeups/s", or
# "failed".
declare -A result=()
span() {
  local s pids=() a b a_ns b_ns
  for s in "$@"; do await_line "$s" 'wait 1$' || { for s in "$@"; do result[$s]=failed; done; return; }; done
  for s in "$@"; do pids+=("${pid_of[$s]}"); done
  a_ns=$(now_ns) a=$(counters "${pids[@]}")
  sleep "$seconds"
  b_ns=$(now_ns) b=$(counters "${pids[@]}")
  for s in "$@"; do result[$s]=$(rates "$a" "$b" "$((b_ns - a_ns))" "${pid_of[$s]}"); done
}

round() {
  local page=$1 s
  result=()
  if [[ $pairs == side ]]; then
    for s in "${slots[@]}"; do [[ $s == program || $s == before ]] && start_slot "$s" "$page"; done
    # The replays start once the programs have done their full read, so all spans overlap.
    local ok=yes
    for s in "${slots[@]}"; do
      [[ $s == program || $s == before ]] && { await_line "$s" tab || ok=no; }
    done
    for s in "${slots[@]}"; do [[ $s == program || $s == before ]] || start_slot "$s" "$page"; done
    if [[ $ok == yes ]]; then span "${slots[@]}"; else for s in "${slots[@]}"; do result[$s]=failed; done; fi
    stop_slots
  else
    for s in "${slots[@]}"; do
      start_slot "$s" "$page"
      span "$s"
      stop_slots
    done
  fi
}

stats() {
  sort -g | awk '{ v[NR] = $1 } END {
    if (NR == 0) { print "no runs"; exit }
    printf "%.3g / %.3g / %.3g", v[1], (NR % 2 ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2), v[NR] }'
}
median() { sort -g | awk '{ v[NR] = $1 } END { printf "%s", (NR % 2 ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2) }'; }

printf "program: %s (relay-sim answers %s)\nyardstick and floor: %s\n" "$front" "$mode" "$reference"
printf "span %s s, %s rounds a page, run %s; load average at start: %s\n" "$seconds" "$runs" \
  "$([[ $pairs == side ]] && echo 'side by side' || echo interleaved)" "$(cut -d' ' -f1-3 /proc/loadavg)"
# Pages with no figures: the script ends with a failure when there are any.
missed=0
for page in "${pages[@]}"; do
  if ! "$tracer" "$page" $((seconds + 30)) >"$scratch/trace-$page.txt" 2>"$scratch/trace.err"; then
    printf "%-9s no trace: %s\n" "$page" "$(cat "$scratch/trace.err")"
    missed=$((missed + 1))
    continue
  fi
  declare -A cpu=() wk=()
  complete=0
  for ((r = 0; r < runs; ++r)); do
    round "$page"
    bad=no
    for s in "${slots[@]}"; do [[ ${result[$s]} == failed ]] && bad=yes; done
    [[ $bad == yes ]] && continue
    complete=$((complete + 1))
    for s in "${slots[@]}"; do
      read -r c w <<<"${result[$s]}"
      cpu[$s]+="$c " wk[$s]+="$w "
    done
  done
  (( complete )) || { printf "%-9s no complete round\n" "$page"; missed=$((missed + 1)); continue; }
  for s in "${slots[@]}"; do
    printf "%-9s %-9s CPU %% %-22s wake-ups/s %s\n" "$page" "$s" \
      "$(printf '%s\n' ${cpu[$s]} | stats)" "$(printf '%s\n' ${wk[$s]} | stats)"
  done
  # The ratio of two slots: of the medians, then min / median / max of the rounds.
  ratio() {
    local -a a=(${cpu[$1]}) b=(${cpu[$2]}) q=()
    local k
    for k in "${!a[@]}"; do q+=("$(awk -v x="${a[$k]}" -v y="${b[$k]}" 'BEGIN { printf "%.3f", x / y }')"); done
    printf "%-9s %-21s ratio of medians %.2f; of the rounds %s   [%s]\n" "" "$1 / $2" \
      "$(awk -v x="$(printf '%s\n' "${a[@]}" | median)" -v y="$(printf '%s\n' "${b[@]}" | median)" 'BEGIN { print x / y }')" \
      "$(printf '%s\n' "${q[@]}" | stats)" "${q[*]}"
  }
  ratio program yardstick
  ratio program floor
  ratio floor yardstick
  [[ -n ${cpu[plain]:-} ]] && ratio program plain
  [[ -n ${cpu[plainlink]:-} ]] && ratio program plainlink
  [[ -n ${cpu[plainlink]:-} ]] && ratio plainlink plain
  if [[ -n ${VUMA_FRONTEND_BEFORE:-} ]]; then
    ratio before yardstick
    ratio before floor
    [[ -n ${cpu[plain]:-} ]] && ratio before plain
    [[ -n ${cpu[plainlink]:-} ]] && ratio before plainlink
  fi
  [[ -n ${VUMA_REFERENCE_BEFORE:-} ]] && ratio program ybefore
  unset cpu wk
done
printf "load average at end: %s\n" "$(cut -d' ' -f1-3 /proc/loadavg)"
(( missed == 0 )) || { echo "$missed of ${#pages[@]} pages without figures" >&2; exit 1; }
