"""Merges the texts of every feature into the game's XML string tables."""

from collections import defaultdict
from xml.sax.saxutils import escape, quoteattr

from .errors import ContentError

ENGLISH = "En"


def gather(sections, library):
    """{(table, "En"): {key: text}}. The library learns which tables hold each English key."""
    tables, places, holders = defaultdict(dict), {}, defaultdict(list)
    for section in sections:
        for name, texts in section.items():
            if "-" in name:
                raise ContentError(section.place(name), "a table's name has no language: translations are in content/i18n")
            if not isinstance(texts, dict):
                raise ContentError(section.place(name), "a string table is a map from key to text")
            for key, text in texts.items():
                where = texts.place(key)
                if isinstance(text, (dict, list, bool)) or text in ("", None):
                    raise ContentError(where, f"'{key}' needs a text: quote one that starts with {{ or [")
                if tables[name, ENGLISH].setdefault(key, str(text)) != str(text):
                    raise ContentError(where, f"'{key}' has another text at {places[name, key]}")
                places[name, key] = where
                if name not in holders[key]:
                    holders[key].append(name)
    for key, names in holders.items():
        library.add("texts", key, names, "")
    return tables


def documents(tables):
    for (table, language), texts in tables.items():
        # A table replaces the English one whole, so what is not translated yet is filled in here (the check of the
        # translations reports it).
        texts = {**tables.get((table, ENGLISH), {}), **texts}
        entries = "".join(f"  <string key={quoteattr(key)}>{escape(text)}</string>\n" for key, text in texts.items())
        document = f'<?xml version="1.0" encoding="utf-8"?>\n<strings>\n{entries}</strings>\n'
        yield f"{table}/{table}-{language}.xml", document.encode(), table
