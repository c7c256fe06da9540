#!/usr/bin/env bash
# Builds Kavrel Poker with its tests and runs every test (unit and end-to-end).
# On a fresh Debian machine it first installs what the build and tests need, when it can.
set -euo pipefail
cd "$(dirname "$0")"

. tools/need-packages.sh
if command -v dpkg >/dev/null; then
    need_packages cmake g++ make libgtest-dev libgmock-dev
fi

build=${KAVREL_BUILD_DIR:-build}
cmake -S . -B "$build" -DKAVREL_WERROR="${KAVREL_WERROR:-OFF}" >/dev/null
cmake --build "$build" -j"$(nproc)"
ctest --test-dir "$build" --output-on-failure -j"$(nproc)"
