#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The Cromadix developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Listens to a program's accessible objects on the AT-SPI bus, as a screen reader does.

usage: atspi_probe.py APPLICATION [SECONDS]

Waits for the application to show on the bus, writes its whole tree, one JSON object a line
({"kind": "node", "depth", "role", "name", "description", "states"}), then {"kind": "ready"},
then one line for every event a screen reader would be told of ({"kind": "event", "type",
"role", "name", "description", "detail1"}). A line "tree" on its standard input has it write
the tree again as it stands then, the windows opened since with it, and "ready" after it. Ends
when its standard input closes, or after SECONDS (default 120).
"""

import json
import sys
import time

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi, GLib  # noqa: E402

EVENTS = (
    "object:property-change:accessible-name",
    "object:property-change:accessible-description",
    "object:state-changed:sensitive",
    "object:state-changed:showing",
)


def say(**fields):
    print(json.dumps(fields, ensure_ascii=False), flush=True)


def find_application(name, seconds):
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        desktop = Atspi.get_desktop(0)
        for i in range(desktop.get_child_count()):
            app = desktop.get_child_at_index(i)
            if app is not None and app.get_name() == name:
                return app
        time.sleep(0.2)
    return None


def states(obj):
    found = obj.get_state_set()
    return sorted(Atspi.StateType(s).value_nick for s in found.get_states())


def write_tree(obj, depth=0):
    say(kind="node", depth=depth, role=obj.get_role_name(), name=obj.get_name(),
        description=obj.get_description(), states=states(obj))
    for i in range(obj.get_child_count()):
        child = obj.get_child_at_index(i)
        if child is not None:
            write_tree(child, depth + 1)


def on_event(event):
    source = event.source
    try:
        # Asked of the program at the moment it spoke, not of a cache.
        source.clear_cache()
        say(kind="event", type=event.type, role=source.get_role_name(), name=source.get_name(),
            description=source.get_description(), detail1=event.detail1)
    except GLib.Error as error:
        say(kind="event", type=event.type, error=str(error))


def main():
    if len(sys.argv) not in (2, 3):
        print(__doc__, file=sys.stderr)
        return 2
    seconds = int(sys.argv[2]) if len(sys.argv) == 3 else 120
    app = find_application(sys.argv[1], 30)
    if app is None:
        say(kind="error", message="the application never showed on the bus")
        return 1
    write_tree(app)

    listener = Atspi.EventListener.new(on_event)
    for name in EVENTS:
        listener.register(name)
    loop = GLib.MainLoop()

    def on_input(*args):
        # Unbuffered, so that no request waits in a buffer for the next one.
        line = sys.stdin.buffer.raw.readline()
        if not line:
            loop.quit()
            return False
        if line.strip() == b"tree":
            # Asked of the program now: its windows and names have changed since.
            app.clear_cache()
            write_tree(app)
            say(kind="ready")
        return True

    GLib.io_add_watch(GLib.IOChannel.unix_new(sys.stdin.fileno()), GLib.PRIORITY_DEFAULT,
                      GLib.IOCondition.HUP | GLib.IOCondition.IN, on_input)
    GLib.timeout_add_seconds(seconds, loop.quit)
    # The program learns of new listeners through the registry; give that a moment.
    GLib.timeout_add(1000, lambda: say(kind="ready") or False)
    loop.run()
    return 0


if __name__ == "__main__":
    sys.exit(main())
