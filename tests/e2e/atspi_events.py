#!/usr/bin/env python3
"""Records what a screen reader hears from the program: every event Orca speaks on, one line
each (type, role, name, detail), flushed as it comes. With --find TEXT it looks instead for a
node of the program whose name starts with TEXT and prints its role and name."""
import sys

import pyatspi

APP = "quentar"


def describe(node):
    try:
        return "%s|%s" % (node.getRoleName(), node.name)
    except Exception:  # a node gone while we read it
        return "?|?"


def listen(path):
    out = open(path, "a", buffering=1, encoding="utf-8")

    def on_event(event):
        try:
            app = event.host_application.name if event.host_application else ""
        except Exception:
            app = ""
        if app and app != APP:
            return
        out.write("%s|%s|%s\n" % (event.type, describe(event.source), event.detail1))

    pyatspi.Registry.registerEventListener(
        on_event,
        "object:state-changed:showing",
        "object:state-changed:checked",
        "object:property-change:accessible-name",
        "object:text-changed:insert",
        "focus:",
    )
    out.write("listening\n")
    pyatspi.Registry.start()


def find(prefix):
    desktop = pyatspi.Registry.getDesktop(0)
    for app in desktop:
        if app is None or app.name != APP:
            continue
        stack = [app]
        while stack:
            node = stack.pop()
            try:
                if node.name.startswith(prefix):
                    print(describe(node))
                    return 0
                # Tables are read cell by cell through their table interface.
                if node.getRole() != pyatspi.ROLE_TABLE:
                    stack.extend(child for child in node if child is not None)
            except Exception:
                continue
    return 1


if __name__ == "__main__":
    if len(sys.argv) == 3 and sys.argv[1] == "--find":
        sys.exit(find(sys.argv[2]))
    listen(sys.argv[1])
