#!/usr/bin/env bash
# Builds Kavrel Poker (needs only a C++20 compiler and CMake) and starts a game.
set -euo pipefail
cd "$(dirname "$0")"
. tools/need-packages.sh
if command -v dpkg >/dev/null; then
    need_packages cmake g++ make
fi
cmake -S . -B build-play -DCMAKE_BUILD_TYPE=Release -DKAVREL_TESTS=OFF >/dev/null
cmake --build build-play -j"$(nproc)" >/dev/null
exec ./build-play/kavrel-poker
