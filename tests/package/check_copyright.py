#!/usr/bin/env python3
"""Checks that a copyright file is in Debian's machine-readable format (DEP-5, format 1.0) and
that it gives the whole project under the MIT licence of the LICENSE file.

Format rules checked: paragraphs of "Field: value" lines separated by blank lines, continuation
lines indented, no field twice in a paragraph; a header paragraph with the format's Format line;
then Files paragraphs, each with Copyright and License, and stand-alone License paragraphs; a
licence named in a Files paragraph without its text has a stand-alone paragraph that gives it.

Usage: check_copyright.py COPYRIGHT_FILE LICENSE_FILE
"""
import re
import sys

FORMAT_URLS = {
    "https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/",
    "http://www.debian.org/doc/packaging-manuals/copyright-format/1.0/",
}
FIELD = re.compile(r"^([!-9;-~][!-9;-~]*):(.*)$")


class FormatError(Exception):
    pass


def paragraphs(text):
    """The paragraphs of a deb822 file as (line number, {field: (first line, [more lines])})."""
    result, fields, start, last = [], {}, 0, None
    for number, line in enumerate(text.split("\n"), 1):
        if not line.strip():
            if fields:
                result.append((start, fields))
            fields, last = {}, None
            continue
        if line[0] in " \t":
            if last is None:
                raise FormatError("line %d: a continuation line with no field before it" % number)
            fields[last][1].append(line[1:])
            continue
        match = FIELD.match(line)
        if not match:
            raise FormatError("line %d: not a 'Field: value' line: %r" % (number, line))
        name = match.group(1).lower()
        if name in fields:
            raise FormatError("line %d: field %s given twice in one paragraph" % (number, name))
        if not fields:
            start = number
        fields[name], last = (match.group(2).strip(), []), name
    if fields:
        result.append((start, fields))
    return result


def licence_text(lines):
    """The text of a licence from its continuation lines: " ." stands for an empty line."""
    return "\n".join("" if line.strip() == "." else line for line in lines).strip()


def words(text):
    return " ".join(text.split())


def check(copyright_text, licence_file_text):
    paras = paragraphs(copyright_text)
    if not paras:
        raise FormatError("the file is empty")
    header_line, header = paras[0]
    fmt = header.get("format", ("", []))[0]
    if fmt not in FORMAT_URLS:
        raise FormatError("line %d: the header has no Format line naming format 1.0 (got %r)"
                          % (header_line, fmt))
    if "files" in header:
        raise FormatError("line %d: the header paragraph has a Files field" % header_line)

    files_paras, texts = [], {}
    for line, para in paras[1:]:
        if "files" in para:
            for field in ("copyright", "license"):
                if not para.get(field, ("", []))[0]:
                    raise FormatError("line %d: Files paragraph without %s" % (line, field))
            files_paras.append((line, para))
        elif "license" in para:
            name, text = para["license"][0], licence_text(para["license"][1])
            if not name or not text:
                raise FormatError("line %d: stand-alone License paragraph needs a name and text"
                                  % line)
            texts[name] = text
        else:
            raise FormatError("line %d: a paragraph that is neither Files nor License" % line)
    if not files_paras:
        raise FormatError("no Files paragraph")
    if files_paras[0][1]["files"][0] != "*":
        raise FormatError("line %d: the first Files paragraph is not 'Files: *'" % files_paras[0][0])

    expected_holder = re.search(r"^Copyright \(c\) (.+)$", licence_file_text, re.M).group(1)
    expected_text = words(licence_file_text[licence_file_text.index("Permission is hereby"):])
    for line, para in files_paras:
        name, inline = para["license"][0], licence_text(para["license"][1])
        if name != "MIT":
            raise FormatError("line %d: licence %r, expected MIT" % (line, name))
        text = inline or texts.get(name)
        if not text:
            raise FormatError("line %d: licence %s has no text in the file" % (line, name))
        if words(text) != expected_text:
            raise FormatError("line %d: the MIT text differs from LICENSE" % line)
        holders = [para["copyright"][0]] + para["copyright"][1]
        if expected_holder not in [h.strip() for h in holders]:
            raise FormatError("line %d: Copyright does not name %r" % (line, expected_holder))


def main():
    if len(sys.argv) != 3:
        sys.exit("usage: check_copyright.py COPYRIGHT_FILE LICENSE_FILE")
    with open(sys.argv[1], encoding="utf-8") as f:
        copyright_text = f.read()
    with open(sys.argv[2], encoding="utf-8") as f:
        licence_file_text = f.read()
    try:
        check(copyright_text, licence_file_text)
    except FormatError as e:
        sys.exit("%s: %s" % (sys.argv[1], e))
    print("%s: machine-readable copyright format 1.0, MIT as in %s" % (sys.argv[1], sys.argv[2]))


if __name__ == "__main__":
    main()
