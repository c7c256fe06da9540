#!/usr/bin/env bash
# CI stage: build the game and the benchmarks with warnings as errors and measure them in a
# short run. Only the exact figures can fail it: write calls per screen, bytes per screen and
# peak memory. Times are measured and printed but not held, so a slow or busy runner cannot
# fail on noise; the full `bench/run` holds them against their targets.
set -euo pipefail
cd "$(dirname "$0")/.."

. tools/need-packages.sh
need_packages cmake g++ make libbenchmark-dev strace python3

echo "== Performance: benchmarks and pseudo-terminal measurements"
KAVREL_BENCH_CMAKE_ARGS=-DKAVREL_WERROR=ON bench/run --quick
