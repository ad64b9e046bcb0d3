#!/usr/bin/env bash
# Installs the Debian packages the program and its tests need, when some are missing. With all of
# them installed it asks the package manager nothing (no root, no network). As an ordinary user
# with some missing, it names the command that installs them and stops.
set -euo pipefail
# Real package names only: a name another package merely provides is never seen as installed.
# ninja-build builds as Qt Creator's default does (the structure checks are tried on it too).
# qt6-wayland is Qt's platform plugin for a Wayland desktop (without it the program runs there
# only through Xwayland); weston is the Wayland desktop its end-to-end test runs on. The
# accessibility bus a screen reader listens on, which the end-to-end tests walk as a reader does:
# dbus-daemon and dbus-bin (a session bus of the test's own), at-spi2-core (the bus and its
# registry) and python3-pyatspi (the reader's side).
packages=(cmake g++ make ninja-build libgtest-dev libgmock-dev qt6-base-dev qt6-serialport-dev qt6-wayland
          xvfb xauth openbox xdotool wmctrl x11-utils weston fonts-liberation poppler-utils clang
          libclang-rt-14-dev dbus-daemon dbus-bin at-spi2-core python3-pyatspi)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

if [ "$(id -u)" -ne 0 ]; then
  install="apt-get install --no-install-recommends ${missing[*]}"
  if command -v sudo >/dev/null 2>&1; then
    how="sudo apt-get update && sudo $install"
  else
    how="as root: apt-get update && $install"
  fi
  printf 'These packages are missing: %s\nInstall them, then run this again:\n  %s\n' \
    "${missing[*]}" "$how" >&2
  exit 1
fi
export DEBIAN_FRONTEND=noninteractive
apt-get update -q
apt-get install -y -q --no-install-recommends "${missing[@]}"
