#!/usr/bin/env bash
# Fails when a C++ file does not match the repository's .clang-format.
set -euo pipefail
cd "$(dirname "$0")/.."
dpkg -s clang-format >/dev/null 2>&1 || {
    apt-get update -qq
    DEBIAN_FRONTEND=noninteractive apt-get install -y -qq clang-format >/dev/null
}
git ls-files -z '*.cpp' '*.h' | xargs -0 clang-format --dry-run -Werror
echo "all C++ files formatted"
