#!/usr/bin/env bash
# CI stage: build the game and the benchmarks with warnings as errors and hold the
# performance targets in a short run. Counts, screen sizes and memory are held exactly;
# times fail only when more than 3x over their targets, so a slow or busy runner passes.
set -euo pipefail
cd "$(dirname "$0")/.."

packages=(cmake g++ make libbenchmark-dev strace python3)
missing=()
for p in "${packages[@]}"; do
    dpkg -s "$p" >/dev/null 2>&1 || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
    apt-get update -qq
    DEBIAN_FRONTEND=noninteractive apt-get install -y -qq "${missing[@]}" </dev/null
fi

echo "== Performance: benchmarks and pseudo-terminal measurements"
KAVREL_BENCH_CMAKE_ARGS=-DKAVREL_WERROR=ON bench/run --quick --slack 3
