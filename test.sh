#!/usr/bin/env bash
# Builds Kavrel Poker with its tests into build/ (or $KAVREL_BUILD_DIR), configured by the
# CMake preset test, and runs every test, unit and end-to-end. On Debian it first checks for
# cmake, g++, make, GoogleTest, faketime (libfaketime pins the clock for the golden runs under
# a pseudo-terminal), python3 (the Python checks) and libvterm-dev (the terminal emulator the
# end-to-end tests read the screen through): as root it installs those that are missing,
# otherwise it prints the apt-get command to run. A test dependency that is missing fails the
# configure step; no test is left out. Each slow step prints one line; a step's output shows
# only if it fails, and then test.sh stops with the step's status; when every test passes, the
# last line says how many did. KAVREL_WERROR=ON makes warnings errors, as in CI.
set -euo pipefail
cd "$(dirname "$0")"
. tools/need-packages.sh

if command -v dpkg >/dev/null; then
    need_packages cmake g++ make libgtest-dev libgmock-dev faketime python3 libvterm-dev
fi

build=${KAVREL_BUILD_DIR:-build}
build_all() {
    cmake --preset test -B "$build" -DKAVREL_WERROR="${KAVREL_WERROR:-OFF}"
    cmake --build "$build" -j"$(nproc)"
}
if [ -f "$build/CMakeCache.txt" ]; then
    run_step "building Kavrel Poker and its tests ..." build_all
else
    run_step "building Kavrel Poker and its tests (the first build takes about a minute) ..." build_all
fi
tests=$(ctest --test-dir "$build" -N | sed -n 's/^Total Tests: //p')
run_step "running the ${tests} tests ..." ctest --test-dir "$build" --output-on-failure -j"$(nproc)"
echo "${tests} tests passed"
