#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The Cromadix developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Runs Orca with its debug log written a line at a time.

usage: CROMADIX_ORCA_LOG=FILE orca_line_log.py [orca's arguments, with --debug-file=FILE]

Orca keeps its debug file block-buffered, so the last utterances would reach the file only when
it ends; a test that waits for what Orca says needs each line as it is written.
"""

import builtins
import os
import runpy
import sys

LOG = os.environ["CROMADIX_ORCA_LOG"]
_open = builtins.open


def _open_line_buffered(file, mode="r", *args, **kwargs):
    if file == LOG and "w" in mode:
        kwargs.pop("buffering", None)
        kwargs.setdefault("encoding", "utf-8")
        return _open(file, mode, 1, **kwargs)
    return _open(file, mode, *args, **kwargs)


builtins.open = _open_line_buffered
sys.argv = ["/usr/bin/orca"] + sys.argv[1:]
runpy.run_path("/usr/bin/orca", run_name="__main__")
