#!/usr/bin/env bash
# Builds everything and runs the tests; VUMA_JOBS limits the parallel jobs (all cores by default).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
jobs=${VUMA_JOBS:-$(nproc)}
cmake --build build -j"$jobs"
ctest --test-dir build --output-on-failure --timeout 900 -j"$jobs"
