"""Changes to the board itself: portals, belts, fences, carpet, locks, the direction of gravity and the like."""

from dataclasses import dataclass
from typing import Callable

from .kinds import LEFT, RIGHT
from .level import FALLS_LEFT, FALLS_RIGHT, FALLS_UP, cell_text

# These are laid out and cleared cell by cell, whichever way the pieces fall.
SMALL_STYLES = ("block", "loose", "floor", "lid")
CARPET, CARPET_GOAL = 2, 11
PETALS, ENVELOPE_GOAL, SCARF_GOAL = 1, 13, 18
FIRE_TRUCK = 11
LOCKS = (1, 2, 3)
GAP_ROW = 4


def _portals(level, _):
    """Cuts the board in two, and leads each column across the gap."""
    level.cells = {(row + (row >= GAP_ROW), column) for row, column in level.cells}
    for row, column in level.cells:
        if row == GAP_ROW + 1 and (GAP_ROW - 1, column) in level.cells:
            level.portals[row, column] = (GAP_ROW - 1, column)
    return list(level.portals)


def _belt(level, dice):
    cells = sorted((cell for cell in level.cells if cell[0] == GAP_ROW), reverse=dice.random() < 0.5)
    level.elements.update(dict.fromkeys(cells, ""))
    level.add_feature("5", f"1:{cell_text(cells[0])}-{cell_text(cells[-1])}")
    return cells


def _fences(level, dice):
    column = dice.choice((2, 3))
    top = dice.choice((2, 3, 4))
    level.fences = {(row, at) for row in range(top, top + 4) for at in (column, level.columns - column)
                    if {(row, at), (row, at - 1)} <= level.cells}
    return sorted(level.fences | {(row, at - 1) for row, at in level.fences})


def _carpet(level, _):
    cells = [cell for cell in sorted(level.cells) if cell[0] in (1, 2)]
    level.floors.update(dict.fromkeys(cells, str(CARPET)))
    level.goals[CARPET_GOAL] = len(level.cells) - len(cells)
    return cells


def _mirrored_runs(level, row, length):
    """The first cells of a row from either end, going inwards."""
    cells = sorted(cell for cell in level.cells if cell[0] == row)
    return cells[:length], cells[::-1][:length]


def _locks(level, dice):
    cells = [cell for run in _mirrored_runs(level, GAP_ROW, 3) for cell in run]
    level.elements.update(dict.fromkeys(cells, f"#7={dice.choice(LOCKS)}={dice.randint(1, 2)}"))
    return cells


def _scarves(level, _):
    runs = _mirrored_runs(level, GAP_ROW, 3)
    for run in runs:
        level.elements.update(dict.fromkeys(run, ""))
        level.add_feature("6", f"{cell_text(run[0])}|{cell_text(run[-1])}")
        level.goals[SCARF_GOAL] += 1
    return runs[0] + runs[1]


def _envelopes(level, _):
    """Two letters of three by two cells lie under petals."""
    shown = []
    for run in _mirrored_runs(level, GAP_ROW, 3):
        cells = sorted(run + [(row - 1, column) for row, column in run])
        level.floors.update(dict.fromkeys(cells, str(PETALS)))
        level.floors[cells[0]] += "|11:3=2"
        level.goals[ENVELOPE_GOAL] += 1
        shown += cells
    return shown


def _fire_trucks(level, _):
    (left,), (right,) = _mirrored_runs(level, level.rows - 1, 1)
    level.elements.update({left: f"{FIRE_TRUCK}#8={RIGHT}", right: f"{FIRE_TRUCK}#8={LEFT}"})
    return [left, right]


def _upside_down(level, _):
    def flip(cell):
        return bottom - cell[0], cell[1]

    bottom = level.rows - 1
    level.cells = set(map(flip, level.cells))
    for layer in ("elements", "floors", "lids"):
        setattr(level, layer, {flip(cell): text for cell, text in getattr(level, layer).items()})
    level.gravity = dict.fromkeys(level.cells, FALLS_UP)
    return [cell for cell in sorted(level.cells) if cell[0] >= bottom - 1]


def _fountain(level, _):
    """Pieces well up in the middle and run to both sides."""
    middle = level.columns // 2
    level.gravity = {cell: FALLS_LEFT if cell[1] < middle else FALLS_RIGHT for cell in level.cells}
    return [cell for cell in sorted(level.cells) if cell[1] in (middle - 1, middle)]


@dataclass(frozen=True)
class Terrain:
    name: str
    debut: int
    # Changes a level, and returns the cells that its lesson shows.
    apply: Callable
    # It turns the finished design, where the others prepare the empty board.
    comes_last: bool = False
    styles: tuple = SMALL_STYLES


TERRAINS = [
    Terrain("portals", 66, _portals),
    Terrain("belt", 76, _belt),
    Terrain("fences", 86, _fences),
    Terrain("upside down", 111, _upside_down, comes_last=True),
    Terrain("carpet", 136, _carpet, styles=("block", "loose")),
    Terrain("fountain", 166, _fountain, comes_last=True),
    Terrain("locks", 196, _locks),
    Terrain("scarves", 226, _scarves),
    Terrain("envelopes", 256, _envelopes, styles=("block",)),
    Terrain("fire trucks", 286, _fire_trucks),
]
