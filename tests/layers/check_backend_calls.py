#!/usr/bin/env python3
"""Holds the console's calls to pointing down: the platforms' backends (src/console/posix/,
src/console/windows/) are below the screen layer (src/console/screen.cpp) and never call up
into it. They name no function of the screen layer's (screenShowAgain, screenReset, ...: a
name that begins with "screen" and a capital, followed by an opening parenthesis); what they
have to tell goes back as the wake of a wait (backend.h), and what they need of the screens
is handed to them.

Usage: check_backend_calls.py [ROOT]   (exit status 1 and one line per call found)
"""
import os
import re
import sys

BACKENDS = ("src/console/posix", "src/console/windows")
# A call or declaration: the name, then its argument list; comments count too, since a
# comment that names such a function says the backend relies on it.
SCREEN_FUNCTION = re.compile(r"\bscreen[A-Z]\w*\s*\(")


def main():
    root = sys.argv[1] if len(sys.argv) > 1 else os.path.join(
        os.path.dirname(os.path.abspath(__file__)), "..", "..")
    found = []
    checked = 0
    for folder in BACKENDS:
        top = os.path.join(root, folder)
        if not os.path.isdir(top):
            found.append(f"{folder}: missing")
            continue
        for dirpath, _, files in os.walk(top):
            for name in sorted(files):
                path = os.path.join(dirpath, name)
                checked += 1
                with open(path, encoding="utf-8") as f:
                    for number, line in enumerate(f, 1):
                        for match in SCREEN_FUNCTION.finditer(line):
                            found.append(f"{os.path.relpath(path, root)}:{number}: names "
                                         f"{match.group(0).rstrip('( ')}, a function of the "
                                         "screen layer")
    for line in found:
        print(line)
    if found or checked == 0:
        sys.exit(1)


if __name__ == "__main__":
    main()
