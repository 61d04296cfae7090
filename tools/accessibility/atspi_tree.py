#!/usr/bin/python3
"""Prints the accessible tree of a running program as a screen reader reads it over AT-SPI.

Usage: atspi_tree.py APPLICATION_NAME
One line per node that is showing, indented by depth: role, "name", [states], = value,
(description). Nodes a reader skips (not showing) are left out with their children.
"""
import sys

import pyatspi


def line(node):
    text = node.getRoleName()
    if node.name:
        text += ' "%s"' % node.name
    states = node.getState()
    marks = []
    if not states.contains(pyatspi.STATE_SENSITIVE):
        marks.append('unavailable')
    if states.contains(pyatspi.STATE_FOCUSED):
        marks.append('focused')
    if states.contains(pyatspi.STATE_CHECKED):
        marks.append('ticked')
    if states.contains(pyatspi.STATE_MODAL):
        marks.append('modal')
    if marks:
        text += ' [' + ', '.join(marks) + ']'
    try:
        value = node.queryValue()
        text += ' = %g of %g' % (value.currentValue, value.maximumValue)
    except NotImplementedError:
        pass
    if node.description:
        text += ' (%s)' % node.description
    return text


def walk(node, depth, out):
    if node is None:
        return
    if depth > 0 and not node.getState().contains(pyatspi.STATE_SHOWING):
        return
    out.append('  ' * depth + line(node))
    for i in range(node.childCount):
        walk(node.getChildAtIndex(i), depth + 1, out)


def main():
    name = sys.argv[1] if len(sys.argv) > 1 else 'vorpex'
    desktop = pyatspi.Registry.getDesktop(0)
    for app in desktop:
        if app is not None and app.name == name:
            out = []
            walk(app, 0, out)
            print('\n'.join(out))
            return 0
    print('no application named %s on the accessibility bus' % name, file=sys.stderr)
    return 1


if __name__ == '__main__':
    sys.exit(main())
