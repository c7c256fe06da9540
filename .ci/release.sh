#!/usr/bin/env bash
# CI stage: the game and every test built as Release (-O3, the build a player's cmake makes)
# with warnings as errors, and the tests that run the game's code in-process run there (the
# unit tests, the scripted golden runs, the Python checks). The presets test.sh and the
# hardening stage build are RelWithDebInfo (-O2), and GCC warns at -O3 where it does not at
# -O2. The end-to-end tests (label e2e), which test.sh, the sanitizers and valgrind run on the
# binary already, are built here but not run again: their timing cases (a key's escape
# sequence split in two) are the ones a loaded machine can upset.
set -euo pipefail
cd "$(dirname "$0")/.."
. tools/need-packages.sh
need_packages cmake g++ make libgtest-dev libgmock-dev faketime python3 libvterm-dev

build=${KAVREL_RELEASE_BUILD_DIR:-build-release}
build_release() {
    cmake --preset release-test -B "$build"
    cmake --build "$build" -j"$(nproc)"
}
run_step "building the game and its tests as Release, warnings as errors ..." build_release
tests=$(ctest --test-dir "$build" -N -LE e2e | sed -n 's/^Total Tests: //p')
run_step "running the ${tests} tests of the Release build that are not end-to-end ..." \
    ctest --test-dir "$build" --output-on-failure -j"$(nproc)" -LE e2e
echo "${tests} tests passed (Release)"
