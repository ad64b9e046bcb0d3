#!/usr/bin/env bash
# A newcomer's first run as the README gives it, by an ordinary user in a clone of their own, with
# no network: `bash scripts/start.sh` on a virtual display (the program quits once its main window
# has painted), then `bash scripts/test.sh`. The package manager must not be asked anything: a
# stand-in for apt-get, apt and dpkg ahead on the PATH fails the run if it is.
#
# Run as root on a machine where the packages are installed (scripts/deps.sh as root first); it
# creates the user when needed. Not part of the test suite: it creates a user and builds a clone.
#   bash tests/setup/first_run_user.sh [--start-only] [user]
# JOBS (default: all cores) caps the clone's build and test jobs.
set -euo pipefail
repo=$(cd "$(dirname "$0")/../.." && pwd)
start_only=false
if [ "${1:-}" = --start-only ]; then start_only=true; shift; fi
user=${1:-vuma-newcomer}
[ "$(id -u)" -eq 0 ] || { echo "run this as root: it creates the user" >&2; exit 2; }
id "$user" >/dev/null 2>&1 || useradd -m -s /bin/bash "$user"
home=$(getent passwd "$user" | cut -d: -f6)

# The clone is of what is committed here, carried over in a bundle the user can read.
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
chmod 755 "$work"
git -C "$repo" bundle create -q "$work/repo.bundle" HEAD
chmod 644 "$work/repo.bundle"
rm -rf "$home/vuma"
runuser -u "$user" -- git -c advice.detachedHead=false clone -q "$work/repo.bundle" "$home/vuma"

mkdir "$work/bin"
for tool in apt-get apt dpkg; do
  printf '#!/bin/sh\necho "the package manager was asked: %s $*" >&2\nexit 97\n' "$tool" > "$work/bin/$tool"
done
chmod 755 "$work/bin" "$work/bin/"*

# No network: a network namespace of its own, with only a loopback that is down. nproc follows
# OMP_NUM_THREADS, which is how JOBS reaches the scripts' parallel builds.
as_user() {
  unshare -n runuser -u "$user" -- env -i HOME="$home" USER="$user" LOGNAME="$user" LANG=C.UTF-8 \
    PATH="$work/bin:/usr/local/bin:/usr/bin:/bin" ${JOBS:+OMP_NUM_THREADS=$JOBS} \
    bash -c "cd ~/vuma && $1"
}

echo "== start.sh as $user, offline"
as_user 'VUMA_QUIT_ON_FIRST_PAINT=1 timeout 3600 xvfb-run -a -s "-screen 0 1280x1024x24" bash scripts/start.sh'
echo "start.sh: the program was built and showed its main window"
$start_only && exit 0
echo "== test.sh as $user, offline"
as_user 'timeout 7200 bash scripts/test.sh'
echo "test.sh passed"
