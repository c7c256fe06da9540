#!/usr/bin/env bash
# CI: the copyright file is machine-readable and gives the MIT licence of LICENSE, the man page
# renders cleanly and within 80 columns, the install tree is exactly the game, and the Debian package builds,
# installs, plays one game through a pseudo-terminal and removes again.
set -euo pipefail
cd "$(dirname "$0")/.."

. tools/need-packages.sh
need_packages cmake g++ make gzip dpkg-dev file man-db groff-base python3

build=build-pkg
fail() {
    echo "package.sh: $*" >&2
    exit 1
}

echo "== doc/copyright: machine-readable (DEP-5), the MIT licence of LICENSE"
python3 tests/package/check_copyright.py doc/copyright LICENSE

echo "== Release build without tests"
cmake --preset package -B "$build" -DKAVREL_WERROR=ON >/dev/null
cmake --build "$build" -j"$(nproc)" >/dev/null
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")
[ -n "$version" ] || fail "no project version in the CMake cache"
grep -q "^set(CPACK_RESOURCE_FILE_LICENSE \"$PWD/LICENSE\")" "$build/CPackConfig.cmake" ||
    fail "CPack's metadata does not name LICENSE as the licence"

echo "== man page renders without warnings"
page="$build/doc/kavrel-poker.6"
warnings=$(groff -man -Tutf8 -ww "$page" 2>&1 >/dev/null)
[ -z "$warnings" ] || fail "groff warns about $page: $warnings"
grep -q "^\.TH KAVREL\\\\-POKER 6 .*\"Kavrel Poker $version\"" "$page" ||
    fail "the man page does not carry version $version"

echo "== man page fits an 80-column terminal (MANWIDTH=80)"
wide=$(MANWIDTH=80 man -l "$page" 2>/dev/null | python3 -c '
import re, sys
for number, line in enumerate(sys.stdin.buffer.read().decode("utf-8").split("\n"), 1):
    line = re.sub(".\b", "", line)  # bold and underline, as overstrikes
    if len(line) > 80:
        print("line %d, %d columns: %s" % (number, len(line), line))
')
[ -z "$wide" ] || fail "the man page is wider than 80 columns:"$'\n'"$wide"

echo "== cmake --install puts exactly the game in place"
stage=$(mktemp -d)
deb_dir=$(mktemp -d)
installed=0
cleanup() {
    rm -rf "$stage" "$deb_dir"
    if [ "$installed" = 1 ]; then
        dpkg -r kavrel-poker >/dev/null || echo "package.sh: could not remove kavrel-poker" >&2
    fi
}
trap cleanup EXIT
cmake --install "$build" --prefix "$stage/usr" >/dev/null
expected_files="./usr/games/kavrel-poker
./usr/share/doc/kavrel-poker/copyright
./usr/share/man/man6/kavrel-poker.6.gz"
actual_files=$(cd "$stage" && find . -type f -o -type l | sort)
[ "$actual_files" = "$expected_files" ] ||
    fail "cmake --install installed:"$'\n'"$actual_files"$'\n'"expected:"$'\n'"$expected_files"
file "$stage/usr/games/kavrel-poker" | grep -q "ELF .*executable" ||
    fail "the installed game is not an executable"

build_deb() {
    cd "$build"
    cpack -G DEB -B "$deb_dir"
}
run_step "== cpack -G DEB" build_deb
deb=$(find "$deb_dir" -maxdepth 1 -name "kavrel-poker_${version}_*.deb")
[ -f "$deb" ] || fail "no kavrel-poker_${version}_*.deb in $deb_dir"
[ "$(dpkg-deb -f "$deb" Package)" = kavrel-poker ] || fail "wrong package name"
[ "$(dpkg-deb -f "$deb" Version)" = "$version" ] || fail "package version is not $version"
[ "$(dpkg-deb -f "$deb" Section)" = games ] || fail "package section is not games"
dpkg-deb -f "$deb" Depends | grep -q libc6 || fail "the package does not depend on libc6"
deb_files=$(dpkg-deb -c "$deb" | awk '$1 !~ /^d/ {print $6}' | sort)
[ "$deb_files" = "$expected_files" ] ||
    fail "the package holds:"$'\n'"$deb_files"$'\n'"expected:"$'\n'"$expected_files"

echo "== dpkg -i, smoke test of the installed game, man page"
installed=1
# Minimal images may exclude man pages and docs from dpkg; this package needs its own.
dpkg -i --path-include='/usr/share/man/man6/kavrel-poker.6.gz' \
    --path-include='/usr/share/doc/kavrel-poker/*' "$deb" >/dev/null
python3 tests/package/smoke_test.py /usr/games/kavrel-poker
man_path=$(man -w kavrel-poker) || fail "man -w finds no page for kavrel-poker"
[ "$man_path" = /usr/share/man/man6/kavrel-poker.6.gz ] || fail "man -w gave $man_path"
warnings=$(zcat "$man_path" | groff -man -Tutf8 -ww 2>&1 >/dev/null)
[ -z "$warnings" ] || fail "the installed man page renders with warnings: $warnings"
cmp -s /usr/share/doc/kavrel-poker/copyright doc/copyright ||
    fail "the installed copyright file is not doc/copyright"

echo "== dpkg -r"
dpkg -r kavrel-poker >/dev/null
installed=0
[ ! -e /usr/games/kavrel-poker ] || fail "dpkg -r left /usr/games/kavrel-poker behind"
echo "package: all checks passed"
