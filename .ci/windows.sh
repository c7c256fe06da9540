#!/usr/bin/env bash
# CI stage: cross-builds the game and its unit tests for 64-bit Windows with MinGW-w64, runs
# the unit tests under Wine, the byte-checked smoke run of kavrel-poker.exe with piped input,
# and its key waits on a Wine console in a detached tmux terminal.
# Runs as root with no terminal; installs what it needs on Debian 12.
set -euo pipefail
cd "$(dirname "$0")/.."

. tools/need-packages.sh
need_packages cmake make python3 tmux googletest wine64 gcc-mingw-w64-x86-64-posix g++-mingw-w64-x86-64-posix

build=${KAVREL_WIN_BUILD_DIR:-build-win}
wine=$(dpkg -L wine64 | grep -m1 '/wine64$')

echo "== Windows cross build ($build)"
cmake -S . -B "$build" --toolchain cmake/mingw-w64-x86_64.cmake -DKAVREL_WERROR=ON -DKAVREL_TESTS=ON \
    -DKAVREL_GTEST_SOURCE_DIR=/usr/src/googletest >/dev/null
cmake --build "$build" -j"$(nproc)"

# A private, headless Wine: its own prefix in the build directory, no display, no prompts to
# install Mono or Gecko, and no debug chatter.
export WINEPREFIX="$PWD/$build/wineprefix"
export WINEDEBUG=-all
export WINEDLLOVERRIDES="mscoree,mshtml="
export HOME=${HOME:-/root}
unset DISPLAY WAYLAND_DISPLAY
if [ ! -f "$WINEPREFIX/system.reg" ]; then
    echo "== creating the Wine prefix"
    "$wine" wineboot --init </dev/null >/dev/null 2>&1
fi

echo "== unit tests under Wine"
mapfile -t test_programs < <(find "$build/tests" -path "$build/tests/googletest" -prune -o \
    -name '*_tests.exe' -print | sort)
if [ ${#test_programs[@]} -eq 0 ]; then
    echo "no unit-test programs were built" >&2
    exit 1
fi
for program in "${test_programs[@]}"; do
    echo "-- $program"
    # stdin from /dev/null and a captured stderr keep Wine from attaching a console.
    if ! "$wine" "$program" --gtest_color=no </dev/null 2>&1 | tr -d '\r'; then
        echo "$program failed under Wine" >&2
        exit 1
    fi
done

echo "== smoke run of kavrel-poker.exe under Wine"
WINE="$wine" tests/windows/smoke.sh "$build/kavrel-poker.exe"

echo "== key waits of kavrel-poker.exe on a Wine console in tmux"
WINE="$wine" tests/windows/console_keys.sh "$build/kavrel-poker.exe"
