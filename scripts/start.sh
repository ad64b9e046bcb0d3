#!/usr/bin/env bash
# Builds the program and starts it; VUMA_JOBS limits the build's parallel jobs (all cores by default).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j"${VUMA_JOBS:-$(nproc)}" --target vuma-frontend relay-sim
exec ./build/vuma-frontend
