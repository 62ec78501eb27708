#!/usr/bin/python3
"""Every command and file the README and the pages of docs/ name is there.

Reads README.md and docs/*.md for `./build.sh COMMAND` (each must be a command build.sh
takes) and for paths of the tree in backquotes (each must exist). Paths of what is built,
installed or downloaded (build/, dist/, /usr/..., a Windows path) are not the tree's and are
left alone.
    docs_name_real_things.py    (from the top of the tree)
"""

import glob
import os
import re
import sys

COMMAND = re.compile(r"\./build\.sh ([a-z][a-z0-9-]*)")
QUOTED = re.compile(r"`([^`\s]+)`")
NOT_THE_TREES = ("build/", "dist/", "/", "~", "$", "-", "HKEY", "C:", "D:", "%")


def build_commands():
    with open("build.sh", encoding="utf-8") as script:
        text = script.read()
    return set(re.findall(r"^\s*([a-z][a-z0-9-]*(?:\s*\|\s*[a-z][a-z0-9-]*)*)\)", text, re.M))


def tree_path(quoted):
    """The quoted text as a path of the tree, or None when it names no file of it."""
    if quoted.startswith(NOT_THE_TREES) or "/" not in quoted or "://" in quoted:
        return None
    path = quoted.rstrip(".,:;)")
    if "<" in path or "*" in path:
        return None
    return path


def main():
    commands = set()
    for entry in build_commands():
        commands.update(c.strip() for c in entry.split("|"))
    faults = []
    for page in ["README.md"] + sorted(glob.glob("docs/*.md")):
        with open(page, encoding="utf-8") as text:
            content = text.read()
        for command in COMMAND.findall(content):
            if command not in commands:
                faults.append("%s: ./build.sh %s is no command of build.sh" % (page, command))
        for quoted in QUOTED.findall(content):
            path = tree_path(quoted)
            if path is not None and not os.path.exists(path):
                faults.append("%s: `%s` is not in the tree" % (page, quoted))
    for fault in faults:
        print(fault)
    if faults:
        print("docs_name_real_things: %d name(s) of nothing" % len(faults))
        return 1
    print("docs_name_real_things: ok: every command and file the pages name is there")
    return 0


if __name__ == "__main__":
    sys.exit(main())
