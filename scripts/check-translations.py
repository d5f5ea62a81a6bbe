#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Cromadix developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Checks that the shipped translations are up to date and complete.

The texts are marked for Qt's lupdate in src/core/language/ (the source language is Spanish), and each
translation is src/core/language/translations/cromadix_<language>.ts. Two faults are reported:

  - a .ts file differs from what lupdate writes from the texts now: a text was added, changed or
    removed in the code and did not reach the translations (run the build's update_translations
    target, translate, check in);
  - an entry is unfinished, or a translation drops or adds a "%1"-style place of its source, so
    that a value the game puts in would be lost or shown as "%2".

Prints each fault and exits 1 when there is one.

usage: check-translations.py [ROOT [LUPDATE]]   (ROOT: the top of the sources, by default the one
                                                 holding this script; LUPDATE: Qt 6's lupdate)
"""

import difflib
import glob
import html
import os
import re
import shutil
import subprocess
import sys
import tempfile

# The options the build's update_translations target gives lupdate (language/CMakeLists.txt).
OPTIONS = ["-source-language", "es", "-locations", "none", "-no-obsolete"]
MESSAGE = re.compile(
    r"<message>\s*<source>(.*?)</source>\s*<translation(?: type=\"(\w+)\")?>(.*?)</translation>",
    re.S)
PLACE = re.compile(r"%(\d+)")


def text(xml):
    return html.unescape(xml.replace('<byte value="xd"/>', "\r"))


def complete(name, contents):
    faults = []
    for source, kind, translation in MESSAGE.findall(contents):
        shown = text(source).replace("\r\n", " ").replace("\n", " ")[:60]
        if kind:
            faults.append(f'{name}: "{shown}" is {kind}')
        elif sorted(PLACE.findall(source)) != sorted(PLACE.findall(translation)):
            faults.append(f'{name}: "{shown}" has other places than its source')
    if "<message>" not in contents:
        faults.append(f"{name}: no texts at all")
    return faults


def main():
    root = os.path.abspath(sys.argv[1] if len(sys.argv) > 1 else
                           os.path.join(os.path.dirname(__file__), ".."))
    lupdate = sys.argv[2] if len(sys.argv) > 2 else "/usr/lib/qt6/bin/lupdate"
    language = os.path.join(root, "src", "core", "language")
    shipped = sorted(glob.glob(os.path.join(language, "translations", "cromadix_*.ts")))
    if not shipped:
        print("no translation in src/core/language/translations/", file=sys.stderr)
        return 1
    sources = sorted(glob.glob(os.path.join(language, "*.h")) +
                     glob.glob(os.path.join(language, "*.cpp")))
    faults = []
    with tempfile.TemporaryDirectory() as scratch:
        copies = [shutil.copy(ts, scratch) for ts in shipped]
        subprocess.run([lupdate, "-silent", *OPTIONS, *sources, "-ts", *copies], check=True)
        for ts, copy in zip(shipped, copies):
            name = os.path.relpath(ts, root)
            with open(ts, encoding="utf-8") as f:
                checked_in = f.read()
            with open(copy, encoding="utf-8") as f:
                written = f.read()
            if written != checked_in:
                faults.append(f"{name} is not what lupdate writes from the texts now "
                              "(build the target update_translations):")
                faults.extend("    " + line.rstrip("\n") for line in difflib.unified_diff(
                    checked_in.splitlines(True), written.splitlines(True), name, "lupdate", n=1))
            faults.extend(complete(name, checked_in))
    for fault in faults:
        print(fault, file=sys.stderr)
    if not faults:
        print(f"{len(shipped)} translation(s) up to date and complete")
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
