#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
# Prints the accessibility tree of the running fplot3d as a screen reader sees
# it over AT-SPI: role, name, description, and the value and range of spin
# boxes. Needs Debian's python3-pyatspi and an AT-SPI bus (at-spi2-core).
import sys
import time

import pyatspi


def find_application(name, timeout):
    end = time.time() + timeout
    while time.time() < end:
        desktop = pyatspi.Registry.getDesktop(0)
        for app in desktop:
            if app is not None and app.name == name:
                return app
        time.sleep(0.5)
    return None


def describe(node):
    parts = [node.getRoleName()]
    parts.append(f'"{node.name}"')
    if node.description:
        parts.append(f'description="{node.description}"')
    try:
        value = node.queryValue()
        parts.append(f"value={value.currentValue:g} in {value.minimumValue:g} … {value.maximumValue:g}")
    except NotImplementedError:
        pass
    labels = [r for r in node.getRelationSet() if r.getRelationType() == pyatspi.RELATION_LABELLED_BY]
    for r in labels:
        parts.append(f'labelled-by="{r.getTarget(0).name}"')
    return " ".join(parts)


def walk(node, depth, out):
    out.append("  " * depth + describe(node))
    for child in node:
        if child is not None:
            walk(child, depth + 1, out)


def main():
    name = sys.argv[1] if len(sys.argv) > 1 else "fplot3d"
    app = find_application(name, 30)
    if app is None:
        print(f"no application named {name} on the accessibility bus", file=sys.stderr)
        return 1
    out = []
    walk(app, 0, out)
    print("\n".join(out))
    # Every input field and the chart must be named.
    unnamed = [line.strip() for line in out
               if line.strip().split(" ")[0] in ("spin button", "text", "chart") and '""' in line]
    for line in unnamed:
        print("unnamed:", line, file=sys.stderr)
    return 1 if unnamed else 0


if __name__ == "__main__":
    sys.exit(main())
