# shellcheck shell=bash
# The end-to-end shell scripts' one way to wait (sourced by run_e2e.sh and bus_walk.sh).
# VUMA_E2E_SLOW, a whole number (1 by default), multiplies every wait for a slow machine or a
# sanitizer build.
slow=${VUMA_E2E_SLOW:-1}
[[ "$slow" =~ ^[1-9][0-9]*$ ]] || { echo "VUMA_E2E_SLOW must be a whole number, not '$slow'"; exit 2; }
export VUMA_E2E_SLOW=$slow

# Waits up to $1 seconds (times the slow factor) for the command after it to succeed. It returns
# as soon as the command does: a bound generous for a busy machine costs nothing on an idle one.
wait_for() {
  local tenths=$(($1 * slow * 10))
  shift
  for _ in $(seq "$tenths"); do "$@" && return 0; sleep 0.1; done
  "$@"
}
