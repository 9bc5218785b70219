"""Reads a room's description. Places are pixels of the 1080 x 1920 screen, y down; a thing stands on its place."""

from dataclasses import dataclass, field

SKINS = 3
SURFACES = {"walls": (540, 760), "floor": (540, 1400)}


@dataclass
class Thing:
    """One object of a room: a piece of furniture, a surface, the rescued person, or one emoji for each skin."""

    name: str
    x: float
    y: float
    width: float
    height: float
    order: int
    traits: dict = field(default_factory=dict)
    is_furniture: bool = False
    is_shabby: bool = False
    trinkets: list = field(default_factory=list)
    # Where its bubble stands, when not over its middle: a surface's middle may be taken by whoever is rescued.
    bubble: tuple | None = None

    @property
    def is_surface(self):
        return self.name in SURFACES


@dataclass
class Room:
    is_help: bool
    id: int
    entry: dict
    tasks: list
    scenery: list
    scripts: dict

    @property
    def folder(self):
        return f"{'Help' if self.is_help else 'Room'}_{self.id}"

    @property
    def build(self):
        return self.entry.get("build", "plain")

    @property
    def skins(self):
        return range(1, 2 if self.is_help else SKINS + 1)


def read_room(library, is_help, number, entry):
    furniture = library.get("tables", "furniture")
    tasks = []
    for line in _lines(entry["tasks"]):
        thing = _read_thing(furniture, line)
        tasks.append(thing)
        # The rescues are built piece by piece; in the house, trinkets come with what they stand on.
        if is_help:
            tasks += thing.trinkets
            thing.trinkets = []
    scenery = [_read_thing(furniture, line) for line in _lines(entry.get("scenery", ""))]
    scripts = library.get("tables", "helpScripts").get(f"room{number}", {}) if is_help else {}
    return Room(is_help, number, entry, tasks, scenery, scripts)


def _lines(text):
    return [line.split() for line in text.split(",") if line.strip()]


def _read_thing(furniture, words):
    """`[~]name x y width trinket...`, where the tilde gives it a shabby look before it is built; a surface is
    `name [x y]`, with the place of its bubble."""
    name = words[0].lstrip("~")
    if name in SURFACES:
        bubble = tuple(map(float, words[1:3])) if len(words) == 3 else None
        return Thing(name, *SURFACES[name], 0, 0, order=1 + list(SURFACES).index(name), bubble=bubble)
    x, y, width = map(float, words[1:4])
    traits = furniture.get(name, {})
    order = 3 if traits.get("flat") else int(y) // 4 if traits.get("hung") else int(y)
    height = width * traits.get("height", 100) / 100
    thing = Thing(name, x, y, width, height, order, traits, name in furniture, words[0] != name)
    for emoji, (across, down, size) in zip(words[4:], traits.get("spots", [])[: len(words) - 4], strict=True):
        unit = width / 100
        place = (x + (across - 50) * unit, y - height + down * unit)
        thing.trinkets.append(Thing(emoji, *place, size * unit, size * unit, order + 1))
    return thing
