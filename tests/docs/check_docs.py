#!/usr/bin/env python3
"""Holds the docs to the game: every text or figure that README.md, the pages
under doc/ that quote the game (doc/terminal.md, doc/trainer.md), the man page
(doc/kavrel-poker.6.in) and doc/README-windows.txt quote is marked in the doc, and each
marked region must show what the game's texts (tests/texts) and its golden output
(tests/golden/) say.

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

With KAVREL_UPDATE_GOLDEN set (not "0"), as regen runs it, a region that differs is rewritten:
an exact one whole, one that quotes part of a text where it showed that text as it was at the
last commit (git), or else at the last commit that changed the doc; a region that cannot be
rewritten is reported.

It also holds the hand-run valgrind command of doc/hardening.md to the one .ci/hardening.sh
runs (the same memcheck options and the same tests left out), and checks that every link of
README.md and doc/*.md to a file of the tree, and to a heading in it, leads somewhere.

Usage: check_docs.py   (exit status 1 and one line per region that differs)
"""
import difflib
import os
import re
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.normpath(os.path.join(HERE, "..", ".."))
sys.path.insert(0, os.path.join(ROOT, "tests", "texts"))
sys.path.insert(0, os.path.join(ROOT, "tests", "support"))
import subprocess  # noqa: E402

import board_model  # noqa: E402
import screen_texts  # noqa: E402
from screen_texts import utf8_of  # noqa: E402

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


def worktree_bytes(path):
    with open(os.path.join(ROOT, path), "rb") as f:
        return f.read()


def git(*args):
    return subprocess.run(["git", "-C", ROOT] + list(args), check=True,
                          capture_output=True).stdout


def texts_at(commit):
    """The texts as they were at a commit, or None where they cannot be read there (outside a
    git checkout, or a tree this reader no longer reads)."""
    try:
        return Texts(lambda path: git("show", commit + ":" + path))
    except (OSError, subprocess.CalledProcessError, ValueError, KeyError, IndexError,
            UnicodeDecodeError):
        return None


def texts_made_from(doc):
    """What the doc's regions may have been made from, most likely first: the texts of the last
    commit (which the docs check passed at, so its docs show them), then of the last commit
    that changed the doc (for a text committed before regen ran)."""
    made = []
    try:
        commits = ["HEAD", git("log", "-1", "--format=%H", "--", doc).decode().strip()]
    except (OSError, subprocess.CalledProcessError):
        return made
    for commit in dict.fromkeys(c for c in commits if c):
        texts = texts_at(commit)
        if texts is not None:
            made.append(texts)
    return made


class Texts:
    """The texts the docs quote, from one state of the checkout: the game's texts and the
    board's fragments (screen_texts) and the game's output held by the golden files."""

    def __init__(self, read_bytes):
        self.read_bytes = read_bytes
        self.TEXT, self.OUTCOMES, self.PAY_ROWS, _ = screen_texts.load(
            lambda path: read_bytes(path).decode("utf-8"))

    def golden(self, name):
        """tests/golden/NAME.out, the game's own output as the golden tests hold it."""
        return self.read_bytes("tests/golden/%s.out" % name)


def pay_phrases(texts):
    paid = ", ".join("%s %d" % (PROSE_NAMES[o.category], o.multiplier)
                     for o in texts.OUTCOMES if o.multiplier > 0)
    figures = ["%d" % r.multiplier for r in texts.PAY_ROWS]
    return paid, ", ".join(figures[:-1]) + " and " + figures[-1]


def option_rows(help_text):
    """The options as --help lists them (from the game's options table): (names, what it does,
    the long names it goes together with), in the help's order; "--" left out."""
    lines = help_text.split("\n")
    rows, pairs, needed = [], set(), set()
    at = lines.index("Options:") + 1
    while lines[at].strip():
        names, what = lines[at][2:22].strip(), lines[at][22:].strip()
        if names != "--":
            rows.append((names, what))
        at += 1
    for line in lines[at:]:
        m = re.match(r"    (--\S+)\s+with (.*)$", line)
        if m:
            # "with --analyse, which it needs; --odds": the one it needs, then the others.
            for other in re.split(r"[,;] ", m.group(2).replace(", which it needs", "")):
                pairs.add((m.group(1), other))
                pairs.add((other, m.group(1)))
            needed.update((m.group(1), n) for n in re.findall(r"(--\S+), which it needs",
                                                              m.group(2)))

    def long_name(names):
        return [w for w in names.replace(",", " ").split() if w.startswith("--")][0]
    def goes(names):
        return [long_name(n) + (" (which it needs)" if (long_name(names), long_name(n)) in needed
                                else "")
                for n, _ in rows if (long_name(names), long_name(n)) in pairs]
    return [(names, what, goes(names)) for names, what in rows]


def options_table(help_text, markdown):
    """The options table of README (Markdown) or of the man page (two columns at a tab)."""
    if markdown:
        out = ["| option | what it does | goes together with |", "| --- | --- | --- |"]
        for names, what, goes in option_rows(help_text):
            shown_names = ", ".join("`%s`" % n.strip() for n in names.split(","))
            out.append("| %s | %s | %s |" % (shown_names, what,
                                            ", ".join(re.sub(r"^(\S+)", r"`\1`", g) for g in goes) or "nothing"))
        return "\n".join(out)
    out = ["option\tgoes together with"]
    for names, _, goes in option_rows(help_text):
        out.append("%s\t%s" % (names, ", ".join(goes) or "nothing"))
    return "\n".join(out)


def expected(name, texts):
    """The text a marker names, as a terminal shows it; NAME:N is its line N (from 1), white
    space around it dropped."""
    TEXT, OUTCOMES, PAY_ROWS, golden_file = texts.TEXT, texts.OUTCOMES, texts.PAY_ROWS, texts.golden
    if ":" in name:
        whole, number = name.rsplit(":", 1)
        lines = [line.strip() for line in expected(whole, texts).split("\n") if line.strip()]
        return lines[int(number) - 1]
    paid, board_figures = pay_phrases(texts)
    if name == "help":
        return "$ kavrel-poker --help\n" + shown(golden_file("help"))
    if name in ("options", "manOptions"):
        return options_table(golden_file("help").decode("utf-8"), name == "options")
    if name == "board":
        return shown(board_model.board(45, 5, PICTURE_HAND) + TEXT["holdPrompt"])
    if name == "compactHoldPrompt":
        # The hold prompt as the compact board lays it out: at its inner margin, two columns in.
        return "\n".join("  " + line.lstrip(" \t")
                         for line in shown(TEXT["holdPrompt"]).split("\n"))
    if name == "compactPayRows":
        # The compact board's four pay-table rows, which show the same whatever the chips and
        # the hand.
        return "\n".join(golden_file("compact_board_widest").decode("utf-8").split("\n")[3:7])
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
        return shown(TEXT["tooSmallForm"] % (79, 21))  # the compact board's size
    if name == "analysisFlush":
        return '$ kavrel-poker --analyse "10H JH QH KH 2H"\n' + shown(golden_file("analysis_flush"))
    if name == "odds":
        return shown(golden_file("odds"))
    if name == "strategy":
        return "$ kavrel-poker --strategy\n" + shown(golden_file("strategy"))
    if name.startswith("golden."):
        return shown(golden_file(name[7:]).replace(b"\\ no line end", b""))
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


def man_escaped(text):
    """Plain text as the man page's source writes it."""
    return text.replace("\\", r"\e").replace("-", r"\-").replace("'", r"\(aq")


def rendered(path, line):
    """One line of a region as the check reads it, or None when it shows nothing."""
    got = region_lines(path, [line])
    return got[0].expandtabs(8).rstrip() if got else None


def shown_lines(text):
    return [line.expandtabs(8).rstrip() for line in text.split("\n")]


def replaced_in(path, raw, old, new):
    """The raw line with the old shown text in it replaced by the new, or None."""
    if path.endswith(".6.in"):
        old, new = man_escaped(old), man_escaped(new)
    if old and old in raw:
        return raw.replace(old, new, 1)
    if old and old in raw.expandtabs(8):
        return raw.expandtabs(8).replace(old, new, 1)
    return None


def regenerated(path, how, region, old, new):
    """The region made to show the new text where it showed the old one (the text as it was
    at the last commit), or None when that cannot be done."""
    olds, news = shown_lines(old), shown_lines(new)
    # The lines as the texts have them, tabs and all, to replace where a region keeps tabs.
    olds_raw, news_raw = old.split("\n"), new.split("\n")
    if len(olds_raw) != len(olds) or len(news_raw) != len(news):
        return None

    def swapped(raw, o, n):
        if not olds[o].strip() and not news[n].strip():
            return raw  # a blank line stays
        return (replaced_in(path, raw, olds_raw[o].strip(), news_raw[n].strip())
                or replaced_in(path, raw, olds[o].strip(), news[n].strip()))
    out = list(region)
    if how == "lines":
        olds_at = [i for i, w in enumerate(olds) if w]
        news_at = [i for i, w in enumerate(news) if w]
        if len(olds_at) != len(news_at):
            return None
        rows = [(i, rendered(path, r)) for i, r in enumerate(region)]
        rows = [(i, g) for i, g in rows if g is not None]
        want = [olds[i] for i in olds_at]
        for start in range(len(rows) - len(want) + 1):
            if all(g.startswith(w) for (_, g), w in zip(rows[start:start + len(want)], want)):
                for (i, _), o, n in zip(rows[start:start + len(want)], olds_at, news_at):
                    line = swapped(out[i], o, n)
                    if line is None:
                        return None
                    out[i] = line
                return out
        return None
    if how == "excerpt":
        # Each old line's place in the new text: where the two agree, or where a run of lines
        # was replaced by as many (new figures); a line dropped or added elsewhere moves the rest.
        placed = {}
        matcher = difflib.SequenceMatcher(None, olds, news, autojunk=False)
        for tag, i1, i2, j1, j2 in matcher.get_opcodes():
            if tag == "equal" or (tag == "replace" and i2 - i1 == j2 - j1):
                placed.update((i1 + k, j1 + k) for k in range(i2 - i1))
        at = 0
        for i, raw in enumerate(region):
            g = rendered(path, raw)
            if g is None or g == "...":
                continue
            while at < len(olds) and olds[at] != g:
                at += 1
            if at == len(olds) or at not in placed:
                return None
            line = swapped(raw, at, placed[at])
            if line is None:
                return None
            out[i] = line.rstrip()
            at += 1
        return out
    if how == "phrase":
        old_words, new_words = old.split(), new.split()
        if path.endswith(".6.in"):
            old_words = [man_escaped(w) for w in old_words]
            new_words = [man_escaped(w) for w in new_words]
        joined = "\n".join(region)
        m = re.search(r"\s+".join(re.escape(w) for w in old_words), joined)
        if not m:
            return None
        gaps = re.findall(r"\s+", m.group())
        text = new_words[0]
        for k, w in enumerate(new_words[1:]):
            text += ("\n" if k < len(gaps) and "\n" in gaps[k] else " ") + w
        return (joined[:m.start()] + text + joined[m.end():]).split("\n")
    if how == "figures":
        old_figures, new_figures = re.findall(NUMBER, old), re.findall(NUMBER, new)
        if len(old_figures) != len(new_figures):
            return None
        at = [0]

        def swap(m):
            if m.group() not in old_figures:
                return m.group()
            k = old_figures.index(m.group(), at[0]) if m.group() in old_figures[at[0]:] \
                else old_figures.index(m.group())
            at[0] = k + 1
            return new_figures[k]
        return [re.sub(NUMBER, swap, raw) for raw in region]
    return None


def collapsed(text):
    return " ".join(text.split())


NUMBER = r"\d[\d,]*(?:\.\d+)?"


def numbers(text):
    return set(re.findall(NUMBER, text))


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


def check(path, update, texts):
    """The doc's problems and the names it marks; with update, the doc's regions are
    rewritten where they differ (a region that quotes part of a text, from the texts of the
    last commit or of the last commit that changed the doc)."""
    begin, end = DOCS[path]
    lines = read(path).split("\n")
    before = texts_made_from(path) if update else []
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
        for one in name.split(","):
            marked.append(one)
            try:
                text = expected(one, texts)
            except (KeyError, IndexError, ValueError):
                problems.append("%s:%d: no text is named %s" % (path, start, one))
                continue
            wrong = differs(how, region_lines(path, region), text)
            if wrong and update and how == "exact" and path.endswith(".md"):
                fences = [line for line in region if line.startswith("```")]
                region = fences[:1] + text.rstrip("\n").split("\n") + fences[1:]
                continue
            if wrong and update and how == "exact" and path.endswith(".6.in"):
                region = [man_escaped(line) for line in text.rstrip("\n").split("\n")]
                continue
            for made in before if wrong and update else []:
                try:
                    new = regenerated(path, how, region, expected(one, made), text)
                except (KeyError, IndexError, ValueError):
                    new = None
                if new is not None and not differs(how, region_lines(path, new), text):
                    region, wrong = new, None
                    break
            if wrong:
                problems.append("%s:%d: %s (%s) %s" % (path, start, one, how, wrong))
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
    texts = Texts(worktree_bytes)
    problems = check_valgrind_command() + check_links()
    for path in DOCS:
        found, marked = check(path, update, texts)
        problems += found
        if not marked:
            problems.append("%s: no marked text" % path)
        print("%s: %s" % (path, " ".join(marked)))
    for p in problems:
        print(p, file=sys.stderr)
    if problems and update:
        print("check_docs.py: these regions could not be rewritten (a quoted text split or "
              "joined, or no git history to find what they quoted): edit them by hand",
              file=sys.stderr)
        return 1
    if problems:
        print("check_docs.py: the docs differ from the game's texts and its golden output "
              "(cmake --build BUILD --target regen rewrites them) or from .ci/hardening.sh, "
              "or link to nothing", file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
