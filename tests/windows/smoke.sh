#!/usr/bin/env bash
# Smoke run of the Windows build under Wine: a rejected wager, a wager, a hold word, then the
# end of standard input. Checks the exit status and every byte written.
# Usage: tests/windows/smoke.sh path/to/kavrel-poker.exe   (WINE names the launcher)
set -euo pipefail
exe=${1:?usage: smoke.sh path/to/kavrel-poker.exe}
wine=${WINE:-wine}
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# All three standard handles are redirected, so Wine gives the program no console: clearing
# writes nothing and the key waits return at once.
status=0
printf '11\n5\n12345\n' | timeout 120 "$wine" "$exe" >"$work/out" 2>"$work/err" || status=$?
if [ "$status" -ne 0 ]; then
    echo "smoke run: exit status $status, expected 0" >&2
    cat "$work/err" >&2
    exit 1
fi
python3 "$here/check_smoke_output.py" "$work/out"
# Every text the game writes to a file or pipe ends its lines in LF alone, the screens as the
# plain texts of the options below.
no_cr() {
    if grep -q $'\r' "$1"; then
        echo "smoke run: $2 to a file holds a CR: the lines must end in LF alone" >&2
        exit 1
    fi
}
no_cr "$work/out" "the game's screens"

# The command line: --version and --help on standard output, an unknown option on standard
# error with status 2, before anything else happens. The texts expected come from the golden
# files.
golden="$here/../golden"
version_line=$(cat "$golden/version.out")
# The two lines under "$ kavrel-poker --bogus" in the usage errors' golden file.
unknown_line=$(sed -n '/^\$ kavrel-poker --bogus$/{n;p;q}' "$golden/usage_errors.out")
hint_line=$(sed -n '/^\$ kavrel-poker --bogus$/{n;n;p;q}' "$golden/usage_errors.out")
status=0
timeout 60 "$wine" "$exe" --version </dev/null >"$work/out" 2>"$work/err" || status=$?
no_cr "$work/out" "--version"
if [ "$status" -ne 0 ] || ! grep -Fqx -e "$version_line" "$work/out"; then
    echo "smoke run: --version gave status $status and: $(cat "$work/out")" >&2
    exit 1
fi
status=0
timeout 60 "$wine" "$exe" --bogus </dev/null >"$work/out" 2>"$work/err" || status=$?
no_cr "$work/err" "an unknown option's message"
# The message names the program as it was started (its argv[0], as Wine passes it on).
started_as=$(head -n1 "$work/err")
started_as=${started_as%"${unknown_line#kavrel-poker}"}
if [ "$status" -ne 2 ] || [ -s "$work/out" ] || [ -z "$started_as" ] ||
    ! grep -Fqx -e "${unknown_line/#kavrel-poker/$started_as}" "$work/err" ||
    ! grep -Fqx -e "${hint_line/kavrel-poker/$started_as}" "$work/err"; then
    echo "smoke run: --bogus gave status $status, expected 2 and a message on stderr" >&2
    exit 1
fi
# --help names the Windows console's keys: the Windows help's golden file, line for line.
status=0
timeout 60 "$wine" "$exe" --help </dev/null >"$work/out" 2>"$work/err" || status=$?
if [ "$status" -ne 0 ] || ! cmp -s "$work/out" "$golden/help_windows.out"; then
    echo "smoke run: --help gave status $status and not the Windows help:" >&2
    diff "$work/out" "$golden/help_windows.out" >&2 || true
    exit 1
fi
# --analyse with the suit symbols: the program reads its wide command line, so the symbols
# arrive whatever Windows' ANSI code page, and the answer is the example's, in LF.
status=0
LC_ALL=C.UTF-8 timeout 60 "$wine" "$exe" --analyse 'K♣ 9♣ Q♠ 6♠ 7♣' </dev/null >"$work/out" \
    2>"$work/err" || status=$?
if [ "$status" -ne 0 ] || ! cmp -s "$work/out" "$golden/analysis_example.out"; then
    echo "smoke run: --analyse with suit symbols gave status $status:" >&2
    cat "$work/err" >&2
    diff "$work/out" "$golden/analysis_example.out" >&2 || true
    exit 1
fi
echo "smoke run: --version, --help, --analyse with suit symbols and an unknown option answered, in LF"
