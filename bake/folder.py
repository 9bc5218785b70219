"""The catalogue folder, which is only touched once everything has been made."""

import hashlib
import json
import os
import shutil


class CatalogueFolder:
    """Remembers what it was made from and what it holds, so that a bake writes only the differences."""

    def __init__(self, path):
        self._path = path
        self._stamp = path / ".stamp"
        self._held = path / ".held"

    @staticmethod
    def stamp_of(*sources):
        """Changes whenever a file under `sources` does."""
        files = [(source.name, source) for source in sources if source.is_file()]
        for source in sources:
            for folder, _, names in os.walk(source):
                if not folder.endswith("__pycache__"):
                    files += [(f"{folder[len(str(source)):]}/{name}", f"{folder}/{name}") for name in names]
        facts = sorted((name, (stat := os.stat(path)).st_mtime_ns, stat.st_size) for name, path in files)
        return hashlib.sha1(repr(facts).encode()).hexdigest()

    def is_current(self, stamp):
        return self._stamp.exists() and self._stamp.read_text() == stamp

    def update(self, files, stamp):
        """`files` maps each key to its bytes, or to a cached file that is named by its digest."""
        held = json.loads(self._held.read_text()) if self._held.exists() else {}
        self._path.mkdir(parents=True, exist_ok=True)
        self._stamp.unlink(missing_ok=True)
        # Should this run be cut short, the next one must still know every file, and trust none.
        self._held.write_text(json.dumps(dict.fromkeys([*held, *files])))
        for key in held.keys() - files.keys():
            (self._path / key).unlink(missing_ok=True)
        versions = {key: self._put(key, data, held.get(key)) for key, data in files.items()}
        self._put("index.json", json.dumps(sorted(files), indent=0).encode(), None)
        self._held.write_text(json.dumps(versions))
        self._stamp.write_text(stamp)

    def _put(self, key, data, held_version):
        version = hashlib.sha1(data).hexdigest() if isinstance(data, bytes) else data.name
        target = self._path / key
        if version != held_version or not target.exists():
            target.parent.mkdir(parents=True, exist_ok=True)
            draft = self._path / ".draft"
            if isinstance(data, bytes):
                draft.write_bytes(data)
            else:
                shutil.copyfile(data, draft)
            draft.replace(target)
        return version
