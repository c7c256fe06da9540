#!/usr/bin/env bash
# Shows the manual page of Kavrel Poker (the rules, the pay table, the options) before it is
# installed: the page play.sh's build makes, build-play/doc/kavrel-poker.6, read with man -l.
# Where the page is not made yet it configures build-play/ (CMake preset play) to make it. On
# Debian it first checks for man-db (and cmake, g++ and make when it configures): as root it
# installs those that are missing, otherwise it prints the apt-get command to run, as play.sh
# does.
set -euo pipefail
cd "$(dirname "$0")"
. tools/need-packages.sh

page=build-play/doc/kavrel-poker.6
if command -v dpkg >/dev/null; then
    need_packages man-db
    [ -f "$page" ] || need_packages cmake g++ make
fi
[ -f "$page" ] || run_step "making the manual page in build-play/ ..." cmake --preset play
# A minimal system may have no pager: the page then goes to the terminal as it is.
if [ -z "${MANPAGER:-}${PAGER:-}" ] && ! command -v pager >/dev/null && ! command -v less >/dev/null; then
    export MANPAGER=cat
fi
exec man -l "$page"
