#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Cromadix developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Checks that no folder of the sources reaches into a folder above it.

The folders stand in layers, lowest first; a folder may include headers from, link libraries of
and name source files in the folders of lower layers only, never one of its own layer or above:

    src/core/language, resources   the texts and locale; the pictures with their readers
    src/core/game, files           the rules, the controller, the board interface; the player's files
    src/store/record, saved,       the player's record; the game in play, kept; the photos folder
              photos
    src/window/help                the help window
    src/window/ui/...              the main window in rooms, each above the one before:
        controls                   the designed controls, their colours, fonts and style
        desktop                    openers, settings, signals, the display
        fit                        the window's place on the screen, the scroll frame
        dialogs                    the end-of-game box, errors, the statistics
        input                      the keys, the menu, the pause
        speech                     the announcements to a screen reader
        main_window                the window itself
        program                    start-up and main()
    tools, packaging               the picture tools (which drive the window); the installed files
    tests                          every suite and what the suites share
    bench                          the benchmarks (which borrow the tests' in-memory board)

A folder is named by its last part in the report. Read are the #include "..." lines of every C++
file, and in every CMakeLists.txt the libraries linked (target_link_libraries, matched to the
folder that defines them) and any path written as ${PROJECT_SOURCE_DIR}/<path> (or
CMAKE_SOURCE_DIR, CROMADIX_ROOT). The folders that only group others (src, src/core, ...) may hold
nothing but a CMakeLists.txt that adds them. Prints each reach upwards and exits 1 when there is
one.

usage: check-layers.py [ROOT]   (the top of the sources; by default the one holding this script)
"""

import os
import re
import sys

UI = "src/window/ui/"
LAYERS = [
    ["src/core/language", "src/core/resources"],
    ["src/core/game", "src/core/files"],
    ["src/store/record", "src/store/saved", "src/store/photos"],
    ["src/window/help"],
    [UI + "controls"],
    [UI + "desktop"],
    [UI + "fit"],
    [UI + "dialogs"],
    [UI + "input"],
    [UI + "speech"],
    [UI + "main_window"],
    [UI + "program"],
    ["tools", "packaging"],
    ["tests"],
    ["bench"],
]
RANK = {folder: rank for rank, folders in enumerate(LAYERS) for folder in folders}
GROUPS = ["", "src", "src/core", "src/store", "src/window", "src/window/ui"]
NOT_SOURCES = ("scripts", "debian", "cmake")
SOURCES = (".h", ".hpp", ".cpp", ".cc")
INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"', re.M)
DEFINE = re.compile(r"\b(?:add_library|add_executable|qt_add_executable|qt_add_library)\s*\(\s*([\w.-]+)")
LINK = re.compile(r"\btarget_link_libraries\s*\(([^)]*)\)", re.S)
ROOT_PATH = re.compile(r"\$\{(?:PROJECT_SOURCE_DIR|CMAKE_SOURCE_DIR|CROMADIX_ROOT)\}/([\w./-]+)")


def files_of(root, folder):
    for here, dirs, files in os.walk(os.path.join(root, folder)):
        dirs[:] = sorted(d for d in dirs if not d.startswith("."))
        for name in sorted(files):
            yield os.path.join(here, name)


def short(folder):
    return folder.rsplit("/", 1)[-1]


def unplaced(root):
    """Source files and CMakeLists (other than a group's) in no folder of a layer."""
    found = []
    for here, dirs, files in os.walk(root):
        rel = os.path.relpath(here, root).replace(os.sep, "/").removeprefix(".")
        dirs[:] = sorted(d for d in dirs if not d.startswith(".") and d != "build"
                         and not d.startswith("build-") and (rel or d not in NOT_SOURCES)
                         and (f"{rel}/{d}" if rel else d) not in RANK)
        if rel in RANK:
            continue
        for name in sorted(files):
            if name.endswith(SOURCES) or (name == "CMakeLists.txt" and rel not in GROUPS):
                found.append(f"{rel}/{name}" if rel else name)
    return found


def main():
    root = os.path.abspath(sys.argv[1] if len(sys.argv) > 1 else
                           os.path.join(os.path.dirname(__file__), ".."))
    present = [f for f in RANK if os.path.isdir(os.path.join(root, f))]
    unknown = unplaced(root)
    if unknown:
        print("files in no layer's folder: " + ", ".join(unknown), file=sys.stderr)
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
            upwards.append(f"{os.path.relpath(path, root)}: {short(folder)} reaches "
                           f"{short(used)} ({what})")

    def folder_of(written):
        """The layer's folder a path from the top of the sources lies in, if any."""
        parts = written.strip("/").split("/")
        for n in range(len(parts), 0, -1):
            if "/".join(parts[:n]) in RANK:
                return "/".join(parts[:n])
        return None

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
                for written in ROOT_PATH.findall(text):
                    if used := folder_of(written):
                        reach(folder, path, f"${{...}}/{written}", used)

    for line in upwards:
        print(line, file=sys.stderr)
    if upwards:
        print(f"{len(upwards)} reaches into a folder of the same layer or above; the layers, "
              "lowest first: " + " < ".join(", ".join(map(short, l)) for l in LAYERS), file=sys.stderr)
        return 1
    print("every folder reaches only into the layers below it: " +
          " < ".join(", ".join(map(short, l)) for l in LAYERS))
    return 0


if __name__ == "__main__":
    sys.exit(main())
