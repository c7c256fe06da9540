#!/usr/bin/env python3
"""Reads the resources of kavrel-poker.exe back from its PE file and checks them: the
application manifest (run as the invoker, UTF-8 as the active code page), the version
information (name, version, licence) and the icon, image for image the one that
res/windows/make_icon.py draws (which must also be the committed kavrel-poker.ico), in the
sizes 16, 24, 32, 48 and 256 pixels.

It also checks that the PE header carries no build time, so two builds give the same program.

Usage: check_resources.py path/to/kavrel-poker.exe VERSION
"""
import os
import struct
import subprocess
import sys
import tempfile

RT_ICON, RT_GROUP_ICON, RT_VERSION, RT_MANIFEST = 3, 14, 16, 24
HERE = os.path.dirname(os.path.abspath(__file__))
RES = os.path.join(HERE, "..", "..", "res", "windows")


def fail(message):
    print("check_resources.py: " + message, file=sys.stderr)
    sys.exit(1)


def resources(pe):
    """{(type, id): bytes} of every resource, the first language of each."""
    if pe[:2] != b"MZ":
        fail("not a Windows program")
    header = struct.unpack_from("<I", pe, 0x3C)[0]
    if pe[header:header + 4] != b"PE\0\0":
        fail("no PE header")
    sections = struct.unpack_from("<H", pe, header + 6)[0]
    if struct.unpack_from("<I", pe, header + 8)[0] != 0:
        fail("the PE header carries a build time (link with --no-insert-timestamp)")
    optional_size = struct.unpack_from("<H", pe, header + 20)[0]
    optional = header + 24
    if struct.unpack_from("<H", pe, optional)[0] != 0x20B:
        fail("not a 64-bit program")
    resource_rva = struct.unpack_from("<I", pe, optional + 112 + 2 * 8)[0]
    if resource_rva == 0:
        fail("the program has no resources")
    table = optional + optional_size
    spans = []
    for i in range(sections):
        _, vsize, vaddr, rawsize, rawptr = struct.unpack_from("<8sIIII", pe, table + 40 * i)
        spans.append((vaddr, max(vsize, rawsize), rawptr))

    def offset(rva):
        for vaddr, size, rawptr in spans:
            if vaddr <= rva < vaddr + size:
                return rva - vaddr + rawptr
        fail("address %#x is in no section" % rva)

    base = offset(resource_rva)

    def entries(directory):
        named, numbered = struct.unpack_from("<HH", pe, base + directory + 12)
        for i in range(named + numbered):
            name, target = struct.unpack_from("<II", pe, base + directory + 16 + 8 * i)
            yield name, target

    found = {}
    for kind, kind_dir in entries(0):
        for ident, ident_dir in entries(kind_dir & 0x7FFFFFFF):
            _, leaf = next(entries(ident_dir & 0x7FFFFFFF))
            rva, size = struct.unpack_from("<II", pe, base + leaf)
            start = offset(rva)
            found[(kind, ident)] = pe[start:start + size]
    return found


def version_strings(block):
    """The StringFileInfo values of a VS_VERSIONINFO block, as {name: value}."""
    values = {}

    def walk(at, end):
        while at < end:
            length, value_length, is_text = struct.unpack_from("<HHH", block, at)
            if length == 0:
                break
            key_end = at + 6
            while block[key_end:key_end + 2] != b"\0\0":
                key_end += 2
            key = block[at + 6:key_end].decode("utf-16-le")
            value_at = (key_end + 2 + 3) & ~3
            if is_text and value_length:
                text = block[value_at:value_at + 2 * value_length].decode("utf-16-le")
                values[key] = text.rstrip("\0")
                children = value_at + 2 * value_length
            else:
                children = value_at + value_length
            walk((children + 3) & ~3, at + length)
            at = (at + length + 3) & ~3

    walk(0, len(block))
    return values


def icon_images(ico):
    count = struct.unpack_from("<H", ico, 4)[0]
    images = []
    for i in range(count):
        size, offset = struct.unpack_from("<II", ico, 6 + 16 * i + 8)
        images.append(ico[offset:offset + size])
    return images


def icon_widths(ico):
    count = struct.unpack_from("<H", ico, 4)[0]
    return [ico[6 + 16 * i] for i in range(count)]  # 0 stands for 256


def main():
    if len(sys.argv) != 3:
        fail("usage: check_resources.py path/to/kavrel-poker.exe VERSION")
    with open(sys.argv[1], "rb") as f:
        found = resources(f.read())
    version = sys.argv[2]

    manifest = found.get((RT_MANIFEST, 1))
    if manifest is None:
        fail("no application manifest (RT_MANIFEST 1)")
    text = manifest.decode("utf-8")
    for needed in ('<activeCodePage xmlns="http://schemas.microsoft.com/SMI/2019/WindowsSettings">'
                   "UTF-8</activeCodePage>", 'requestedExecutionLevel level="asInvoker"'):
        if needed not in text:
            fail("the manifest lacks " + needed)

    block = found.get((RT_VERSION, 1))
    if block is None:
        fail("no version information (RT_VERSION 1)")
    strings = version_strings(block)
    expected = {"ProductName": "Kavrel Poker", "FileVersion": version,
                "ProductVersion": version, "OriginalFilename": "kavrel-poker.exe"}
    for key, value in expected.items():
        if strings.get(key) != value:
            fail("version information %s is %r, expected %r" % (key, strings.get(key), value))
    if "MIT" not in strings.get("LegalCopyright", ""):
        fail("the version information names no MIT licence: %r" % strings.get("LegalCopyright"))
    numbers = struct.unpack_from("<HHHH", block, block.find(b"\xbd\x04\xef\xfe") + 8)
    if (numbers[1], numbers[0], numbers[3]) != tuple(int(n) for n in version.split(".")):
        fail("the fixed file version is %s, expected %s" % (numbers, version))

    with tempfile.TemporaryDirectory() as work:
        drawn_path = os.path.join(work, "drawn.ico")
        subprocess.run([sys.executable, os.path.join(RES, "make_icon.py"), drawn_path],
                       check=True)
        with open(drawn_path, "rb") as f:
            drawn = f.read()
    with open(os.path.join(RES, "kavrel-poker.ico"), "rb") as f:
        if f.read() != drawn:
            fail("res/windows/kavrel-poker.ico is not what make_icon.py draws: run it again")
    sizes = [width or 256 for width in icon_widths(drawn)]
    if sizes != [16, 24, 32, 48, 256]:
        fail("the icon's images are %s pixels wide, expected 16, 24, 32, 48 and 256" % sizes)
    if (RT_GROUP_ICON, 1) not in found:
        fail("no icon group (RT_GROUP_ICON 1)")
    icons = sorted(data for (kind, _), data in found.items() if kind == RT_ICON)
    if icons != sorted(icon_images(drawn)):
        fail("the program's icon images are not those of kavrel-poker.ico")
    print("resources: manifest (UTF-8 code page), version %s (%s, %s), icon of %d images" %
          (version, strings["ProductName"], strings["LegalCopyright"], len(icons)))


if __name__ == "__main__":
    main()
