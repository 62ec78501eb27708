#!/usr/bin/python3
"""No two parts of a front-end that include each other, directly or through a third.

A part is a header with its source (form1.h and form1.cpp are one); one part depends on
another when either of its files includes the other's header. Each folder given is read on
its own, and every cycle among its parts is printed; the run fails if there is one.
    include_knots.py FOLDER...
"""

import os
import re
import sys

INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"/]+)\.h"', re.MULTILINE)


def parts_of(folder):
    """Each part's name and the parts of the same folder it includes."""
    parts = {}
    for name in sorted(os.listdir(folder)):
        stem, extension = os.path.splitext(name)
        if extension not in (".h", ".cpp"):
            continue
        with open(os.path.join(folder, name), encoding="utf-8") as source:
            included = set(INCLUDE.findall(source.read()))
        parts.setdefault(stem, set()).update(included)
    return {part: {d for d in deps if d in parts and d != part} for part, deps in parts.items()}


def cycles_of(parts):
    """Every cycle, each once, as the list of its parts from its smallest name."""
    found = set()

    def walk(path):
        for following in sorted(parts[path[-1]]):
            if following == path[0]:
                found.add(tuple(path))
            elif following not in path and following > path[0]:
                walk(path + [following])

    for start in sorted(parts):
        walk([start])
    return sorted(found)


def main(folders):
    knots = 0
    for folder in folders:
        for cycle in cycles_of(parts_of(folder)):
            knots += 1
            print("%s: %s" % (folder, " -> ".join(cycle + (cycle[0],))))
    if knots:
        print("include_knots: %d cycle(s)" % knots)
        return 1
    print("include_knots: ok: no part includes itself through another in %s" % " ".join(folders))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
