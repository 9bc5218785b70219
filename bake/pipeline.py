"""The bake from end to end: read every file, expand it, compile it, and make what the cache lacks."""

import json
import multiprocessing
import os
import re
from dataclasses import dataclass, field

from . import cache, fonts, houses, merge, sound, source, strings, translations
from .errors import ContentError, blame, unknown
from .library import Library
from .macros import Expander
from .nodes.builder import NodeBuilder
from .pictures import recipes

# Sections that only serve others, and sections whose entries end up in the catalogue.
DEFINITIONS = ("tables", "widgets", "parts", "presets")
PRODUCTS = ("pictures", "templates", "scenes", "strings", "configs", "fonts", "sounds", "music")
_KEY = re.compile(r"(?!.*\.\.)\w[^\\]*$")
# The content of parlow-tools, which the game's own catalogue never holds, under keys that show it.
TOOLS = "tools"
_TOOLS_KEY = re.compile(r"^Tools/|(^|/)Edit[^/]*$")


@dataclass
class ContentFile:
    name: str
    text: str
    digest: str
    sections: dict = field(default_factory=dict)


def produce(content, tools=False):
    """Every file of the catalogue by key: its bytes, or its place in the cache; with `tools`, the tools' too."""
    library = Library()
    files = _expanded(content, library, tools)
    tables = strings.gather([file.sections.get("strings", {}) for file in files], library)
    translated = _translations(content, tables, library)
    tables.update(translated.tables)
    for file in files:
        _define(file, ["templates"], library)
        recipes.define(file.sections.get("pictures", {}), library)

    for file in files:
        # What a file compiles to follows from its expansion, which other files' tables change as well as its own text.
        identity = ("compile", cache.digest(file.digest, file.sections))
        for key, data, where in library.remember(identity, lambda: list(_compile(file, library))):
            library.add("files", key, data, where)
    characters = fonts.rare_characters([*(file.text for file in files), *(file.text for file in translated.files)])
    for key, data, where in [
        *_copies(content, tools),
        *strings.documents(tables),
        *(entry for file in files for entry in fonts.jobs(file.sections.get("fonts", {}), characters)),
        ("pictures.json", _json(_picture_facts(library)), "bake"),
    ]:
        library.add("files", key, data, where)

    results = library.all("files")
    _run([data for data in results.values() if isinstance(data, cache.Job)])
    return {key: data.path if isinstance(data, cache.Job) else data for key, data in results.items()}


def _expanded(content, library, tools=False):
    """Every English content file, with the files that the bake derives, its families expanded."""
    paths = [path for path in _sources(content, "*.yaml", tools) if not translations.is_translation(path, content)]
    files = [_read(path, content, library) for path in paths]
    for file in files:
        _define(file, DEFINITIONS, library)
    if derived := merge.sections(library):
        files.append(_parse("content/merge (derived)", json.dumps(derived), library))
    if derived := houses.sections(library):
        files.append(_parse("content/home/houses (derived)", json.dumps(derived), library))
    for file in files:
        file.sections = library.remember(("expand", file.digest), lambda: _expand(file, library))
    return files


@dataclass
class Translated:
    files: list
    tables: dict


def _translations(content, english, library):
    files = translations.read(content)

    def expand(file):
        strings_of = file.sections.get("strings", source.Map())
        identity = ("expand translation", cache.digest(file.name, file.text))
        return library.remember(identity, lambda: Expander(library).expand(strings_of, {}))

    return Translated(files, translations.gather(files, english, expand))


def texts(content):
    """The English texts, what each language makes of them, and which are rightly the same: for the checks."""
    library = Library()
    files = _expanded(content, library)
    english = strings.gather([file.sections.get("strings", {}) for file in files], library)
    translated = _translations(content, english, library)
    every = translations.english_texts([file.sections.get("strings", {}) for file in files])
    return every, translated.tables, translations.same_as_english(translated.files)


def _picture_facts(library):
    """The facts of every picture. Those that the templates of the table `first_frame` show are marked `firstFrame`, so
    that the game decodes them while its window opens."""
    facts, files = library.all("pictures"), library.all("files")
    first = set()
    for key in library.find("tables", "first_frame") or []:
        with blame(library.place("tables", "first_frame")):
            if (template := files.get(f"{key}.template")) is None:
                raise unknown("template", key, library.all("templates"))
            first.update(_pictures_shown(json.loads(template), facts))
    return {name: {**fact, "firstFrame": True} if name in first else fact for name, fact in facts.items()}


def _pictures_shown(node, facts):
    """The names of the pictures that the components of a built node and its children show."""
    if isinstance(node, list):
        return {name for each in node for name in _pictures_shown(each, facts)}
    if not isinstance(node, dict):
        return set()
    names = set().union(*(_pictures_shown(value, facts) for value in node.values()))
    if isinstance(sprite := node.get("sprite"), str):
        name = sprite.rpartition("/")[2].removesuffix(".bytes")
        names |= {name} if name in facts else set()
    return names


def _sources(content, pattern, tools):
    paths = sorted(content.rglob(pattern))
    return paths if tools else [path for path in paths if path.relative_to(content).parts[0] != TOOLS]


def _is_tools(name):
    return name.split("/")[1:2] == [TOOLS]


def _read(path, content, library):
    return _parse(str(path.relative_to(content.parent)), path.read_text(encoding="utf-8"), library)


def _parse(name, text, library):
    file = ContentFile(name, text, cache.digest(name, text))
    file.sections = library.remember(("parse", file.digest), lambda: source.parse(text, name))
    if not isinstance(file.sections, source.Map):
        raise ContentError(f"{name}:1", "a content file is a map of sections")
    for section, entries in file.sections.items():
        with blame(file.sections.place(section)):
            if section not in DEFINITIONS + PRODUCTS:
                raise unknown("section", section, DEFINITIONS + PRODUCTS)
            if not isinstance(entries, source.Map):
                raise ValueError(f"'{section}' must be a map")
    return file


def _define(file, kinds, library):
    for kind in kinds:
        for name, value in file.sections.get(kind, {}).items():
            library.add(kind, name, value, file.sections[kind].place(name))


def _expand(file, library):
    return Expander(library).expand(file.sections.without(*DEFINITIONS), {})


def _compile(file, library):
    nodes = NodeBuilder(library)
    compilers = {
        "pictures": lambda key, value, where: (f"{key}.bytes", recipes.job(value, library, where)),
        "templates": lambda key, value, where: (f"{key}.template", _json(nodes.build(key, value))),
        "scenes": lambda key, value, where: (f"{key}.scene", _json(nodes.build(key, value))),
        "sounds": lambda key, value, where: (f"{key}.ogg", sound.effect_job(value, library, where)),
        "music": lambda key, value, where: (f"{key}.ogg", sound.music_job(value, library, where)),
        "configs": lambda key, value, where: (key, value.encode() if isinstance(value, str) else _json(value)),
    }
    for section, compiler in compilers.items():
        for key, value in file.sections.get(section, {}).items():
            where = file.sections[section].place(key)
            with blame(where):
                if not _KEY.match(key):
                    raise ValueError(f"'{key}' is no catalogue key")
                if _is_tools(file.name) and not _TOOLS_KEY.search(key):
                    raise ValueError(f"'{key}' is the tools': it goes under Tools/, or its name begins with Edit")
                yield *compiler(key, value, where), where


def _copies(content, tools):
    """Files that are already in the game's formats: the settings, the levels, and what lies in a Configs folder."""
    for path in _sources(content, "*.*", tools):
        parts, name = path.relative_to(content).parts, path.relative_to(content.parent)
        if path.suffix in (".yaml", ".md") or not path.is_file():
            continue
        if "Configs" in parts:
            key = "/".join(parts[parts.index("Configs") :])
        elif parts[0] == "levels":
            key = f"Configs/{'_'.join(['Levels', *parts[1:-1]])}/{path.name}"
        elif len(parts) == 1:
            key = path.name
        else:
            raise ContentError(f"{name}:1", "only YAML, levels and the files of a Configs folder are content")
        data = path.read_bytes()
        if path.suffix == ".json":
            try:
                json.loads(data)
            except ValueError as failure:
                raise ContentError(f"{name}:{getattr(failure, 'lineno', 1)}", str(failure)) from None
        yield key, data, f"{name}:1"


def _json(value):
    return json.dumps(value, ensure_ascii=False, separators=(",", ":")).encode()


def _run(jobs):
    missing = list({job.name: job for job in jobs if not job.path.exists()}.values())
    if missing:
        # The cores this process may run on, which a shared machine or a container can make fewer than it has.
        with multiprocessing.Pool(min(len(missing), len(os.sched_getaffinity(0)))) as pool:
            list(pool.imap_unordered(_make, missing))


def _make(job):
    if not job.path.exists():  # Another bake may have got there meanwhile.
        with blame(job.where):
            cache.store(job.path, job.make(*job.arguments))
