"""The texts the game shows, as the tests find them: those the game holds as data read from its
own source (src/core/below_board.h, title_text.cpp, outcomes.cpp, state.cpp; the forms of
GAME_FORMS, by the game's names), the board's fragments from screen_texts.def.

    TEXT["wagerPrompt"]      a text as code page 437 bytes (b"\\nplace your wager(1-10)")
    OUTCOMES                 the outcome lines, best first: (category, multiplier, line)
    PAY_ROWS                 the pay table's rows: (category, multiplier, name)
    GLYPHS                   (name, byte, UTF-8 glyph, ASCII stand-in), glyphs as bytes

Texts with %d, %c or %s marks are filled with Python's bytes formatting:
TEXT["boardChips"] % 50. utf8_of, ascii_of and on_terminal translate what the game writes
into what a terminal receives.

For shell scripts, as a terminal window shows a line (UTF-8, no white space around it):
    screen_texts.py line NAME N [VALUE...]    line N (from 1) of a text, its marks filled in order
    screen_texts.py regex NAME N [REGEX...]   the same as an extended regular expression, each
                                              mark replaced by the next REGEX
    screen_texts.py outcomes                  every outcome line, one a line
"""

import collections
import os
import re
import sys

DEF_FILE = os.path.join(os.path.dirname(os.path.abspath(__file__)), "screen_texts.def")
SRC = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "src"))

# The texts the game holds as constants, read from its own source, by the names the tests give
# them: the prompts and messages below the board (core/below_board.h).
GAME_TEXTS = {"wagerPromptText": "wagerPrompt", "invalidWagerText": "invalidWager",
              "tooFewChipsText": "tooFewChips", "holdPromptText": "holdPrompt",
              "inputEndedText": "inputEnded", "gameOverText": "farewell"}
_LITERALS = r'((?:\s*"(?:[^"\\\n]|\\.)*")+)'
# The texts the game holds as forms, with %d and %s marks where values go, by the game's own
# names: the usage errors and the version line, the size notice and the too-small line, the
# output error and the close-window line.
GAME_FORMS = {
    "src/game/options.h": ["versionForm", "usageErrorForm", "unknownOptionForm",
                           "extraOperandForm", "missingValueForm", "repeatedOptionForm",
                           "optionConflictForm", "neededOptionForm", "badValueForm",
                           "defaultProgramName"],
    "src/game/analyse.h": ["notACardForm", "notFiveCardsForm", "badHandForm", "badStartForm"],
    "src/game/size_notice.h": ["sizeNoticeForm", "windowsGrowText", "tooSmallForm",
                               "shortNoticeForm", "shortTooSmallForm", "shortSizeForm"],
    "src/console/text_out.h": ["outputErrorForm"],
    "src/console/console.h": ["closeWindowLine"],
}
_CONSTANT = re.compile(r"inline constexpr std::string_view (\w+) =" + _LITERALS + ";")
# The title screens, from the rows of core/title_text.cpp and what each row starts with there.
GAME_TITLES = {"titleRows": ("title", b"\t\t"), "compactTitleRows": ("compactTitle", b"")}
_ROWS = re.compile(r"constexpr std::string_view (\w+)\[\] = \{(.*?)\};", re.S)
_OUTCOME = re.compile(r"\{handCategory::(\w+), (\d+)," + _LITERALS + r"\}")
_PAYMATRIX = re.compile(r"paymatrix\[\d+\] = \{([\d, ]+)\}")

Outcome = collections.namedtuple("Outcome", "category multiplier line")
PayRow = collections.namedtuple("PayRow", "category multiplier name")
Glyph = collections.namedtuple("Glyph", "name byte utf8 ascii")

_TOKEN = re.compile(r'\s+|//[^\n]*|"(?:[^"\\\n]|\\.)*"|[A-Za-z_]\w*|\d+|[(),]')
_ESCAPES = {"n": b"\n", "t": b"\t", "r": b"\r", "\\": b"\\", '"': b'"', "'": b"'"}
_HEX = "0123456789abcdefABCDEF"


def _literal(token):
    """The bytes of one C string literal, as a compiler with UTF-8 source and execution
    character sets gives them."""
    body, out, i = token[1:-1], bytearray(), 0
    while i < len(body):
        c = body[i]
        if c != "\\":
            out += c.encode("utf-8")
            i += 1
        elif body[i + 1] in _ESCAPES:
            out += _ESCAPES[body[i + 1]]
            i += 2
        elif body[i + 1] == "x" and body[i + 2:i + 4] and all(h in _HEX for h in body[i + 2:i + 4]):
            if body[i + 4:i + 5] and body[i + 4] in _HEX:
                # C would read the third digit into the escape; the file splits the literal.
                raise ValueError("hex escape followed by a hex digit in %s" % token)
            out.append(int(body[i + 2:i + 4], 16))
            i += 4
        else:
            raise ValueError("unsupported escape in %s" % token)
    return bytes(out)


def _entries(text):
    """Yields (kind, [arguments]) for each entry; adjacent literals are joined."""
    tokens, at = [], 0
    while at < len(text):
        m = _TOKEN.match(text, at)
        if not m:
            line = text.count("\n", 0, at) + 1
            raise ValueError("%s:%d: not part of an entry" % (DEF_FILE, line))
        if m.group().strip() and not m.group().startswith("//"):
            tokens.append(m.group())
        at = m.end()
    i = 0
    while i < len(tokens):
        kind = tokens[i]
        if tokens[i + 1] != "(":
            raise ValueError("expected ( after %s" % kind)
        i += 2
        args, current = [], None
        while tokens[i] != ")":
            t = tokens[i]
            if t == ",":
                args.append(current)
                current = None
            elif t.startswith('"'):
                current = (current or b"") + _literal(t)
            elif t.isdigit():
                current = int(t)
            else:
                current = t
            i += 1
        args.append(current)
        i += 1
        yield kind, args


def _joined(literals):
    return b"".join(_literal(t) for t in re.findall(r'"(?:[^"\\\n]|\\.)*"', literals))


ROOT = os.path.dirname(SRC)


def worktree_file(path):
    """A file of the checkout by its path from the top (src/core/state.cpp), as text."""
    with open(os.path.join(ROOT, path), encoding="utf-8") as f:
        return f.read()


def _from_game(read):
    """The texts and figures the game holds as data: the texts below the board, the outcome
    table (line and what one chip pays) and the board's pay-table figures (paymatrix)."""
    texts = {GAME_TEXTS[m.group(1)]: _joined(m.group(2))
             for m in _CONSTANT.finditer(read("src/core/below_board.h"))
             if m.group(1) in GAME_TEXTS}
    for path, names in GAME_FORMS.items():
        forms = {m.group(1): _joined(m.group(2)) for m in _CONSTANT.finditer(read(path))}
        for name in names:
            if name not in forms:
                raise ValueError("%s not found in %s" % (name, path))
            texts[name] = forms[name]
    for m in _ROWS.finditer(read("src/core/title_text.cpp")):
        if m.group(1) in GAME_TITLES:
            name, start = GAME_TITLES[m.group(1)]
            rows = re.findall(r'"(?:[^"\\\n]|\\.)*"', m.group(2))
            texts[name] = b"".join(start + _literal(r) + b"\n" for r in rows)
    outcomes = [Outcome(m.group(1), int(m.group(2)), _joined(m.group(3)))
                for m in _OUTCOME.finditer(read("src/core/outcomes.cpp"))]
    figures = [int(f) for f in _PAYMATRIX.search(read("src/core/state.cpp")).group(1).split(",")]
    found = sorted(GAME_TEXTS.values()) + sorted(n for n, _ in GAME_TITLES.values()) + sorted(
        n for names in GAME_FORMS.values() for n in names)
    if sorted(texts) != sorted(found) or len(outcomes) != 10:
        raise ValueError("the game's texts were not all found in src/")
    return texts, outcomes, figures


def load(read=worktree_file):
    """(TEXT, OUTCOMES, PAY_ROWS, GLYPHS) from the files `read` gives, by their paths from the
    top of the checkout: the worktree's by default (the docs check reads the last commit's
    too, to find what the docs quoted before a change)."""
    texts, outcomes, figures = _from_game(read)
    pay_rows, glyphs = [], []
    for kind, args in _entries(read("tests/texts/screen_texts.def")):
        if kind == "SCREEN_TEXT":
            texts[args[0]] = args[1]
        elif kind == "PAY_ROW":
            pay_rows.append(PayRow(args[0], figures[len(pay_rows)], args[1]))
        elif kind == "GLYPH":
            glyphs.append(Glyph(*args))
        else:
            raise ValueError("unknown entry %s" % kind)
    return texts, outcomes, pay_rows, glyphs


TEXT, OUTCOMES, PAY_ROWS, GLYPHS = load()
OUTCOME = {o.category: o for o in OUTCOMES}
GLYPH = {g.name: g for g in GLYPHS}
_UTF8 = {g.byte: g.utf8 for g in GLYPHS}
_ASCII = {g.byte: g.ascii for g in GLYPHS}


def _shown(cp437, table):
    unknown = TEXT["unknownByte"]
    return b"".join(table.get(b, bytes([b]) if b < 128 else unknown) for b in cp437)


def utf8_of(cp437):
    """Code page 437 bytes as a UTF-8 terminal shows them."""
    return _shown(cp437, _UTF8)


def ascii_of(cp437):
    """Code page 437 bytes with ASCII stand-ins, as under a locale of another character set."""
    return _shown(cp437, _ASCII)


def on_terminal(cp437):
    """What a UTF-8 terminal with output processing on receives: glyphs, and "\\r\\n" ends."""
    return utf8_of(cp437).replace(b"\n", b"\r\n")


_MARK = re.compile(rb"%[dcs]")
_ERE_SPECIAL = re.compile(rb"([.\[\]{}()\\*+?^$|])")


def _ere_escape(text):
    """Text as an extended regular expression (grep -E) that matches just it."""
    return _ERE_SPECIAL.sub(rb"\\\1", text)


def _line(name, number):
    return utf8_of(TEXT[name]).split(b"\n")[number - 1].strip()


def _main(args):
    out = sys.stdout.buffer
    if args[:1] == ["line"] and len(args) >= 3:
        values = iter(v.encode() for v in args[3:])
        out.write(_MARK.sub(lambda m: next(values), _line(args[1], int(args[2]))) + b"\n")
    elif args[:1] == ["regex"] and len(args) >= 3:
        parts = _MARK.split(_line(args[1], int(args[2])))
        marks = [m.encode() for m in args[3:]]
        pattern = _ere_escape(parts[0])
        pattern += b"".join(m + _ere_escape(p) for m, p in zip(marks, parts[1:]))
        out.write(pattern + b"\n")
    elif args[:1] == ["text"] and len(args) == 2:
        out.write(utf8_of(TEXT[args[1]]))
    elif args == ["outcomes"]:
        for o in OUTCOMES:
            out.write(utf8_of(o.line).strip() + b"\n")
    elif not args:
        for name, value in TEXT.items():
            print("%-20s %r" % (name, value))
        for entry in OUTCOMES + PAY_ROWS + GLYPHS:
            print(entry)
    else:
        sys.exit("usage: screen_texts.py [line NAME N [VALUE...] | regex NAME N [REGEX...] | text NAME"
                 " | outcomes]")


if __name__ == "__main__":
    _main(sys.argv[1:])
