"""The npm packages of the lock file, installed into the cache on first use."""

import functools
import json
import shutil
import subprocess
import zipfile
from pathlib import Path

from . import cache
from .errors import ContentError

ROOT = Path(__file__).resolve().parent.parent
LOCK = ROOT / "package-lock.json"
EMOJI = "@iconify-json/fluent-emoji"


@functools.cache
def folder():
    """The node_modules folder."""
    target = cache.home() / f"npm-{cache.digest(LOCK.read_text())[:12]}"
    with cache.exclusive("npm"):
        if not (target / "emoji.zip").exists():
            _install(target)
    return target / "node_modules"


@functools.cache
def emoji_names():
    with zipfile.ZipFile(folder().parent / "emoji.zip") as archive:
        return frozenset(archive.namelist())


def emoji_body(name):
    """SVG markup on a 32 by 32 view."""
    with zipfile.ZipFile(folder().parent / "emoji.zip") as archive:
        return archive.read(name).decode()


def _install(target):
    target.mkdir(parents=True, exist_ok=True)
    for file in (LOCK, ROOT / "package.json"):
        shutil.copy(file, target)
    command = ["npm", "ci", "--ignore-scripts", "--no-audit", "--no-fund"]
    result = subprocess.run(command, cwd=target, capture_output=True, text=True)
    if result.returncode:
        raise ContentError(f"{LOCK.name}:1", f"npm ci failed: {result.stderr}")
    # The set is one JSON file of 100 MB; an archive lets a drawing read only what it shows.
    icons = json.loads((target / "node_modules" / EMOJI / "icons.json").read_text())["icons"]
    with zipfile.ZipFile(target / "emoji.draft", "w") as archive:
        for name, icon in icons.items():
            archive.writestr(name, icon["body"])
    (target / "emoji.draft").replace(target / "emoji.zip")
