#!/usr/bin/env python3
"""Fails when parlow holds code of the tools, wherever in src it lies, or its catalogue content of content/tools.
Usage: parlow_has_no_tools.py PARLOW CATALOGUE TOOLS_CATALOGUE TOOLS_OBJECT..."""

import json
import re
import subprocess
import sys
from pathlib import Path


def defined_symbols(*files):
    command = ["nm", "--defined-only", "--extern-only", *files]
    listing = subprocess.run(command, capture_output=True, text=True, check=True)
    # Weak symbols are the instances of templates and inline functions, which every object may hold a copy of.
    symbols = [line.split() for line in listing.stdout.splitlines()]
    return {fields[2] for fields in symbols if len(fields) == 3 and fields[1] in "TDBR"}


# The bake holds the tools' content to keys of this shape.
TOOLS_KEY = re.compile(r"^Tools/|(^|/)Edit[^/]*$")


# The settings that only the tools read: code that names one is the tools', in whatever folder it was put.
TOOLS_SETTINGS = ("level_server.", "file_server.")


def named_settings(binary):
    """The tools' settings that the program's own bytes name."""
    data = Path(binary).read_bytes()
    return [setting for setting in TOOLS_SETTINGS if setting.encode() in data]


def keys(catalogue):
    return set(json.loads((Path(catalogue) / "index.json").read_text()))


def main(parlow, catalogue, tools_catalogue, *tools_objects):
    problems = []
    tools_code = defined_symbols(*tools_objects)
    if not tools_code:
        problems.append("the tools define nothing, so this test would see nothing")
    if leaked := sorted(tools_code & defined_symbols(parlow)):
        problems.append(f"parlow holds {len(leaked)} symbols of the tools, such as {leaked[0]}")
    if named := named_settings(parlow):
        problems.append(f"parlow reads the tools' settings {', '.join(named)}")
    tools_content = keys(tools_catalogue) - keys(catalogue)
    if leaked := sorted(key for key in keys(catalogue) if TOOLS_KEY.search(key)):
        problems.append(f"parlow's catalogue holds {len(leaked)} files of the tools, such as {leaked[0]}")
    print("\n".join(problems) or f"parlow is free of {len(tools_code)} symbols and {len(tools_content)} files")
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main(*sys.argv[1:]))
