#!/usr/bin/env bash
# CI stage: cross-builds the game and its unit tests for 64-bit Windows with MinGW-w64, runs
# the unit tests under Wine, builds the release archive kavrel-poker-<version>-win64.zip and
# checks what it holds, then unpacks it and runs the unpacked kavrel-poker.exe: the
# byte-checked smoke run with piped input (its resources read back, and the plain texts and
# --analyse with suit symbols), and on a Wine console in detached tmux terminals its
# key waits, its screens (the hand's suits and frames, the player's screen given back, the end
# of a console of its own). The archive is left in $build/release.
# Runs as root with no terminal; installs what it needs on Debian.
set -euo pipefail
cd "$(dirname "$0")/.."

. tools/need-packages.sh
need_packages cmake make python3 tmux unzip googletest wine64 gcc-mingw-w64-x86-64-posix \
    g++-mingw-w64-x86-64-posix

fail() {
    echo "windows.sh: $*" >&2
    exit 1
}

# The launcher of the Wine that is installed: wine64 up to Wine 8 (Debian 12 keeps it in
# /usr/lib/wine), plain wine from Wine 9 on, where one launcher runs 64-bit programs too.
find_wine() {
    local candidate
    for candidate in "$(command -v wine64 || true)" /usr/lib/wine/wine64 \
        "$(command -v wine || true)" /usr/lib/wine/wine; do
        if [ -n "$candidate" ] && [ -x "$candidate" ] && "$candidate" --version >/dev/null 2>&1; then
            echo "$candidate"
            return 0
        fi
    done
    return 1
}

build=${KAVREL_WIN_BUILD_DIR:-build-win}
wine=$(find_wine) || fail "no working Wine launcher (wine64 or wine) is installed"
echo "Wine: $wine ($("$wine" --version))"

echo "== Windows cross build ($build)"
cmake --preset windows -B "$build" -DKAVREL_WERROR=ON >/dev/null
cmake --build "$build" -j"$(nproc)"
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")
[ -n "$version" ] || fail "no project version in the CMake cache"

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

echo "== release archive: cpack -G ZIP"
release="$build/release"
rm -rf "$release"
(cd "$build" && cpack -G ZIP -B "$PWD/release" >/dev/null)
archive="$release/kavrel-poker-$version-win64.zip"
[ -f "$archive" ] || fail "cpack made no $archive"
expected_files="LICENSE.txt
README.txt
kavrel-poker.exe"
actual_files=$(unzip -Z1 "$archive" | sort)
[ "$actual_files" = "$expected_files" ] ||
    fail "the archive holds:"$'\n'"$actual_files"$'\n'"expected:"$'\n'"$expected_files"

unpacked="$release/unpacked"
unzip -q "$archive" -d "$unpacked"
# Every line of the two texts ends in CR LF; the licence is LICENSE word for word.
for text in README.txt LICENSE.txt; do
    if grep -nv $'\r$' "$unpacked/$text" >&2; then
        fail "$text has lines without CR LF (shown above)"
    fi
done
tr -d '\r' <"$unpacked/LICENSE.txt" | cmp -s - LICENSE || fail "LICENSE.txt is not LICENSE"
head -n1 "$unpacked/README.txt" | grep -q "^Kavrel Poker $version for Windows"$'\r$' ||
    fail "README.txt does not begin with the name and version $version"
[ "$(head -c2 "$unpacked/kavrel-poker.exe")" = MZ ] || fail "kavrel-poker.exe is not a Windows program"
# Its manifest, version information and icon, read back from the stripped .exe.
python3 tests/windows/check_resources.py "$unpacked/kavrel-poker.exe" "$version"
echo "$archive: kavrel-poker.exe, README.txt and LICENSE.txt, texts in CR LF"

exe="$unpacked/kavrel-poker.exe"
echo "== smoke run of the unpacked kavrel-poker.exe under Wine"
WINE="$wine" tests/windows/smoke.sh "$exe"

echo "== key waits of the unpacked kavrel-poker.exe on a Wine console in tmux"
WINE="$wine" tests/windows/console_keys.sh "$exe"

echo "== screens of the unpacked kavrel-poker.exe on a Wine console in tmux"
WINE="$wine" tests/windows/console_screens.sh "$exe"
