#!/usr/bin/env bash
# CI stage: cross-builds the game and its unit tests for 64-bit Windows with MinGW-w64, runs
# the unit tests under Wine, builds kavrel-poker.exe a second time and checks the two are the
# same, builds the release archive kavrel-poker-<version>-win64.zip (its SHA-256 beside it in
# <archive>.sha256) and checks what it holds, then unpacks it and runs the unpacked kavrel-poker.exe: the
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

echo "== the same .exe from a second build"
# No build time or path in it: a second build of the same sources, in a directory of its own,
# gives kavrel-poker.exe byte for byte.
again="$build/again"
cmake --preset windows -B "$again" -DKAVREL_WERROR=ON -DBUILD_TESTING=OFF >/dev/null
cmake --build "$again" -j"$(nproc)" --target kavrel-poker >/dev/null
cmp "$build/kavrel-poker.exe" "$again/kavrel-poker.exe" ||
    fail "two builds of kavrel-poker.exe differ"
echo "$build/kavrel-poker.exe and $again/kavrel-poker.exe are the same"

echo "== release archive: cpack -G ZIP"
release="$build/release"
rm -rf "$release"
(cd "$build" && cpack -G ZIP -B "$PWD/release" >/dev/null)
folder="kavrel-poker-$version"
archive="$release/$folder-win64.zip"
[ -f "$archive" ] || fail "cpack made no $archive"
# The three files in a folder of their own, so they never unpack loose among others.
expected_files="$folder/LICENSE.txt
$folder/README.txt
$folder/kavrel-poker.exe"
actual_files=$(unzip -Z1 "$archive" | grep -v '/$' | sort)
[ "$actual_files" = "$expected_files" ] ||
    fail "the archive holds:"$'\n'"$actual_files"$'\n'"expected:"$'\n'"$expected_files"
# Its SHA-256 beside it, as sha256sum writes it, for the release to publish.
[ -f "$archive.sha256" ] || fail "no $archive.sha256 beside the archive"
(cd "$release" && sha256sum --quiet -c "${archive##*/}.sha256") ||
    fail "$archive.sha256 is not the archive's SHA-256"
echo "SHA-256: $(cat "$archive.sha256")"

unpacked="$release/unpacked/$folder"
unzip -q "$archive" -d "$release/unpacked"
# Every line of the two texts ends in CR LF; the licence is LICENSE word for word.
for text in README.txt LICENSE.txt; do
    if grep -nv $'\r$' "$unpacked/$text" >&2; then
        fail "$text has lines without CR LF (shown above)"
    fi
done
tr -d '\r' <"$unpacked/LICENSE.txt" | cmp -s - LICENSE || fail "LICENSE.txt is not LICENSE"
head -n1 "$unpacked/README.txt" | grep -q "^Kavrel Poker $version for Windows"$'\r$' ||
    fail "README.txt does not begin with the name and version $version"
# It tells what Windows shows for an unsigned download and where the checksum is published.
for said in "Windows protected your PC" "Unblock" "$folder-win64.zip.sha256"; do
    grep -qF "$said" "$unpacked/README.txt" || fail "README.txt does not say $said"
done
[ "$(head -c2 "$unpacked/kavrel-poker.exe")" = MZ ] || fail "kavrel-poker.exe is not a Windows program"
# Its manifest, version information and icon, read back from the stripped .exe.
python3 tests/windows/check_resources.py "$unpacked/kavrel-poker.exe" "$version"
echo "$archive: $folder/ with kavrel-poker.exe, README.txt and LICENSE.txt, texts in CR LF"

exe="$unpacked/kavrel-poker.exe"
echo "== smoke run of the unpacked kavrel-poker.exe under Wine"
WINE="$wine" tests/windows/smoke.sh "$exe"

echo "== key waits of the unpacked kavrel-poker.exe on a Wine console in tmux"
WINE="$wine" tests/windows/console_keys.sh "$exe"

echo "== screens of the unpacked kavrel-poker.exe on a Wine console in tmux"
WINE="$wine" tests/windows/console_screens.sh "$exe"
