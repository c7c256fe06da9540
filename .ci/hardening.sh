#!/usr/bin/env bash
# CI hardening stage: every test again under AddressSanitizer and UndefinedBehaviorSanitizer,
# the end-to-end tests with the game under valgrind memcheck, clang-tidy and cppcheck over the
# sources, and a bounded fuzz run. Any finding fails the stage.
#
# KAVREL_FUZZ_SECONDS sets the length of the fuzz run (60 by default).
set -euo pipefail
cd "$(dirname "$0")/.."

. tools/need-packages.sh
need_packages cmake make g++ clang clang-tidy cppcheck valgrind python3 libgtest-dev libgmock-dev \
    faketime libvterm-dev

# libFuzzer and clang's sanitizer runtimes: when the installed clang cannot link a fuzz target
# with them, they come from the libclang-rt package of clang's own major version
# (libclang-rt-14-dev for Debian 12's clang 14).
links_fuzz_target() {
    local probe
    probe=$(mktemp -d)
    echo 'extern "C" int LLVMFuzzerTestOneInput(const unsigned char*, unsigned long) { return 0; }' \
        >"$probe/probe.cpp"
    clang++ -fsanitize=fuzzer,address,undefined "$probe/probe.cpp" -o "$probe/probe" \
        >/dev/null 2>&1
    local status=$?
    rm -rf "$probe"
    return "$status"
}
if ! links_fuzz_target; then
    clang_major=$(clang --version | sed -n 's/.*clang version \([0-9][0-9]*\)\..*/\1/p' | head -n1)
    if [ -z "$clang_major" ]; then
        echo "hardening.sh: no version in clang --version:" >&2
        clang --version >&2
        exit 1
    fi
    need_packages "libclang-rt-$clang_major-dev"
    links_fuzz_target || {
        echo "hardening.sh: clang $clang_major still cannot link a fuzz target" >&2
        exit 1
    }
fi

jobs=$(nproc)
fuzz_seconds=${KAVREL_FUZZ_SECONDS:-60}

echo "== Sanitizers: build and every test with AddressSanitizer and UndefinedBehaviorSanitizer"
export ASAN_OPTIONS=detect_leaks=1:halt_on_error=1:detect_stack_use_after_return=1
export UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1
cmake --preset sanitize -DKAVREL_WERROR=ON >/dev/null
cmake --build build-asan -j"$jobs" >/dev/null
# The --odds run (label odds) is left out: ./test.sh ran it, and CI works the odds out once.
ctest --test-dir build-asan --output-on-failure -j"$jobs" -LE odds

echo "== valgrind memcheck: the end-to-end tests with the game under memcheck"
cmake --preset valgrind -DKAVREL_WERROR=ON >/dev/null
cmake --build build-valgrind -j"$jobs" >/dev/null
logs="$PWD/build-valgrind/memcheck-logs"
rm -rf "$logs"
mkdir -p "$logs"
# The tests that stop the game are left out (Suspend, Background, Stop, the randomised runs and
# the typing cases with a stop): under valgrind the stops of job control (Ctrl-Z raised by the
# game itself, SIGTTOU in the background) do not stop the process, so they would fail for
# valgrind's sake, not the game's.
KAVREL_E2E_LAUNCHER="$(command -v valgrind) --tool=memcheck --leak-check=full \
--errors-for-leak-kinds=definite --error-exitcode=99 --log-file=$logs/memcheck.%p.log" \
    ctest --test-dir build-valgrind -L e2e -E '^(Suspend|Background|Stop)[./]|RandomRun|/(StopAndContinue|HoldAfterAStop)' \
    --output-on-failure -j"$jobs"
runs=$(find "$logs" -name 'memcheck.*.log' | wc -l)
if [ "$runs" -eq 0 ]; then
    echo "valgrind never ran: the end-to-end harness ignored KAVREL_E2E_LAUNCHER" >&2
    exit 1
fi
if grep -l 'ERROR SUMMARY: [1-9]' "$logs"/*.log; then
    grep -h -B2 -A20 -E '(Invalid|uninitialised|definitely lost|Mismatched|overlap)' \
        "$logs"/*.log >&2 || true
    exit 1
fi
echo "memcheck: $runs runs of the game, no errors, no definitely lost bytes"

echo "== clang-tidy (.clang-tidy) over src/ and fuzz/"
cmake --preset tidy >/dev/null
python3 - build-tidy/compile_commands.json >build-tidy/tidy-files <<'EOF'
import json, os, sys
root = os.getcwd()
files = {os.path.relpath(e["file"], root) for e in json.load(open(sys.argv[1]))}
print("\n".join(sorted(f for f in files if f.startswith(("src/", "fuzz/")))))
EOF
# One log per file, kept aside while the files are checked in parallel; the logs of the files
# that fail are shown whole afterwards, one after the other.
export tidy_logs=build-tidy/tidy-logs
rm -rf "$tidy_logs"
mkdir -p "$tidy_logs"
tidy_status=0
xargs -P"$jobs" -n1 sh -c 'log="$tidy_logs/$(echo "$1" | tr / %).log"
    clang-tidy -p build-tidy --quiet "$1" >"$log" 2>&1 || { mv "$log" "$log.failed"; exit 1; }' \
    sh <build-tidy/tidy-files || tidy_status=$?
if [ "$tidy_status" -ne 0 ]; then
    for log in "$tidy_logs"/*.failed; do
        [ -e "$log" ] || continue
        echo "-- clang-tidy on $(basename "$log" .log.failed | tr % /):"
        cat "$log"
    done >&2
    echo "clang-tidy failed (xargs exit status $tidy_status)" >&2
    exit 1
fi
echo "clang-tidy: $(wc -l <build-tidy/tidy-files) files clean"

echo "== cppcheck over src/ and fuzz/"
cppcheck --enable=warning,performance,portability --error-exitcode=1 --inline-suppr \
    --std=c++20 --language=c++ --quiet -I src -I fuzz -j"$jobs" src fuzz
echo "cppcheck: clean"

echo "== Fuzzing whole runs for ${fuzz_seconds} seconds on ${jobs} cores"
cmake --preset fuzz -DKAVREL_WERROR=ON >/dev/null
cmake --build build-fuzz -j"$jobs" --target kavrel_fuzz >/dev/null
corpus=build-fuzz/corpus
rm -rf "$corpus"
mkdir -p "$corpus"
cp fuzz/corpus/* "$corpus"/
# Fork mode: one fuzzing process per core, their finds merged into the one corpus; the first
# failing input stops them all.
if ! build-fuzz/kavrel_fuzz -fork="$jobs" -max_total_time="$fuzz_seconds" -max_len=4096 \
    -artifact_prefix=build-fuzz/ "$corpus" >build-fuzz/fuzz.log 2>&1; then
    tail -n 60 build-fuzz/fuzz.log >&2
    echo "the fuzzer found a failing input (build-fuzz/crash-* or similar)" >&2
    exit 1
fi
# The last progress line: "#EXECUTIONS: cov: ... corp: ... exec/s ... time: ... job: ...".
progress=$(grep '^#[0-9]*: cov:' build-fuzz/fuzz.log | tail -n1)
echo "$progress"
echo "fuzz executions on ${jobs} processes: $(echo "$progress" | sed -n 's/^#\([0-9]*\):.*/\1/p')"
