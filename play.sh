#!/usr/bin/env bash
# Builds Kavrel Poker into build-play/ (CMake preset play) and starts it, with the arguments
# given to play.sh (./play.sh --coach, ./play.sh --help). On Debian it first
# checks for cmake, g++ and make: as root it installs those that are missing, otherwise it
# prints the apt-get command to run. Each slow step prints one line; a step's output shows
# only if it fails. The game runs under the name play.sh was started by, which its usage
# errors name.
set -euo pipefail
cd "$(dirname "$0")"
. tools/need-packages.sh

if command -v dpkg >/dev/null; then
    need_packages cmake g++ make
fi

build_game() {
    cmake --preset play
    cmake --build build-play -j"$(nproc)"
}
if [ -x build-play/kavrel-poker ]; then
    run_step "building Kavrel Poker ..." build_game
else
    run_step "building Kavrel Poker (the first build takes about 20 s) ..." build_game
fi
# Started under play.sh's own name, so a usage error's hint reads "Try './play.sh --help'".
exec -a "$0" ./build-play/kavrel-poker "$@"
