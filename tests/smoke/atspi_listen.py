#!/usr/bin/python3
# Listens on the accessibility bus as a screen reader does and prints what it would speak of a
# program, one line per event, tab-separated:
#   focus  ROLE  NAME  DESCRIPTION  [checked]   an object took the focus (Orca reads it, and
#                                               "zaškrtnuto" where it is checked)
#   said   NAME                      a notification showed (Orca speaks it as it comes)
# and "ready" once it listens. Python, because the client side of AT-SPI that screen readers
# use (libatspi, through pyatspi as Orca uses it) has a binding for Python only in Debian; Qt
# can call the bus but would have to restate that client side to follow events.
import sys

import pyatspi


def out(*fields):
    print("\t".join((f or "").replace("\t", " ").replace("\n", " ") for f in fields), flush=True)


def focused(event):
    if event.detail1 != 1:
        return
    try:
        source = event.source
        checked = source.getState().contains(pyatspi.STATE_CHECKED)
        out("focus", source.getRoleName(), source.name, source.description, "checked" if checked else "")
    except Exception:  # the object went away meanwhile
        pass


def showing(event):
    if event.detail1 != 1:
        return
    try:
        source = event.source
        if source.getRole() == pyatspi.ROLE_NOTIFICATION:
            out("said", source.name)
    except Exception:
        pass


pyatspi.Registry.registerEventListener(focused, "object:state-changed:focused")
pyatspi.Registry.registerEventListener(showing, "object:state-changed:showing")
out("ready")
pyatspi.Registry.start()
sys.exit(0)
