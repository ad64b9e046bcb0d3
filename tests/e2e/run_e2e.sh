#!/usr/bin/env bash
# Runs the program with a script of user steps against relay-sim, then checks what the relay holds.
#   run_e2e.sh <vuma-frontend> <relay-sim> <script.e2e> <output folder>
#              <check: write|print[:N]|logic|records|script|comms|holds:...|relay-lines:<file of lines the relay must hold>
#                      |roundtrip:<relay revision>>
#              [relay-sim options...]
# By default the program runs on Qt's offscreen platform with a 1280 x 1024 screen, so that the
# main window has its full size; with E2E_WM=openbox it runs on Xvfb under that window manager,
# on a screen of E2E_SCREEN (e.g. 1366x768, a laptop's) when that is set; with E2E_WM=weston on
# Wayland, in a headless weston. Each is used once it answers a client, and started anew when it
# does not come up.
# The program never sees the machine's printer queues: it is offered the printers E2E_PRINTERS
# names ("name=file:...", each writing its printouts to its file as PDF), else none, so that its
# printouts become PDF files in drive C.
# The scripts measure pixels and geometry at one device pixel a pixel, so the scale a desktop sets
# (QT_SCALE_FACTOR, QT_SCREEN_SCALE_FACTORS, QT_FONT_DPI, ...) never reaches the program; a test
# that checks at a scale of its own names it in E2E_SCALE (e.g. 1.5).
# Every time cap of the run comes from the entry's one cap (wait_for.sh): the program's, the waits
# for the relay, the X server and the window manager, and the script's own steps; VUMA_E2E_SLOW,
# which raises the entry's cap on a slow machine or a sanitizer build, raises them all.
# Any folder will do for the program, the script and the output, blanks and all; what must stay
# short (the platform's configuration) goes to a temporary folder of its own, removed at the end.
set -euo pipefail
program=$1 relay=$2 script=$3 out=$4 check=$5
shift 5
# shellcheck source=SCRIPTDIR/wait_for.sh
. "$(dirname "${BASH_SOURCE[0]}")/wait_for.sh"
# The script language takes a path with blanks in double quotes: one holding a quote cannot be said.
case "$out$script" in *'"'*) echo "a double quote in '$out' or '$script' cannot be passed to the script"; exit 2;; esac
rm -rf -- "$out"; mkdir -p -- "$out/drive_c"
# Qt reads the platform's arguments as Latin-1 and splits them at ':' and ',': the temporary
# folder is $TMPDIR only where its name is plain.
tmp_root=${TMPDIR:-/tmp}
case "$tmp_root" in *[!A-Za-z0-9/._-]*) tmp_root=/tmp;; esac
work=$(mktemp -d "$tmp_root/vuma-e2e.XXXXXX")

pids=()
cleanup() {
  for p in "${pids[@]}"; do kill "$p" 2>/dev/null || true; done
  rm -rf -- "$work"
}
trap cleanup EXIT
# Stopped from outside (a test's time cap): the cleanup runs all the same.
trap 'exit 143' TERM INT HUP

"$relay" --dump "$out/relay-records.txt" "$@" > "$out/relay.path" 2> "$out/relay.log" &
relay_pid=$!
pids+=("$relay_pid")
wait_for test -s "$out/relay.path" || true
pty=$(head -n1 "$out/relay.path")
[ -n "$pty" ] || { echo "relay-sim gave no terminal"; exit 1; }

# The script's snapshots land in the output folder; @SRC@ is the script's own folder. Both are
# put in literally, whatever they hold (sed's replacement would take '&', '#' and a backslash as its own).
# @ENOENT@ is the system's text for a missing file as the program shows it: the C library's text
# in the user's language, or its English text where that language has letters the program's code
# page lacks (Russian, Czech).
src=$(cd "$(dirname "$script")" && pwd)
sed_text() { printf '%s' "$1" | sed -e 's/[\\&#]/\\&/g'; }
enoent=$(perl -MPOSIX -MEncode -e 'use locale; setlocale(LC_ALL, ""); $! = ENOENT; my $t = "$!";
                          if (!eval { encode("cp1252", $t, Encode::FB_CROAK | Encode::LEAVE_SRC); 1 }) {
                            setlocale(LC_ALL, "C"); $! = ENOENT; $t = "$!";
                          }
                          binmode STDOUT, ":encoding(UTF-8)" if utf8::is_utf8($t); print $t')
# A line "include NAME" stands for the lines of NAME, a part of the script's folder that several
# scripts share.
with_parts() {
  local line
  while IFS= read -r line || [ -n "$line" ]; do
    if [[ "$line" =~ ^include\ (.+)$ ]]; then cat -- "$src/${BASH_REMATCH[1]}" || exit 1
    else printf '%s\n' "$line"; fi
  done < "$1"
}
with_parts "$script" |
  sed -e "s#@OUT@#$(sed_text "$out")#g" -e "s#@SRC@#$(sed_text "$src")#g" -e "s#@ENOENT@#$(sed_text "$enoent")#g" \
  > "$out/script.e2e"
# A display server or window manager that does not come up (a machine too busy for it to start in
# time, a display number taken meanwhile) is no failure of the program: it is stopped and started
# anew, a few times, and if it never comes up the test says so.
starts=3
display_failed() {  # WHAT LOG
  echo "$1 did not come up in $starts tries: the test could not run (no failure of the program):"
  cat "$2"
  exit 1
}
stop_pid() { kill "$1" 2>/dev/null || true; wait "$1" 2>/dev/null || true; }
# Starts COMMAND in the background, its output to LOG, and waits a try's time (wait_try) for UP to
# succeed (no longer than it runs): then its process is $started; else it says so, shows LOG, stops
# it and fails.
up_or_ended() { "$1" || ! kill -0 "$started" 2>/dev/null; }
start_up() {  # NAME LOG UP COMMAND...
  local name=$1 log=$2 up=$3
  shift 3
  "$@" > "$log" 2>&1 &
  started=$!
  pids+=("$started")
  wait_try up_or_ended "$up" || true
  if kill -0 "$started" 2>/dev/null && "$up"; then return 0; fi
  echo "$name did not come up:"; cat "$log"
  stop_pid "$started"
  return 1
}
if [ "${E2E_WM:-}" = openbox ]; then
  # A real X server and window manager: what the window manager does to the windows is tested.
  # The server is used once it has named its display and answers a client, the window manager
  # once it names itself on the root window (it has then taken the screen).
  xvfb() { exec Xvfb -displayfd 3 -screen 0 "${E2E_SCREEN:-1280x1024}x24" -nolisten tcp 3> "$out/display"; }
  x_up() { DISPLAY=$1 xdpyinfo >/dev/null 2>&1; }
  xvfb_up() { test -s "$out/display" && x_up ":$(head -n1 "$out/display")"; }
  wm_named() { xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; }
  up=
  for try in $(seq "$starts"); do
    : > "$out/display"  # no display number of an earlier try
    start_up "Xvfb (try $try)" "$out/xvfb.log" xvfb_up xvfb || continue
    xvfb_pid=$started
    DISPLAY=":$(head -n1 "$out/display")"
    export DISPLAY
    for _ in $(seq "$starts"); do
      if start_up openbox "$out/openbox.log" wm_named openbox --sm-disable; then up=1; break; fi
      x_up "$DISPLAY" || break  # the server itself is gone: start both anew
    done
    [ -z "$up" ] || break
    stop_pid "$xvfb_pid"
  done
  [ -n "$up" ] || display_failed "Xvfb and openbox" "$out/openbox.log"
  platform=xcb
elif [ "${E2E_WM:-}" = weston ]; then
  # Wayland: a headless weston with its desktop shell (and its panel) on a screen of E2E_SCREEN.
  # A machine without weston skips the test. It is used once a client connects to its socket.
  command -v weston > /dev/null || { echo "weston is not installed: skipped"; exit 77; }
  export XDG_RUNTIME_DIR="$work/xdg"  # a socket's path must be short
  mkdir -m 700 -p "$XDG_RUNTIME_DIR"
  size=${E2E_SCREEN:-1280x1024}
  export WAYLAND_DISPLAY=wayland-e2e
  # weston-info (weston's own client, where it ships one) connects; else its socket must be there.
  weston_up() {
    [ -S "$XDG_RUNTIME_DIR/$WAYLAND_DISPLAY" ] &&
      { ! command -v weston-info > /dev/null || weston-info > /dev/null 2>&1; }
  }
  up=
  for try in $(seq "$starts"); do
    rm -f "$XDG_RUNTIME_DIR/$WAYLAND_DISPLAY" "$XDG_RUNTIME_DIR/$WAYLAND_DISPLAY.lock"
    if start_up "weston (try $try)" "$out/weston.log" weston_up weston --backend=headless-backend.so \
         --width="${size%x*}" --height="${size#*x}" --socket="$WAYLAND_DISPLAY"; then up=1; break; fi
  done
  [ -n "$up" ] || display_failed weston "$out/weston.log"
  platform=wayland
elif [ -n "${QT_QPA_PLATFORM:-}" ] && [ "$QT_QPA_PLATFORM" != offscreen ]; then
  platform=$QT_QPA_PLATFORM
else
  printf '{"screens": [{"name": "E2E", "x": 0, "y": 0, "width": 1280, "height": 1024, "logicalDpi": 96, "logicalBpi": 96, "dpr": 1}]}\n' > "$work/screen.json"
  platform="offscreen:configfile=$work/screen.json"
fi
unset QT_SCALE_FACTOR QT_SCREEN_SCALE_FACTORS QT_FONT_DPI QT_AUTO_SCREEN_SCALE_FACTOR \
      QT_ENABLE_HIGHDPI_SCALING QT_SCALE_FACTOR_ROUNDING_POLICY QT_USE_PHYSICAL_DPI
if [ -n "${E2E_SCALE:-}" ]; then
  export QT_SCALE_FACTOR=$E2E_SCALE QT_SCALE_FACTOR_ROUNDING_POLICY=PassThrough
fi

# What is left of the entry's time goes to the program but for a twentieth of the cap, which the
# checks after it keep; the script runner is given a deadline a twentieth earlier still, so that a
# script that runs out of time fails with its step, its pictures and the cap, before the program
# is stopped from outside (which only a program that no longer answers meets).
share=$((cap / 20))
((share >= 2)) || share=2
program_end=$((VUMA_E2E_DEADLINE - share))
program_seconds=$((program_end - EPOCHSECONDS))
((program_seconds > share)) || {
  echo "no time is left for the program (the display took it): $VUMA_E2E_RAISE"; exit 1; }
status=0
# E2E_FILE_LIMIT_KB stands for a disk that fills: the program's writes past that size fail (the
# signal the limit would raise is ignored, so the write itself reports the failure).
(
  if [ -n "${E2E_FILE_LIMIT_KB:-}" ]; then
    ulimit -f "$E2E_FILE_LIMIT_KB"
    trap '' XFSZ
  fi
  QT_QPA_PLATFORM=$platform VUMA_SERIAL_PORTS="$pty" VUMA_DRIVE_C="$out/drive_c" \
    VUMA_PRINTERS="${E2E_PRINTERS:-}" VUMA_E2E_DEADLINE=$((program_end - share)) \
    VUMA_SNAPSHOT_DIR="$out" VUMA_E2E_SCRIPT="$out/script.e2e" exec timeout "$program_seconds" "$program"
) 2> "$out/program.log" || status=$?
kill $relay_pid; wait $relay_pid 2>/dev/null || true
cleanup
trap - EXIT
# (A program that ended before its first step logged none: its end is still said below.)
{ grep -E "^(E2E|BOX)" "$out/program.log" || true; } | tail -n 40
if [ $status -eq 124 ]; then
  echo "the program was still running when its $program_seconds s of the entry's time ran out, and was stopped: $VUMA_E2E_RAISE"
  exit 1
fi
[ $status -eq 0 ] || { echo "program exited with $status"; exit 1; }
grep -q "E2E OK" "$out/program.log" || { echo "script did not finish"; exit 1; }

if [ "$check" = script ]; then
  echo "e2e passed"  # the script's own steps were the checks
  exit 0
fi

if [[ "$check" == relay-lines:* ]]; then
  # Lines the relay must hold when it stops; the clock lines are today's date (the script set
  # the relay's clock from the PC's).
  sed -e "s#@YEAR@#$((10#$(date +%y)))#" -e "s#@MONTH@#$((10#$(date +%m)))#" -e "s#@DAY@#$((10#$(date +%d)))#" \
    "${check#relay-lines:}" > "$out/expected-relay-lines.txt"
  while IFS= read -r want; do
    grep -qx "$want" "$out/relay-records.txt" || { echo "relay does not hold: $want"; exit 1; }
  done < "$out/expected-relay-lines.txt"
  echo "e2e passed"
  exit 0
fi

# A script that names what the relay must hold afterwards: "holds:<grid> <row> <value>", several
# joined by ";".
if [[ "$check" == holds:* ]]; then
  IFS=';' read -ra held <<< "${check#holds:}"
  for line in "${held[@]}"; do
    grep -qxF "$line" "$out/relay-records.txt" || {
      echo "relay does not hold '$line':"; grep "^${line% *} " "$out/relay-records.txt" || true; exit 1; }
  done
  echo "e2e passed"
  exit 0
fi

if [ "$check" = logic ]; then
  # The logic write reached the relay: timer A's 75 s (in 50 ms units) and counter B's reset input
  # 57; the other rows as the relay held them.
  for want in "StringGridRelLogRx 25 01500" "StringGridRelLogRx 46 057" "StringGridRelLogRx 27 007"; do
    grep -qx "$want" "$out/relay-records.txt" || {
      echo "relay does not hold '$want':"; grep "^StringGridRelLogRx " "$out/relay-records.txt"; exit 1; }
  done
  # The saved file holds the page's values.
  file="$out/drive_c/logic.set"
  [ -f "$file" ] || { echo "no settings file saved"; exit 1; }
  grep -q "|Timer A |.*| 0075 " "$file" || { echo "saved file lacks timer A's 75 s"; grep "|Timer" "$file"; exit 1; }
  grep -q "|Counter B |.*|Counter_B " "$file" || { echo "saved file lacks counter B's reset input"; exit 1; }
  echo "e2e passed"
  exit 0
fi

if [ "${check%%:*}" = print ]; then
  # The printouts (print:N for N of them, else one) went to PDFs in drive C: the text of each shows
  # the report's lines and the footers, and no temporary file is left beside them.
  want=1
  [ "$check" = print ] || want=${check#print:}
  mapfile -t pdfs < <(find "$out/drive_c" -name '*.pdf')
  [ "${#pdfs[@]}" -eq "$want" ] || { echo "${#pdfs[@]} PDFs printed, not $want"; exit 1; }
  if find "$out/drive_c" -name '*.tmp*' | grep .; then echo "temporary files left"; exit 1; fi
  for pdf in "${pdfs[@]}"; do
    pdftotext -layout -fixed 6 "$pdf" "$out/printout.txt"
    for text in "VUMA Settings" "File Rev : 02A" "Settings" "Logic Tables" "Real Time Clock" \
                "Temperature Warning Levels" "Location Selection And Feedback" \
                "| Start >>      |" "External Module Setting" "Page 1 of "; do
      grep -qF "$text" "$out/printout.txt" || { echo "printout $pdf lacks '$text'"; exit 1; }
    done
    # The last page's footer names it as the last.
    grep -qE "Page ([0-9]+) of \1\b" "$out/printout.txt" || { echo "printout $pdf lacks its last footer"; exit 1; }
  done
  echo "e2e passed"
  exit 0
fi

if [ "$check" = records ]; then
  # The fault export lists the relay's 35 records (after the settings, where the earth leakage's
  # definite time mode adds its trip delay); the event export holds its head and 50 events, the
  # newest first, each numbered 1400 minus the event's own number.
  faults="$out/drive_c/faults.xls" events="$out/drive_c/events.xls"
  [ "$(wc -l < "$faults")" -eq 104 ] || { echo "fault export has $(wc -l < "$faults") lines"; exit 1; }
  grep -q $'^  35\t Actual\t 2024/12/08  \t 11h35\t  Single Phasing\t135\t120\t380\r$' "$faults" || {
    echo "fault export lacks record 35"; sed -n 40,43p "$faults"; exit 1; }
  [ "$(wc -l < "$events")" -eq 55 ] || { echo "event export has $(wc -l < "$events") lines"; exit 1; }
  sed -n 6p "$events" | grep -q $'^1350\tAlarm\t2024/03/23\t02h50\tEL OC VStal \t\t550\t100\t390\r$' || {
    echo "event export's first event:"; sed -n 6p "$events" | cat -A; exit 1; }
  echo "e2e passed"
  exit 0
fi

if [[ "$check" == roundtrip:* ]]; then
  # The second file saved (after opening the first, or after a wheel swept the pages) is the first,
  # byte for byte, but for the date and the time in header line 4; the header names the relay's
  # revision and the value legends close it.
  first="$out/drive_c/first.set" second="$out/drive_c/second.set"
  for f in "$first" "$second"; do [ -s "$f" ] || { echo "no $(basename "$f") saved"; exit 1; }; done
  mask() { LC_ALL=C sed -E '4s/^(.{8}).{10}(.{8}).{5}/\1yyyy-mm-dd\2hhhmm/' "$1"; }
  mask "$first" > "$out/first.masked"; mask "$second" > "$out/second.masked"
  cmp -s "$out/first.masked" "$out/second.masked" || {
    echo "the second file differs from the first:"; diff "$out/first.masked" "$out/second.masked" | head -n 20; exit 1; }
  sed -n 4p "$first" | grep -q " Revision : ${check#roundtrip:}" || { echo "header line 4:"; sed -n 4p "$first"; exit 1; }
  [ "$(tail -n 1 "$first")" = "$(printf ' %-90s\r' PLC_Input_16)" ] || { echo "the file does not end with the legends"; exit 1; }
  echo "e2e passed ($(wc -l < "$first") lines)"
  exit 0
fi

if [ "$check" = comms ]; then
  # The comms write reached the relay: protocol, address and the two register codes in its block,
  # and the protocol in its comms record.
  for line in "CommsDataBlock 0 2" "CommsDataBlock 1 17" "CommsDataBlock 34 5" "CommsDataBlock 66 47" \
              "StringGridRelCommsRx 2 002"; do
    grep -qx "$line" "$out/relay-records.txt" || { echo "relay does not hold '$line'"; exit 1; }
  done
  echo "e2e passed"
  exit 0
fi

# The settings write reached the relay: it now holds the typed unbalance trip level.
grep -qx "StrGridRelSetRX 5 025" "$out/relay-records.txt" || {
  echo "relay does not hold the written value:"; grep "^StrGridRelSetRX 5 " "$out/relay-records.txt"; exit 1; }
echo "e2e passed"
