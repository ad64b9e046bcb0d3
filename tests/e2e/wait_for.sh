# shellcheck shell=bash
# The end-to-end shell scripts' one way to wait (sourced by run_e2e.sh, bus_walk.sh and the window
# manager checks), and the one time cap every wait of an entry comes from.
#
# The figure is the entry's cap, VUMA_E2E_CAP seconds: the suite's time-out for the entry, which
# the build sets from its base and VUMA_E2E_SLOW (a whole number a slow machine or a sanitizer
# build raises at configure time). The first script of a run that reads this file turns it into
# a deadline, VUMA_E2E_DEADLINE (seconds since the epoch), a tenth of the cap before the suite
# would stop the entry, so that the entry says itself what ran out; whatever it starts inherits
# the deadline, or an earlier one, and waits no longer. A wait for something that must come (the
# relay's terminal, a bus, the window manager's answer) lasts as long as the deadline allows: on an
# idle machine it returns as soon as the thing is there.
slow=${VUMA_E2E_SLOW:-1}
[[ "$slow" =~ ^[1-9][0-9]*$ ]] || { echo "VUMA_E2E_SLOW must be a whole number, not '$slow'"; exit 2; }
export VUMA_E2E_SLOW=$slow
# Run by hand, outside the suite: the suite's usual cap.
cap=${VUMA_E2E_CAP:-$((180 * slow))}
[[ "$cap" =~ ^[1-9][0-9]*$ ]] || { echo "VUMA_E2E_CAP must be a whole number of seconds, not '$cap'"; exit 2; }
export VUMA_E2E_CAP=$cap
if [ -z "${VUMA_E2E_DEADLINE:-}" ]; then
  reserve=$((cap / 10))
  ((reserve >= 3)) || reserve=3
  export VUMA_E2E_DEADLINE=$((EPOCHSECONDS + cap - reserve))
fi
# How a run that met its cap says how to raise it (the runner and bus_walk.py say it too).
export VUMA_E2E_RAISE="the entry's time cap is $cap s (VUMA_E2E_SLOW=$slow times its base); a slow \
machine raises every cap of the end-to-end tests together by configuring its build with a larger \
factor: cmake -DVUMA_E2E_SLOW=$((slow + 1)) <build folder>"

# Seconds left until the deadline (none: 0).
time_left() {
  local left=$((VUMA_E2E_DEADLINE - EPOCHSECONDS))
  echo $((left > 0 ? left : 0))
}

# Waits until the command after it succeeds, as long as the deadline allows; when it runs out,
# says so and fails.
wait_for() {
  while ((EPOCHSECONDS < VUMA_E2E_DEADLINE)); do "$@" && return 0; sleep 0.1; done
  "$@" && return 0
  echo "'$*' had not succeeded when the time ran out: $VUMA_E2E_RAISE" >&2
  return 1
}

# A try of something that may never come and is then started anew (a display server): waits for
# the command after it to succeed, a sixth of the cap at most and no longer than the deadline.
wait_try() {
  local until=$((EPOCHSECONDS + cap / 6))
  ((until < VUMA_E2E_DEADLINE)) || until=$VUMA_E2E_DEADLINE
  while ((EPOCHSECONDS < until)); do "$@" && return 0; sleep 0.1; done
  "$@"
}
