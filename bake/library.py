"""Everything that content files can refer to in each other, and the memory of who used what."""

import pickle
from collections import defaultdict
from pathlib import Path

from . import cache
from .errors import ContentError, unknown

_CODE = cache.digest([file.read_bytes() for file in sorted(Path(__file__).parent.rglob("*.py"))])


class Library:
    """Named definitions by kind. Work done through `remember` is redone only when what it looked up has changed."""

    def __init__(self):
        self._entries = defaultdict(dict)
        self._places = {}
        self._digests = {}
        self._used = {}

    def add(self, kind, name, value, where):
        if name in self._entries[kind]:
            raise ContentError(where, f"'{name}' is already among the {kind}, at {self._places[kind, name]}")
        self._entries[kind][name] = value
        self._places[kind, name] = where

    def find(self, kind, name):
        self._used[kind, name] = self._digest(kind, name)
        return self._entries[kind].get(name)

    def get(self, kind, name):
        value = self.find(kind, name)
        if value is None:
            raise unknown(kind.removesuffix("s"), name, self._entries[kind])
        return value

    def all(self, kind):
        return self._entries[kind]

    def place(self, kind, name):
        """Where a definition was made, as "file:line"."""
        return self._places[kind, name]

    def remember(self, identity, work):
        path = cache.path_of(cache.digest(_CODE, identity))
        if path.exists():
            used, result = pickle.loads(path.read_bytes())
            if all(self._digest(*name) == digest for name, digest in used.items()):
                return result
        self._used = {}
        result = work()
        cache.store(path, pickle.dumps((self._used, result)))
        return result

    def _digest(self, kind, name):
        if name not in self._entries[kind]:
            return None
        if (kind, name) not in self._digests:
            self._digests[kind, name] = cache.digest(self._entries[kind][name])
        return self._digests[kind, name]
