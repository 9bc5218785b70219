"""A level as the tool handles it, and its writing in the game's format."""

from collections import Counter

from .kinds import LEFT, RIGHT

ENTER, EXIT, PLAIN = 1, 2, 3
FALLS_DOWN, FALLS_LEFT, FALLS_RIGHT, FALLS_UP = range(4)
STEPS = {FALLS_DOWN: (1, 0), FALLS_LEFT: (0, -1), FALLS_RIGHT: (0, 1), FALLS_UP: (-1, 0)}
NOTHING = "-1"
NORMAL, HARD, SUPER_HARD = range(3)


def difficulty_of(number):
    """From level 30 on, each ten has a hard level in its middle and a super hard one near its end."""
    if number < 30:
        return NORMAL
    return {5: HARD, 9: SUPER_HARD}.get(number % 10, NORMAL)


def is_coin_level(number):
    return number == 20 or number % (50 if number < 1000 else 100) == 0


def cell_text(cell):
    return "%d,%d" % cell


class Level:
    def __init__(self, number, cells, colours):
        self.number = number
        self.cells = set(cells)
        self.colours = list(colours)
        self.moves = 25
        self.goals = Counter()
        self.elements = {}  # cell -> element text; the other cells of a large element hold NOTHING
        self.floors = {}
        self.lids = {}
        self.exits = set()
        self.gravity = {}  # cell -> direction, where it is not down
        self.portals = {}  # where pieces come out -> where they go in
        self.fences = set()  # cells with a fence on their left
        self.falling = []
        self.features = {}
        self.guide = []

    @property
    def rows(self):
        return max(row for row, _ in self.cells) + 1

    @property
    def columns(self):
        return max(column for _, column in self.cells) + 1

    def column(self, column):
        return sorted(cell for cell in self.cells if cell[1] == column)

    def is_free(self, cells):
        return all(cell in self.cells and cell not in self.elements and cell not in self.lids for cell in cells)

    def put(self, kind, cell, layers=1, colour=0, extra="", counted=True):
        """Stands an element with its top left corner on the cell."""
        self.elements.update(dict.fromkeys(kind.cells_from(cell), NOTHING))
        items = [str(kind.type)]
        items += ["1=%d#2=%d" % kind.size] if kind.size != (1, 1) else []
        items += [f"4={colour}"] if colour else []
        items += [f"6={layers}"] if layers != 1 else []
        self.elements[cell] = "#".join(items + ([extra] if extra else []))
        if counted:
            self.goals.update(kind.yields)

    def put_bar(self, kind, cells, direction):
        self.elements.update(dict.fromkeys(cells, NOTHING))
        length = f"{1 if direction in (LEFT, RIGHT) else 2}={len(cells)}"
        self.put(kind, cells[0], extra=f"{length}#8={direction}")

    def cover(self, kind, cell, layers=1):
        covers = self.lids if kind.style == "lid" else self.floors
        covers[cell] = str(kind.type) + (f"#{layers}" if layers > 1 else "")
        self.goals.update(kind.yields)

    def drop(self, special, limit=0, most=0, least=0, odds=12):
        """Lets the generators bring something besides plain pieces."""
        items = {1: special, 2: limit, 3: most, 6: least, 4: odds}
        self.falling.append("#".join(f"{key}={value}" for key, value in items.items() if value))

    def open_exits(self):
        self.exits = {self.column(column)[-1] for column in range(self.columns) if self.column(column)}

    def add_feature(self, key, text):
        self.features.setdefault(key, []).append(text)

    def _is_fed(self, cell):
        direction = self.gravity.get(cell, FALLS_DOWN)
        upstream = (cell[0] - STEPS[direction][0], cell[1] - STEPS[direction][1])
        return cell in self.portals or (upstream in self.cells and self.gravity.get(upstream, FALLS_DOWN) == direction)

    def _tile(self, cell):
        if cell not in self.cells:
            return ""
        items = [str(ENTER if not self._is_fed(cell) else EXIT if cell in self.exits else PLAIN)]
        items += [f"{key}:{covers[cell]}" for key, covers in ((2, self.floors), (3, self.lids)) if cell in covers]
        items += [f"5:{LEFT}#1"] if cell in self.fences else []
        items += ["8:%d#%d#%d#%d" % (*self.portals[cell], *cell)] if cell in self.portals else []
        items += [f"9:{self.gravity[cell]}"] if cell in self.gravity else []
        return "|".join(items)

    def _page(self):
        def by_row(text_of):
            return {str(row): ",".join(text_of((row, column)) for column in range(self.columns))
                    for row in range(self.rows)}

        generator = "1:0|2:" + "#".join(f"{colour}=10" for colour in self.colours)
        if self.falling:
            generator += "|3:" + "-".join(self.falling)
        return {"1": "0,0", "2": by_row(self._tile), "3": by_row(lambda cell: self.elements.get(cell, "")),
                "4": [generator], **self.features}

    def document(self):
        difficulty = difficulty_of(self.number)
        document = {"2": difficulty} if difficulty != NORMAL else {}
        document["3"] = self.moves
        document["6"] = "#".join(f"{goal}={count}" for goal, count in sorted(self.goals.items()))
        document["4"] = self.colours
        document["5"] = [self._page()]
        if self.guide:
            document["10"] = [{"1": str(number), **step} for number, step in enumerate(self.guide, 1)]
        return document
