"""Reads the hand-drawn levels of drawn.txt, whose head explains the notation."""

from pathlib import Path

from . import kinds
from .kinds import KINDS
from .level import NOTHING, Level, cell_text

COLOURS = dict(zip("rgybp", range(1, 6)))
EFFECTS = {"x": kinds.PLANE, ">": kinds.ROW, "^": kinds.COLUMN, "*": kinds.BOMB, "@": kinds.RAINBOW}
THINGS = {"c": "cup", "S": "speaker", "F": "refrigerator", "B": "bear", "H": "bush"}
COVERS = {"g": ("grass", 1), "G": ("grass", 2), "h": ("hay", 1)}
BARS = {"E": (kinds.RIGHT, 0, 1), "W": (kinds.LEFT, 0, -1), "N": (kinds.UP, -1, 0), "D": (kinds.DOWN, 1, 0)}
BOOSTERS = {"hammer": 21, "darts": 22, "magnet": 23, "shuffle": 24}


def _place(level, grid, cell):
    mark = grid[cell]
    if mark in COLOURS:
        level.elements[cell] = f"#4={COLOURS[mark]}"
    elif mark in EFFECTS:
        level.elements[cell] = f"{kinds.EFFECT}#5={EFFECTS[mark]}"
    elif mark in "1234":
        level.put(KINDS["box"], cell, int(mark))
    elif mark in THINGS:
        kind = KINDS[THINGS[mark]]
        level.put(kind, cell, kind.layers[0])
    elif mark in BARS:
        direction, down, across = BARS[mark]
        cells = [cell]
        while grid.get(following := (cells[-1][0] + down, cells[-1][1] + across)) == ("=" if across else "!"):
            cells.append(following)
        level.put_bar(KINDS["candy bar"], cells, direction)
    elif mark == "f":
        level.put(KINDS["flower"], cell, colour=level.colours[sum(cell) % len(level.colours)])
    elif mark == "O":
        level.put(KINDS["crystal ball"], cell, colour=level.colours[0])
    elif mark == "$":
        level.elements[cell] = str(kinds.COIN)
    elif mark == "_":
        level.elements[cell] = NOTHING


def _cells(text):
    return [(int(word[:-1], 16), int(word[-1])) for word in text.split()]


def _step(text):
    """`Y | touch 23 33 | show 21 22 | goals | booster hammer`"""
    height, *clauses = (clause.strip() for clause in text.split("|"))
    step = {"2": f"0,{height}"}
    for word, _, rest in (clause.partition(" ") for clause in clauses):
        if word in ("touch", "show"):
            cells = [cell_text(cell) for cell in _cells(rest)]
            step["5"] = step.get("5", []) + cells
            step.update({"3": cells} if word == "touch" else {})
        elif word == "goals":
            step["4"] = "true"
        elif word == "booster":
            step["7"] = str(BOOSTERS[rest])
    return step


def _read(block):
    head, *lines = block.splitlines()
    number, colours, *wishes = head.partition(":")[0].split()
    drawing = [line.split() for line in lines if not line.startswith("step")]
    layers = [{(row, column): mark for row, parts in enumerate(drawing) for column, mark in enumerate(parts[layer])}
              for layer in range(len(drawing[0]))]
    grid = {cell: mark for cell, mark in layers[0].items() if mark != "-"}

    level = Level(int(number), grid, [COLOURS[letter] for letter in colours])
    for cell in grid:
        _place(level, grid, cell)
    for cell, mark in (layers[1].items() if len(layers) > 1 else ()):
        if mark in COVERS and cell not in grid:
            raise ValueError(f"level {number} covers a cell that is not there: {cell}")
        if mark in COVERS:
            level.cover(KINDS[COVERS[mark][0]], cell, COVERS[mark][1])
    for name, count in (wish.split("=") for wish in wishes):
        if name in COLOURS:
            level.goals[COLOURS[name]] = int(count)
        elif name == "coins":
            level.goals = {kinds.COIN_GOAL: 1}
            level.drop(kinds.FALLING_COIN, odds=int(count))
        else:
            level.drop(KINDS[name].falling, limit=int(count), most=2 if name == "bear" else 10, least=1)
            level.goals.update({goal: int(count) for goal in KINDS[name].yields})
    if KINDS["bear"].yields.keys() & level.goals.keys():
        level.open_exits()
    level.guide = [_step(line.removeprefix("step")) for line in lines if line.startswith("step")]
    return level


def drawn_levels():
    """By number; the intro is number 0."""
    text = (Path(__file__).parent / "drawn.txt").read_text()
    blocks = [block for block in text.strip().split("\n\n") if not block.startswith("#")]
    return {level.number: level for level in map(_read, blocks)}
