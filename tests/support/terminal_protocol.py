"""The terminal's control sequences the checks look for, read from terminal_protocol.h (the
tests' one record of them): CLEAR_SCREEN, ALT_SCREEN_ENTER, ALT_SCREEN_LEAVE, as bytes."""

import os
import re

_HEADER = os.path.join(os.path.dirname(os.path.abspath(__file__)), "terminal_protocol.h")
_SEQUENCE = re.compile(r'inline constexpr std::string_view (\w+) = "((?:[^"\\]|\\x[0-9a-fA-F]{2})*)";')


def _read():
    with open(_HEADER, encoding="utf-8") as f:
        found = {name: re.sub(r"\\x([0-9a-fA-F]{2})", lambda m: chr(int(m.group(1), 16)),
                              body).encode("latin-1")
                 for name, body in _SEQUENCE.findall(f.read())}
    if sorted(found) != ["altScreenEnter", "altScreenLeave", "clearScreen"]:
        raise ValueError("%s: the sequences were not all found" % _HEADER)
    return found


_FOUND = _read()
CLEAR_SCREEN = _FOUND["clearScreen"]
ALT_SCREEN_ENTER = _FOUND["altScreenEnter"]
ALT_SCREEN_LEAVE = _FOUND["altScreenLeave"]
