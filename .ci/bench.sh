#!/usr/bin/env bash
# CI stage: build the game and the benchmarks with warnings as errors and hold the
# performance targets in a short run. Counts, screen sizes and memory are held exactly;
# times fail only when more than 3x over their targets, so a slow or busy runner passes.
set -euo pipefail
cd "$(dirname "$0")/.."

. tools/need-packages.sh
need_packages cmake g++ make libbenchmark-dev strace python3

echo "== Performance: benchmarks and pseudo-terminal measurements"
KAVREL_BENCH_CMAKE_ARGS=-DKAVREL_WERROR=ON bench/run --quick --slack 3
