#!/usr/bin/env python3
"""Everything that is made from the game's sources, made again, in order (run by
`cmake --build DIR --target regen`):

 1. the shipped session solution (src/coach/session_worth.inc), only when its inputs changed:
    the solver runs when the digest of SESSION_INPUTS differs from the one the file records;
 2. the strategy chart (src/coach/chart_lines.inc), only when its inputs changed (the
    session solution among them), the same way;
 3. the rebuild, so the rest is made by the game as it now is;
 4. the golden files (tests/golden/*.out: every transcript, help*.out, analysis_*.out) and
    tests/golden/odds.out, from the scripted runs and one run of --odds;
 5. every generated region of README.md, doc/kavrel-poker.6.in and doc/README-windows.txt
    (tests/docs/check_docs.py), from the golden files and the game's texts;
 6. the rebuild of what embeds them (the man page of the build tree).

Usage: regen.py BUILD_DIR SOLVER DERIVER   (the build's kavrel_session_solve and
kavrel_chart_derive programs)

Then ./test.sh (or ctest) runs every test against what was made.
"""
import hashlib
import os
import subprocess
import sys
import time

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
SOLUTION = "src/coach/session_worth.inc"
# What the session solution is worked out from: the pay table and the hand classifier, the
# dealer, the holds' tables and the solver.
SESSION_INPUTS = [
    "bench/session_solve.cpp",
    "src/core/cards.h", "src/core/dealer.h", "src/core/hand_rank.cpp", "src/core/hand_rank.h",
    "src/core/outcomes.cpp", "src/core/outcomes.h", "src/core/state.h",
    "src/coach/coach_holds.cpp", "src/coach/coach_holds.h",
    "src/coach/hold_outcomes.cpp", "src/coach/hold_outcomes.h",
    "src/coach/odds_tables.cpp", "src/coach/odds_tables.h",
    "src/coach/pay_table.cpp", "src/coach/pay_table.h",
    "src/coach/session.cpp", "src/coach/session.h",
]
CHART = "src/coach/chart_lines.inc"
# What the chart is derived from: the pay table, the dealer and the holds' values as for the
# session, the session solution (its rules' next-start worths), the chart's patterns and the
# derivation.
CHART_INPUTS = [p for p in SESSION_INPUTS if p != "bench/session_solve.cpp"] + [
    SOLUTION, "bench/chart_derive.cpp",
    "src/coach/chart.cpp", "src/coach/chart.h", "src/coach/chart_odds.cpp",
    "src/coach/chart_odds.h", "src/coach/canonical_deals.h",
]
DIGEST_LEAD = "// Inputs' digest (tools/regen.py): "
# The tests that write the golden files with KAVREL_UPDATE_GOLDEN=1 (each has Golden in its
# name), and the docs' check, which runs after them.
GOLDEN_TESTS = "Golden"
DOCS_TEST = "^GoldenDocs$"


def step(what):
    print("regen: " + what, flush=True)


def run(*command, env=None):
    subprocess.run(command, check=True, cwd=ROOT, env=env)


def inputs_digest(inputs):
    digest = hashlib.sha256()
    for path in inputs:
        with open(os.path.join(ROOT, path), "rb") as f:
            digest.update(path.encode() + b"\0" + f.read() + b"\0")
    return digest.hexdigest()


def recorded_digest(made):
    with open(os.path.join(ROOT, made), encoding="utf-8") as f:
        for line in f:
            if line.startswith(DIGEST_LEAD):
                return line[len(DIGEST_LEAD):].strip()
    return None


def make_again(build, what, doing, made, inputs, target, program):
    """Runs the build's program `target` to write `made` again, with the digest of its inputs
    in its first line, unless the digest it records is already theirs."""
    digest = inputs_digest(inputs)
    if recorded_digest(made) == digest:
        step("the %s is up to date with its inputs" % what)
        return
    step("%s (its inputs changed) ..." % doing)
    run("cmake", "--build", build, "--target", target)
    path = os.path.join(ROOT, made)
    started = time.monotonic()
    run(program, path + ".new")
    with open(path + ".new", encoding="utf-8") as f:
        text = f.read()
    with open(path, "w", encoding="utf-8") as f:
        f.write(DIGEST_LEAD + digest + "\n" + text)
    os.remove(path + ".new")
    step("%s made in %.0f s of wall time" % (what, time.monotonic() - started))


def main(args):
    if len(args) != 3:
        sys.exit(__doc__)
    build = os.path.abspath(args[0])
    make_again(build, "session solution", "solving the session: some minutes of core time",
               SOLUTION, SESSION_INPUTS, "kavrel_session_solve", os.path.abspath(args[1]))
    make_again(build, "strategy chart", "deriving the strategy chart: some seconds",
               CHART, CHART_INPUTS, "kavrel_chart_derive", os.path.abspath(args[2]))
    step("rebuilding ...")
    run("cmake", "--build", build)
    update = dict(os.environ, KAVREL_UPDATE_GOLDEN="1")
    step("writing the golden files and odds.out ...")
    run("ctest", "--test-dir", build, "-R", GOLDEN_TESTS, "-E", DOCS_TEST, "-j",
        str(os.cpu_count() or 1), "--output-on-failure", env=update)
    step("writing the docs' generated regions ...")
    run("ctest", "--test-dir", build, "-R", DOCS_TEST, "--output-on-failure", env=update)
    step("rebuilding what embeds them ...")
    run("cmake", "--build", build)
    step("done; git diff shows what changed, and ./test.sh runs every test")


if __name__ == "__main__":
    main(sys.argv[1:])
