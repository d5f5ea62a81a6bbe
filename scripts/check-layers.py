#!/usr/bin/env python3
"""Checks that no folder of the sources reaches into a folder above it.

The folders stand in layers, lowest first; a folder may include headers from, link libraries of
and name source files in the folders of lower layers only, never one of its own layer or above:

    language, resources    the texts and locale; the pictures with their readers
    game, files            the rules, the controller, the board interface; the player's own files
    record, saved, photos  the player's record; the game in play, kept; the photos folder
    help                   the help window
    ui                     the main window
    tools, packaging       the picture tools (which drive the window); the installed files
    tests                  every suite and what the suites share
    bench                  the benchmarks (which borrow the tests' in-memory board)

Read are the #include "..." lines of every C++ file, and in every CMakeLists.txt the libraries
linked (target_link_libraries, matched to the folder that defines them) and any path written as
${PROJECT_SOURCE_DIR}/<folder> (or CMAKE_SOURCE_DIR, CROMADIX_ROOT). Prints each reach upwards
and exits 1 when there is one.

usage: check-layers.py [ROOT]   (the top of the sources; by default the one holding this script)
"""

import os
import re
import sys

LAYERS = [
    ["language", "resources"],
    ["game", "files"],
    ["record", "saved", "photos"],
    ["help"],
    ["ui"],
    ["tools", "packaging"],
    ["tests"],
    ["bench"],
]
RANK = {folder: rank for rank, folders in enumerate(LAYERS) for folder in folders}
SOURCES = (".h", ".hpp", ".cpp", ".cc")
INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"', re.M)
DEFINE = re.compile(r"\b(?:add_library|add_executable|qt_add_executable|qt_add_library)\s*\(\s*([\w.-]+)")
LINK = re.compile(r"\btarget_link_libraries\s*\(([^)]*)\)", re.S)
ROOT_PATH = re.compile(r"\$\{(?:PROJECT_SOURCE_DIR|CMAKE_SOURCE_DIR|CROMADIX_ROOT)\}/([\w.-]+)")


def files_of(root, folder):
    for here, dirs, files in os.walk(os.path.join(root, folder)):
        dirs[:] = sorted(d for d in dirs if not d.startswith("."))
        for name in sorted(files):
            yield os.path.join(here, name)


def main():
    root = os.path.abspath(sys.argv[1] if len(sys.argv) > 1 else
                           os.path.join(os.path.dirname(__file__), ".."))
    present = [f for f in RANK if os.path.isdir(os.path.join(root, f))]
    unknown = sorted(d for d in os.listdir(root)
                     if os.path.isdir(os.path.join(root, d)) and not d.startswith(".")
                     and d not in RANK and d not in ("scripts", "build")
                     and not d.startswith("build-")
                     and any(n == "CMakeLists.txt" or n.endswith(SOURCES)
                             for _, _, ns in os.walk(os.path.join(root, d)) for n in ns))
    if unknown:
        print("folders with sources but no layer: " + ", ".join(unknown), file=sys.stderr)
        return 1

    headers = {}  # file name -> folders holding a file of that name
    targets = {}  # CMake target -> the folder that defines it
    for folder in present:
        for path in files_of(root, folder):
            name = os.path.basename(path)
            headers.setdefault(name, set()).add(folder)
            if name == "CMakeLists.txt":
                with open(path, encoding="utf-8") as f:
                    for target in DEFINE.findall(f.read()):
                        targets[target] = folder

    upwards = []

    def reach(folder, path, what, used):
        if used != folder and RANK[used] >= RANK[folder]:
            upwards.append(f"{os.path.relpath(path, root)}: {folder} reaches {used} ({what})")

    for folder in present:
        for path in files_of(root, folder):
            name = os.path.basename(path)
            if name.endswith(SOURCES):
                with open(path, encoding="utf-8", errors="replace") as f:
                    for included in INCLUDE.findall(f.read()):
                        holders = headers.get(os.path.basename(included), set())
                        if folder in holders:
                            continue
                        for used in sorted(holders):
                            reach(folder, path, f'#include "{included}"', used)
            elif name == "CMakeLists.txt":
                with open(path, encoding="utf-8") as f:
                    text = re.sub(r"#[^\n]*", "", f.read())
                for args in LINK.findall(text):
                    for word in args.split():
                        if word in targets:
                            reach(folder, path, f"links {word}", targets[word])
                for used in ROOT_PATH.findall(text):
                    if used in RANK:
                        reach(folder, path, f"${{...}}/{used}", used)

    for line in upwards:
        print(line, file=sys.stderr)
    if upwards:
        print(f"{len(upwards)} reaches into a folder of the same layer or above; the layers, "
              "lowest first: " + " < ".join(", ".join(l) for l in LAYERS), file=sys.stderr)
        return 1
    print("every folder reaches only into the layers below it: " +
          " < ".join(", ".join(l) for l in LAYERS))
    return 0


if __name__ == "__main__":
    sys.exit(main())
