"""Results that are slow to make, shared by every checkout on the machine and named by what they were made from."""

import fcntl
import hashlib
import os
from contextlib import contextmanager
from dataclasses import dataclass
from pathlib import Path
from typing import Callable


def home():
    return Path(os.environ.get("XDG_CACHE_HOME") or Path.home() / ".cache") / "parlow"


def digest(*values):
    return hashlib.sha1(repr(values).encode()).hexdigest()


def path_of(name):
    return home() / "objects" / name[:2] / name


def store(path, data):
    """Writes whole or not at all, since another bake may be reading."""
    path.parent.mkdir(parents=True, exist_ok=True)
    draft = path.with_name(f"{path.name}.{os.getpid()}")
    draft.write_bytes(data)
    draft.replace(path)


@contextmanager
def exclusive(name):
    """Keeps other bakes from doing the same long piece of work at the same time."""
    home().mkdir(parents=True, exist_ok=True)
    with open(home() / f"{name}.lock", "w") as lock:
        fcntl.flock(lock, fcntl.LOCK_EX)
        yield


@dataclass
class Job:
    """A file that `make(*arguments)` returns the bytes of. Raise `version` when `make` changes its result."""

    make: Callable
    arguments: tuple
    where: str
    version: int = 1

    def __post_init__(self):
        self.name = digest(self.make.__name__, self.arguments, self.version)

    @property
    def path(self):
        return path_of(self.name)
