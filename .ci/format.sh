#!/usr/bin/env bash
# Fails when a C++ file does not match the repository's .clang-format.
set -euo pipefail
cd "$(dirname "$0")/.."
. tools/need-packages.sh
need_packages git clang-format
git ls-files -z '*.cpp' '*.h' | xargs -0 clang-format --dry-run -Werror
echo "all C++ files formatted"
