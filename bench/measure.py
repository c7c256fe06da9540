"""Runs the benchmarks and the pseudo-terminal measurements, prints one table of figures
next to their targets, and exits non-zero when a target is missed.

Counts, sizes and memory are exact and always held. Times vary with the machine: the full
run fails when any time is over its target; with --quick (CI) times are measured and shown
next to their targets, one that is over is marked SLOW, but none fails the run, so a busy or
small machine cannot fail on noise.
"""

import argparse
import json
import os
import resource
import tempfile
import time
import statistics
import subprocess
import sys

import timed_game
import write_trace

UNIT_NS = {"ns": 1, "us": 1e3, "ms": 1e6, "s": 1e9}


def run_benchmarks(binary, quick):
    args = [binary, "--benchmark_format=json",
            "--benchmark_min_time=%s" % ("0.05" if quick else "0.5"),
            "--benchmark_repetitions=%d" % (3 if quick else 5),
            "--benchmark_report_aggregates_only=true"]
    out = subprocess.run(args, check=True, capture_output=True, text=True).stdout
    results = {}
    for b in json.loads(out)["benchmarks"]:
        if b.get("error_occurred"):
            raise SystemExit("benchmark %s failed: %s" % (b["name"], b.get("error_message")))
        if b.get("aggregate_name") != "median":
            continue
        scale = UNIT_NS[b["time_unit"]]
        results[b["run_name"]] = {
            "real_ns": b["real_time"] * scale,
            "cpu_ns": b["cpu_time"] * scale,
            "counters": {k: v for k, v in b.items() if k in ("bytes", "redraws", "hands")},
        }
    return results


def time_sessions(game, sessions, games):
    keys, rss = {}, []
    for _ in range(sessions):
        r = timed_game.play([game], [b"12345"] * games)
        if r["status"] != 0:
            raise SystemExit("the game ended with status %d" % r["status"])
        rss.append(r["rss_kib"])
        for step, times in r["keys"].items():
            keys.setdefault(step, []).extend(times)
    return keys, max(rss)


def time_odds(game):
    """One run of kavrel-poker --odds, its output to a pipe (so no progress line): the wall
    time in seconds, the CPU time in core-seconds (user and system, summed over its threads:
    the figure that holds from one machine to another, where the wall time depends on the
    cores free) and the output."""
    before = resource.getrusage(resource.RUSAGE_CHILDREN)
    start = time.monotonic()
    r = subprocess.run([game, "--odds"], check=True, capture_output=True)
    wall = time.monotonic() - start
    after = resource.getrusage(resource.RUSAGE_CHILDREN)
    cpu = (after.ru_utime - before.ru_utime) + (after.ru_stime - before.ru_stime)
    return wall, cpu, r.stdout


def solve_session(solver):
    """Runs the session solver from scratch into a temporary file: its core-seconds (user and
    system time of the child, every thread), its wall time, its report and its output."""
    before = resource.getrusage(resource.RUSAGE_CHILDREN)
    start = time.monotonic()
    with tempfile.TemporaryDirectory() as tmp:
        out = os.path.join(tmp, "session_worth.inc")
        r = subprocess.run([solver, out], check=True, capture_output=True, text=True)
        with open(out, "rb") as f:
            data = f.read()
    wall = time.monotonic() - start
    after = resource.getrusage(resource.RUSAGE_CHILDREN)
    core = (after.ru_utime - before.ru_utime) + (after.ru_stime - before.ru_stime)
    return core, wall, r.stderr, data


def fmt_time(ns):
    if ns >= 1e6:
        return "%.2f ms" % (ns / 1e6)
    if ns >= 1e3:
        return "%.2f us" % (ns / 1e3)
    return "%.1f ns" % ns


class Table:
    def __init__(self, quick):
        self.rows, self.failed, self.quick = [], False, quick

    def info(self, figure, measured):
        self.rows.append((figure, measured, "-", ""))

    def exact(self, figure, measured_text, ok, target):
        self.rows.append((figure, measured_text, target, "PASS" if ok else "FAIL"))
        self.failed |= not ok

    def timed(self, figure, value, limit, text, target):
        if value <= limit:
            verdict = "PASS"
        elif self.quick:
            verdict = "SLOW"
        else:
            verdict = "FAIL"
            self.failed = True
        self.rows.append((figure, text, target, verdict))

    def print(self):
        heads = ("Figure", "Measured", "Target", "Result")
        widths = [max(len(str(r[i])) for r in self.rows + [heads]) for i in range(4)]
        line = "  ".join("%-*s" % (w, h) for w, h in zip(widths, heads))
        print(line)
        print("  ".join("-" * w for w in widths))
        for r in self.rows:
            print("  ".join("%-*s" % (w, c) for w, c in zip(widths, r)).rstrip())


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--bench", required=True, help="the benchmark binary")
    ap.add_argument("--game", required=True, help="the game binary")
    ap.add_argument("--quick", action="store_true", help="short runs; times shown, not held")
    ap.add_argument("--solver", help="the session solver (kavrel_session_solve)")
    ap.add_argument("--session", action="store_true",
                    help="solve the session from scratch and time it in core-seconds")
    a = ap.parse_args()

    bench = run_benchmarks(a.bench, a.quick)
    keys, rss_kib = time_sessions(a.game, 2 if a.quick else 6, 4 if a.quick else 9)
    # The first start of a freshly built binary pays for reading it from disk; not counted.
    timed_game.startup_times([a.game], 1)
    startups = timed_game.startup_times([a.game], 20 if a.quick else 60)
    # One game that draws nothing and one that replaces two cards, so the replacement and
    # reveal boards are counted too.
    # Each board in each mode: the full board (132 x 50) and the compact one (80 x 24), plain
    # and with the coach's lines.
    traces = {}
    for mode, options in (("plain", ()), ("coach", ("--coach",))):
        for layout, size in (("full", (50, 132)), ("compact", (24, 80))):
            calls, _ = write_trace.trace_session(a.game, [b"12345", b"135"], options, size)
            traces[layout, mode] = write_trace.screens_of(calls)
    traced = traces["full", "plain"]

    t = Table(a.quick)
    board = bench["BM_RenderBoard"]
    t.timed("render one board, UTF-8 included (%d bytes)" % board["counters"]["bytes"],
            board["cpu_ns"], 10e3, fmt_time(board["cpu_ns"]), "<= 10 us")
    t.info("classify one hand", fmt_time(bench["BM_RankHand"]["cpu_ns"]))
    every = bench["BM_RankAllHands"]
    t.timed("classify all 2,598,960 hands, one thread", every["cpu_ns"], 100e6,
            fmt_time(every["cpu_ns"]), "<= 100 ms")
    hard = [v["cpu_ns"] for k, v in bench.items() if k.startswith("BM_CoachHardHand/")]
    t.timed("coach: all 32 holds, slowest of %d hard hands" % len(hard), max(hard), 50e6,
            fmt_time(max(hard)), "<= 50 ms")
    # These runs set their own time or iterations, which their names carry after a '/'.
    random_mean = next(v["cpu_ns"] for k, v in bench.items()
                       if k.startswith("BM_CoachRandomHands/"))
    t.info("coach: all 32 holds, mean over 1,000 random hands", fmt_time(random_mean))
    slowest = next(v["real_ns"] for k, v in bench.items()
                   if k.startswith("BM_CoachSlowestRandomHand/"))
    t.timed("coach: all 32 holds, slowest of 200 random hands", slowest, 50e6,
            fmt_time(slowest), "<= 50 ms")
    for i, hold in enumerate(("12345", "135", "x")):
        g = bench["BM_Game/%d/real_time" % i]
        t.info("scripted game, hold %s (%d redraws), no pauses" % (hold, g["counters"]["redraws"]),
               fmt_time(g["real_ns"]))

    screens, strays = traced["screens"], list(traced["strays"])
    t.exact("write calls per screen (%d screens traced)" % len(screens),
            "%d writes / %d screens" % (len(screens) + len(strays), len(screens)),
            not strays and len(screens) > 0, "1")
    t.exact("largest screen", "%d bytes" % max(screens), max(screens) <= 4096, "<= 4096 bytes")
    t.info("title screen / smallest board", "%d / %d bytes" % (screens[0], min(screens[1:])))
    for mode in ("plain", "coach"):
        full, compact = traces["full", mode], traces["compact", mode]
        for layout, tr in (("full", full), ("compact", compact)):
            if layout == "full" and mode == "plain":
                continue  # the rows above
            n = len(tr["screens"])
            t.exact("%s board, %s: write calls per screen (%d screens)" % (layout, mode, n),
                    "%d writes / %d screens" % (n + len(tr["strays"]), n),
                    not tr["strays"] and n > 0, "1")
            strays += tr["strays"]
        largest_full, largest_compact = max(full["screens"]), max(compact["screens"])
        t.exact("largest screen, %s: compact / full board" % mode,
                "%d / %d bytes" % (largest_compact, largest_full),
                largest_compact <= largest_full, "compact <= full")

    start_ms = statistics.median(startups) * 1e3
    t.timed("start-up to the complete title screen (median of %d)" % len(startups),
            start_ms, 5.0, "%.2f ms (max %.2f)" % (start_ms, max(startups) * 1e3), "<= 5 ms")
    for step, times in keys.items():
        if times:
            t.info("%s -> complete next screen (median, max of %d)" % (step, len(times)),
                   "%.3f ms, %.3f ms" % (statistics.median(times) * 1e3, max(times) * 1e3))
    t.exact("peak RSS (VmHWM)", "%d KiB" % rss_kib, rss_kib <= 4096, "<= 4096 KiB")

    ours = bench["BM_Game/1/real_time"]
    shell = bench["BM_GameShellClear/1/real_time"]
    redraws = ours["counters"]["redraws"]
    per_clear = (shell["real_ns"] - ours["real_ns"]) / redraws
    t.info('system("clear") per redraw', fmt_time(per_clear))
    t.info('game hold 135, system("clear") per redraw vs ours',
           "%s vs %s: %.0fx slower" % (fmt_time(shell["real_ns"]), fmt_time(ours["real_ns"]),
                                       shell["real_ns"] / ours["real_ns"]))

    cores = os.cpu_count()
    by_tables = next(v["cpu_ns"] for k, v in bench.items()
                     if k.startswith("BM_OddsDealByTables/"))
    direct = next(v["cpu_ns"] for k, v in bench.items() if k.startswith("BM_OddsDealDirect/"))
    t.info("--odds: one fresh deal through the tables (mean of 1,000)", fmt_time(by_tables))
    t.info("--odds: the same deals the direct way (the coach's 32 holds)",
           "%s: %.0fx the tables' cost" % (fmt_time(direct), direct / by_tables))
    t.info("--odds: the direct way over all 15,019,680 suit-canonical deals, %d cores"
           % cores, "%.0f s (estimated from the sample)" % (direct * 15019680 / cores / 1e9))
    tables = next(v["real_ns"] for k, v in bench.items() if k.startswith("BM_OddsTables/"))
    t.info("--odds: the holds' tables, %d cores" % cores, fmt_time(tables))
    if a.quick:
        # The test run works the odds out once already (tests/e2e/odds_test.cpp).
        t.info("--odds: whole run, wall time", "not run with --quick")
    else:
        seconds, core_seconds, out = time_odds(a.game)
        t.timed("--odds: whole run, wall time on %d cores" % cores, seconds, 10.0,
                "%.2f s" % seconds, "<= 10 s on 8 cores")
        t.info("--odds: whole run, CPU time (core-seconds)", "%.1f core-s" % core_seconds)
        golden = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tests",
                              "golden", "odds.out")
        with open(golden, "rb") as f:
            same = out == f.read()
        t.exact("--odds: the figures printed", "the same" if same else "different", same,
                "as tests/golden/odds.out")

    if a.session and a.solver:
        core, wall, report, data = solve_session(a.solver)
        t.timed("session solver from scratch (%s), core-seconds" % report.strip().splitlines()[-1],
                core, 600.0, "%.0f core-s (%.1f s wall)" % (core, wall), "<= 600 core-s")
        shipped = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "src", "coach",
                               "session_worth.inc")
        with open(shipped, "rb") as f:
            kept = f.read()
        # The shipped file records, in a first line of its own, the digest of the inputs it was
        # solved from (tools/regen.py); the solver's output is the rest.
        if kept.startswith(b"// Inputs' digest"):
            kept = kept.split(b"\n", 1)[1]
        same = data == kept
        t.exact("session solver: its output", "the same" if same else "different", same,
                "as src/coach/session_worth.inc")
    else:
        t.info("session solver from scratch", "not run (bench/run --session runs it)")

    t.print()
    if strays:
        print("\noutput calls that are not one whole screen:")
        for c in strays[:10]:
            print("  fd %d %s %d bytes: %r" % (c["fd"], c["call"], c["bytes"], c["data"][:40]))
    slow = sum(1 for r in t.rows if r[3] == "SLOW")
    if a.quick:
        print("\nquick run: %s; times shown, not held (%d over target)"
              % ("an exact figure was missed" if t.failed else "the exact figures held", slow))
    else:
        print("\nfull run: %s" % ("a target was missed" if t.failed else "all targets held"))
    return 1 if t.failed else 0


if __name__ == "__main__":
    sys.exit(main())
