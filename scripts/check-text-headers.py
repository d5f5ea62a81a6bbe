#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Cromadix developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Checks that the player's texts stay split so that changing one rebuilds little.

The texts live in src/core/language/*Texts.h, one header per area, all in the namespace cromadix::texts.
Two rules keep a change to one text from rebuilding the whole tree, and keep the split sound:

  - no header anywhere includes a text header: only the source files that show a text do, so a
    change reaches those files alone, never everything that includes some common header;
  - no text is defined in two text headers: the same inline name with two values would link
    without a word, and each file would show whichever value the linker kept.

Prints each fault and exits 1 when there is one.

usage: check-text-headers.py [ROOT]   (the top of the sources; by default the one holding this script)
"""

import os
import re
import sys

TEXTS = re.compile(r"^\w+Texts\.h$")
INCLUDE = re.compile(r'^\s*#\s*include\s+"(?:[^"]*/)?([^"/]+)"', re.M)
# The name of each text: "inline constexpr Text kName{", "inline const QString kName =",
# "inline QString name(...)", "inline constexpr std::array<Text, 8> kName =".
DEFINED = re.compile(r"^inline\s+(?:const(?:expr)?\s+)?[\w:]+(?:<[^>]*>)?\s+(\w+)\s*[=({]", re.M)
HEADERS = (".h", ".hpp")


def main():
    root = os.path.abspath(sys.argv[1] if len(sys.argv) > 1 else
                           os.path.join(os.path.dirname(__file__), ".."))
    language = os.path.join(root, "src", "core", "language")
    text_headers = sorted(n for n in os.listdir(language) if TEXTS.match(n))
    faults = [] if text_headers else ["no text header (src/core/language/*Texts.h) found"]

    where = {}  # text name -> the text headers defining it
    for name in text_headers:
        with open(os.path.join(language, name), encoding="utf-8") as f:
            for text in DEFINED.findall(f.read()):
                where.setdefault(text, []).append(name)
    for text, names in sorted(where.items()):
        if len(names) > 1:
            faults.append(f"texts::{text} is defined in more than one header: {', '.join(names)}")

    for here, dirs, files in os.walk(root):
        dirs[:] = sorted(d for d in dirs if not d.startswith(".") and d != "build"
                         and not d.startswith("build-"))
        for name in sorted(files):
            if not name.endswith(HEADERS):
                continue
            path = os.path.join(here, name)
            with open(path, encoding="utf-8", errors="replace") as f:
                for included in INCLUDE.findall(f.read()):
                    if TEXTS.match(included):
                        faults.append(f'{os.path.relpath(path, root)}: a header includes '
                                      f'"{included}"')

    for line in faults:
        print(line, file=sys.stderr)
    if faults:
        print(f"{len(faults)} fault{'s' if len(faults) > 1 else ''}; texts are included by the source files that show them, "
              "each defined in one header of src/core/language/", file=sys.stderr)
        return 1
    print(f"{len(where)} texts in {len(text_headers)} headers, each defined once and included "
          "by source files only")
    return 0


if __name__ == "__main__":
    sys.exit(main())
