#!/usr/bin/env python3
"""Holds the docs to the test-side text copy: every text or figure that README.md, the pages
under doc/ that quote the game (doc/terminal.md, doc/trainer.md), the man page
(doc/kavrel-poker.6.in) and doc/README-windows.txt quote is marked in the doc, and each
marked region must show what the copy (tests/texts/screen_texts.def, tests/golden/) says.

A region starts with a marker naming the text and how the region shows it, in the doc's own
comment syntax, and ends with an end marker:
    README.md, doc/*.md      <!-- text: NAME HOW -->      ...   <!-- text end -->
    doc/kavrel-poker.6.in    .\\" text: NAME HOW           ...   .\\" text end
    doc/README-windows.txt   #text: NAME HOW               ...   #text end
(the Windows build drops the # lines from README.txt). HOW is one of
    exact     the region is the text, line for line (a Markdown fence around it aside)
    excerpt   the region's lines are lines of the text, in order; a line "..." skips some
    lines     the text's lines stand in the region one after the other (a prompt's line may
              go on with what was typed at it)
    phrase    the region holds the text, white space and line breaks aside
    figures   every number in the region is a number of the text
Lines are compared as a terminal shows them: UTF-8, tabs expanded at 8 columns, no trailing
white space; the man page's requests and escapes are read as it renders them.

With KAVREL_UPDATE_GOLDEN set (not "0"), the exact regions of the Markdown docs are rewritten
from the copy instead of checked, and the other regions are checked.

It also holds the hand-run valgrind command of doc/hardening.md to the one .ci/hardening.sh
runs (the same memcheck options and the same tests left out), and checks that every link of
README.md and doc/*.md to a file of the tree, and to a heading in it, leads somewhere.

Usage: check_docs.py   (exit status 1 and one line per region that differs)
"""
import os
import re
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.normpath(os.path.join(HERE, "..", ".."))
sys.path.insert(0, os.path.join(ROOT, "tests", "texts"))
sys.path.insert(0, os.path.join(ROOT, "tests", "support"))
import board_model  # noqa: E402
from screen_texts import OUTCOMES, PAY_ROWS, TEXT, utf8_of  # noqa: E402

# How the prose names each paying category, best first.
PROSE_NAMES = {
    "royalFlush": "royal flush", "straightFlush": "straight flush",
    "fourOfAKind": "four of a kind", "fullHouse": "full house", "flush": "flush",
    "straight": "straight", "threeOfAKind": "three of a kind", "twoPairs": "two pairs",
}

DOCS = {
    "README.md": (r"<!-- text: (\S+) (\S+) -->$", r"<!-- text end -->$"),
    "doc/terminal.md": (r"<!-- text: (\S+) (\S+) -->$", r"<!-- text end -->$"),
    "doc/trainer.md": (r"<!-- text: (\S+) (\S+) -->$", r"<!-- text end -->$"),
    "doc/kavrel-poker.6.in": (r'\.\\" text: (\S+) (\S+)$', r'\.\\" text end$'),
    "doc/README-windows.txt": (r"#text: (\S+) (\S+)$", r"#text end$"),
}

# The board of README's picture: K♣ 9♣ Q♠ 6♠ 7♣ face up after a wager of 5 from 50 chips.
PICTURE_HAND = [(5, ord("K"), False), (5, ord("9"), False), (6, ord("Q"), False),
                (6, ord("6"), False), (5, ord("7"), False)]


def shown(cp437):
    """Code page 437 text as a terminal window shows it: UTF-8, tabs expanded."""
    return "\n".join(line.expandtabs(8).rstrip()
                     for line in utf8_of(cp437).decode("utf-8").split("\n"))


def read(path):
    with open(os.path.join(ROOT, path), encoding="utf-8") as f:
        return f.read()


def pay_phrases():
    paid = ", ".join("%s %d" % (PROSE_NAMES[o.category], o.multiplier)
                     for o in OUTCOMES if o.multiplier > 0)
    figures = ["%d" % r.multiplier for r in PAY_ROWS]
    return paid, ", ".join(figures[:-1]) + " and " + figures[-1]


def expected(name):
    """The text a marker names, as a terminal shows it; NAME:N is its line N (from 1), white
    space around it dropped."""
    if ":" in name:
        whole, number = name.rsplit(":", 1)
        lines = [line.strip() for line in expected(whole).split("\n") if line.strip()]
        return lines[int(number) - 1]
    paid, board_figures = pay_phrases()
    if name == "help":
        return "$ kavrel-poker --help\n" + shown(TEXT["helpText"])
    if name == "board":
        return shown(board_model.board(45, 5, PICTURE_HAND) + TEXT["holdPrompt"])
    if name == "compactPayRows":
        # The compact board's four pay-table rows, which show the same whatever the chips and
        # the hand.
        return "\n".join(shown(TEXT["compactBoardWidest"]).split("\n")[3:7])
    if name == "paid":
        return paid
    if name == "shown":
        return board_figures
    if name == "payTable":
        return "\n".join("%s\t%s\t%d" % (PROSE_NAMES[r.category],
                                         " ".join(str(r.multiplier * k) for k in range(1, 6)),
                                         next(o.multiplier for o in OUTCOMES
                                              if o.category == r.category))
                         for r in PAY_ROWS)
    if name == "tooSmallLine":
        return shown(TEXT["tooSmallLine"] % (79, 21))  # the compact board's size
    if name == "analysisFlush":
        return '$ kavrel-poker --analyse "10H JH QH KH 2H"\n' + shown(TEXT["analysisFlush"])
    if name == "odds":
        with open(os.path.join(ROOT, "tests", "golden", "odds.out"), "rb") as f:
            return shown(f.read())
    if name.startswith("golden."):
        with open(os.path.join(ROOT, "tests", "golden", name[7:] + ".out"), "rb") as f:
            return shown(f.read().replace(b"\\ no line end", b""))
    if name.startswith("outcome."):
        line = next(o.line for o in OUTCOMES if o.category == name[8:])
        return shown(line).strip("\n")
    if name in TEXT:
        return shown(TEXT[name]).strip("\n")
    raise KeyError(name)


_MAN_ESCAPES = [(r"\-", "-"), (r"\(aq", "'"), (r"\(em", "\u2014"), (r"\&", ""), (r"\e", "\\"),
                (r"\fI", ""), (r"\fB", ""), (r"\fR", ""), (r"\fP", ""),
                (r"\[u2665]", "\u2665"), (r"\[u2666]", "\u2666"), (r"\[u2663]", "\u2663"),
                (r"\[u2660]", "\u2660"), (r"\(SP", "\u2660"), (r"\(CL", "\u2663"),
                (r"\(DI", "\u2666"), (r"\(HE", "\u2665")]


def man_lines(lines):
    """The man page's lines as it renders them: font requests turned into their words,
    layout requests dropped, escapes resolved."""
    out = []
    for line in lines:
        m = re.match(r"\.(B|I|BR|RB|BI|IB|IR|RI)\s+(.*)$", line)
        if m:
            line = " ".join(w.strip('"') for w in re.findall(r'"[^"]*"|\S+', m.group(2)))
        elif line.startswith("."):
            continue
        for escape, plain in _MAN_ESCAPES:
            line = line.replace(escape, plain)
        out.append(line)
    return out


def region_lines(path, lines):
    if path.endswith(".6.in"):
        return man_lines(lines)
    return [line for line in lines if not line.startswith("```")]


def collapsed(text):
    return " ".join(text.split())


def numbers(text):
    return set(re.findall(r"\d[\d,]*(?:\.\d+)?", text))


def differs(how, region, text):
    """What is wrong with the region, or None."""
    got = [line.expandtabs(8).rstrip() for line in region]
    want = [line.expandtabs(8).rstrip() for line in text.split("\n")]
    if how == "exact":
        while want and want[-1] == "":
            want.pop()
        return None if got == want else "is not the text"
    if how == "excerpt":
        at = 0
        for line in got:
            if line == "...":
                continue
            while at < len(want) and want[at] != line:
                at += 1
            if at == len(want):
                return "has a line the text does not have (in that order): %r" % line
            at += 1
        return None
    if how == "lines":
        want = [w for w in want if w]
        for start in range(len(got) - len(want) + 1):
            # A prompt's line may go on with what was typed at it.
            if all(g.startswith(w) for g, w in zip(got[start:start + len(want)], want)):
                return None
        return "does not show the text's lines %r" % want
    if how == "phrase":
        return None if collapsed(text) in collapsed(" ".join(got)) else \
            "does not say %r" % collapsed(text)
    if how == "figures":
        found = numbers(" ".join(got))
        missing = sorted(found - numbers(text))
        if not found:
            return "holds no figure"
        return "has figures the text does not: %s" % ", ".join(missing) if missing else None
    return "has an unknown way %r" % how


def check(path, update):
    begin, end = DOCS[path]
    lines = read(path).split("\n")
    problems, marked, out, i = [], [], [], 0
    while i < len(lines):
        m = re.match(begin, lines[i])
        out.append(lines[i])
        i += 1
        if not m:
            continue
        name, how = m.group(1), m.group(2)
        start = i
        while i < len(lines) and not re.match(end, lines[i]):
            i += 1
        if i == len(lines):
            problems.append("%s:%d: text %s has no end marker" % (path, start, name))
            out += lines[start:]  # the rest of the doc as it is, never cut off
            break
        region = lines[start:i]
        rewritten = False
        for one in name.split(","):
            marked.append(one)
            try:
                text = expected(one)
            except (KeyError, IndexError, ValueError):
                problems.append("%s:%d: no text is named %s" % (path, start, one))
                continue
            if update and how == "exact" and path.endswith(".md"):
                fences = [line for line in region if line.startswith("```")]
                out += fences[:1] + text.rstrip("\n").split("\n") + fences[1:]
                rewritten = True
                continue
            wrong = differs(how, region_lines(path, region), text)
            if wrong:
                problems.append("%s:%d: %s (%s) %s" % (path, start, one, how, wrong))
        if not rewritten:
            out += region
    if update and out != lines:
        with open(os.path.join(ROOT, path), "w", encoding="utf-8") as f:
            f.write("\n".join(out))
    return problems, marked


def valgrind_run(path):
    """The memcheck options (all but the log file) and the tests left out (ctest -E) of the
    valgrind run that a script or doc writes, its lines joined where they go on."""
    text = read(path).replace("\\\n", " ")
    launcher = re.search(r'KAVREL_E2E_LAUNCHER="[^"]*valgrind\)?([^"]*)"', text)
    left_out = re.search(r"ctest --test-dir build-valgrind .*?-E '([^']*)'", text)
    if not launcher or not left_out:
        return None
    options = sorted(w for w in launcher.group(1).split() if not w.startswith("--log-file="))
    return options, left_out.group(1)


def check_valgrind_command():
    """doc/hardening.md's hand-run valgrind command is the one .ci/hardening.sh runs."""
    ci, doc = valgrind_run(".ci/hardening.sh"), valgrind_run("doc/hardening.md")
    if ci is None or doc is None:
        return ["doc/hardening.md, .ci/hardening.sh: no valgrind run of the e2e tests found"]
    if ci != doc:
        return ["doc/hardening.md: the valgrind command differs from .ci/hardening.sh's: "
                "%r against %r" % (doc, ci)]
    return []


def heading_anchors(path):
    """The anchors of a Markdown file's headings, as GitHub makes them."""
    anchors = set()
    for line in read(path).split("\n"):
        m = re.match(r"#+ (.*)$", line)
        if m:
            title = re.sub(r"[^\w\- ]", "", m.group(1).lower())
            anchors.add(title.replace(" ", "-"))
    return anchors


def check_links():
    """Every link from README.md and doc/*.md to a file of the tree (and a heading in it)
    leads somewhere."""
    problems = []
    pages = ["README.md"] + sorted("doc/" + f for f in os.listdir(os.path.join(ROOT, "doc"))
                                   if f.endswith(".md"))
    for page in pages:
        for target in re.findall(r"\]\(([^)\s]+)\)", read(page)):
            if re.match(r"[a-z]+:", target):
                continue  # a web address
            path, _, anchor = target.partition("#")
            path = os.path.normpath(os.path.join(os.path.dirname(page), path)) if path else page
            if not os.path.exists(os.path.join(ROOT, path)):
                problems.append("%s: the link to %s leads to no file" % (page, target))
            elif anchor and path.endswith(".md") and anchor not in heading_anchors(path):
                problems.append("%s: the link to %s leads to no heading" % (page, target))
    return problems


def main():
    update = os.environ.get("KAVREL_UPDATE_GOLDEN", "0") not in ("", "0")
    problems = check_valgrind_command() + check_links()
    for path in DOCS:
        found, marked = check(path, update)
        problems += found
        if not marked:
            problems.append("%s: no marked text" % path)
        print("%s: %s" % (path, " ".join(marked)))
    for p in problems:
        print(p, file=sys.stderr)
    if problems:
        print("check_docs.py: the docs differ from tests/texts/screen_texts.def, tests/golden "
              "or .ci/hardening.sh, or link to nothing (KAVREL_UPDATE_GOLDEN=1 rewrites the "
              "Markdown docs' exact blocks)", file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
