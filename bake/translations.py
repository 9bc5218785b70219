"""The game's texts in its other languages, and the check that each says all that the English says.

`content/i18n/<Code>/<path>.yaml` translates the `strings` of `content/<path>.yaml`: the same tables, the same keys. The
texts that the bake derives from the houses and the merge items are translated in `home/houses.yaml` and `merge.yaml`.
A text that is rightly the same as the English (a name, "OK") is listed under `same` as `Table/Key`.
"""

import random
import re
from collections import Counter
from dataclasses import dataclass, field

from . import source
from .errors import ContentError, blame

FOLDER = "i18n"
# The languages that the game offers besides English, in the order of its settings.
LANGUAGES = ("Ru", "Pt", "Es", "Zh", "Zht", "De", "It", "Fr", "Ja", "Ko", "Vi", "Tr", "Th", "Uk", "Id", "Fil")
SECTIONS = ("strings", "same")
# Where the translations of derived texts lie, by the name the bake gives the file it derives.
_DERIVED = {"content/home/houses (derived)": "home/houses.yaml", "content/merge (derived)": "merge.yaml"}

# What a translation has to keep as it is: placeholders, markup and line breaks.
_PLACEHOLDER = re.compile(r"\{\d+(?::[^{}]*)?\}")
_TAG = re.compile(r"</?[a-zA-Z][^<>]*>")
_WORD = re.compile(r"[^\W\d_]{2,}")
# An amount written out without the game's groups of three digits: 5000 where the game shows 5 000.
_UNGROUPED = re.compile(r"(?<![\d{:])\d{4,}(?![\d}])")
# The languages whose own words are in a script of their own: a text of theirs with no letter of it is English.
_SCRIPTS = {
    "Ru": "\u0400-\u04ff",
    "Uk": "\u0400-\u04ff",
    "Zh": "\u3400-\u9fff",
    "Zht": "\u3400-\u9fff",
    "Ja": "\u3040-\u30ff\u3400-\u9fff",
    "Ko": "\uac00-\ud7a3",
    "Th": "\u0e00-\u0e7f",
}


@dataclass
class Translation:
    """One language's file."""

    language: str
    name: str
    text: str
    sections: source.Map = field(default_factory=source.Map)


def is_translation(path, content):
    parts = path.relative_to(content).parts
    return bool(parts) and parts[0] == FOLDER


def read(content):
    """Every translation file, parsed; a language that the game does not offer is an error."""
    files = []
    for path in sorted((content / FOLDER).rglob("*.yaml")):
        name = str(path.relative_to(content.parent))
        language = path.relative_to(content / FOLDER).parts[0]
        if language not in LANGUAGES:
            raise ContentError(f"{name}:1", f"'{language}' is none of the languages {', '.join(LANGUAGES)}")
        text = path.read_text(encoding="utf-8")
        sections = source.parse(text, name)
        if not isinstance(sections, source.Map):
            raise ContentError(f"{name}:1", "a translation is a map of sections")
        for section in sections:
            if section not in SECTIONS:
                raise ContentError(sections.place(section), f"a translation has only {' and '.join(SECTIONS)}")
        files.append(Translation(language, name, text, sections))
    return files


def begun(content):
    """The languages that have a folder of translations, each of which has to be whole."""
    return [language for language in LANGUAGES if (content / FOLDER / language).is_dir()]


def gather(files, english, expand):
    """{(table, language): {key: text}} for every translation. Each table and key must be one of the English."""
    tables = {}
    for file in files:
        texts_of = expand(file)
        for table, texts in texts_of.items():
            where = texts_of.place(table)
            if (table, "En") not in english:
                raise ContentError(where, f"'{table}' is no English string table")
            if not isinstance(texts, dict):
                raise ContentError(where, "a string table is a map from key to text")
            translated = tables.setdefault((table, file.language), {})
            for key, text in texts.items():
                where = texts.place(key)
                if key not in english[table, "En"]:
                    raise ContentError(where, f"'{key}' is no key of the English {table}")
                if isinstance(text, (dict, list, bool)) or text in ("", None):
                    raise ContentError(where, f"'{key}' needs a text: quote one that starts with {{ or [")
                if key in translated and translated[key] != str(text):
                    raise ContentError(where, f"'{key}' is translated twice into {file.language}")
                translated[key] = str(text)
    return tables


def same_as_english(files):
    """{language: {(table, key)}} of the texts that are rightly the English ones."""
    same = {language: set() for language in LANGUAGES}
    for file in files:
        entries = file.sections.get("same", [])
        with blame(file.sections.place("same")):
            if not isinstance(entries, list):
                raise ValueError("'same' is a list of Table/Key")
            same[file.language].update(tuple(entry.split("/", 1)) for entry in entries)
    return same


def home_of(place):
    """The translation file, below the language's folder, of an English text at `place` ("content/a/b.yaml:12")."""
    name = place.rpartition(":")[0]
    return _DERIVED.get(name, name.removeprefix("content/"))


@dataclass
class Text:
    table: str
    key: str
    english: str
    home: str


def english_texts(sections_by_file):
    """Every English text with the file its translation belongs in."""
    texts = []
    for section in sections_by_file:
        for table, entries in section.items():
            for key, text in entries.items():
                texts.append(Text(table, key, str(text), home_of(entries.place(key))))
    return texts


def problems(texts, translated, same, language):
    """What is wrong with one language: missing texts, lost or added markup, English left in."""
    found = []
    script = _SCRIPTS.get(language)
    for text in texts:
        label = f"{language} {text.home}: {text.table}/{text.key}"
        mine = translated.get((text.table, language), {}).get(text.key)
        if mine is None:
            found.append(f"{label}: missing")
            continue
        for name, pattern in (("placeholder", _PLACEHOLDER), ("tag", _TAG)):
            lost, added = _difference(pattern.findall(text.english), pattern.findall(mine))
            if lost or added:
                found.append(f"{label}: {name} {'lost ' + ' '.join(lost) if lost else ''}"
                             f"{' added ' + ' '.join(added) if added else ''}".rstrip())
        if text.english.count("#") != mine.count("#"):
            found.append(f"{label}: the # that mark out a highlight are {text.english.count('#')} in English")
        if amounts := _UNGROUPED.findall(mine):
            found.append(f"{label}: {' '.join(amounts)} without the space between groups of three digits")
        if text.english.count("\n") != mine.count("\n"):
            found.append(f"{label}: {text.english.count(chr(10))} line breaks in English, {mine.count(chr(10))} here")
        if (text.table, text.key) in same[language]:
            if mine != text.english:
                found.append(f"{label}: listed under 'same' but translated")
            continue
        if not _WORD.search(_bare(text.english)):
            continue
        if mine == text.english:
            found.append(f"{label}: left in English: {text.english!r}")
        elif script and _WORD.search(_bare(mine)) and not re.search(f"[{script}]", mine):
            found.append(f"{label}: has no letter of its script: {mine!r}")
    return found


def ungrouped(texts):
    """The English texts that write an amount without its groups of three digits."""
    return [f"En {text.home}: {text.table}/{text.key}: {' '.join(amounts)} without the space between groups of three "
            "digits" for text in texts if (amounts := _UNGROUPED.findall(text.english))]


def _bare(text):
    return _TAG.sub("", _PLACEHOLDER.sub("", text))


def _difference(english, mine):
    lost, added = Counter(english) - Counter(mine), Counter(mine) - Counter(english)
    return sorted(lost.elements()), sorted(added.elements())


def sample(texts, translated, language, count, seed):
    """A repeatable draw of translated texts, for reading back into English."""
    pool = [text for text in texts if text.key in translated.get((text.table, language), {})]
    chosen = random.Random(f"{language}:{seed}").sample(pool, min(count, len(pool)))
    return [(text, translated[text.table, language][text.key]) for text in chosen]


def as_yaml(groups):
    """{home: [(table, key, text)]} as the files a translator fills in, each under its heading."""
    lines = []
    for home, entries in groups.items():
        lines.append(f"# {home}\nstrings:")
        table = None
        for entry_table, key, text in entries:
            if entry_table != table:
                table = entry_table
                lines.append(f"  {table}:")
            lines.append(f"    {_scalar(key)}: {_scalar(text)}")
        lines.append("")
    return "\n".join(lines)


def _scalar(text):
    return '"' + text.replace("\\", "\\\\").replace('"', '\\"').replace("\n", "\\n").replace("$", "$$") + '"'
