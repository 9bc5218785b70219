"""Invents a level from its number: a mirrored shape, one to three kinds in mirrored patterns, and their goals."""

import itertools
import random

from . import kinds
from .kinds import KINDS
from .level import Level, cell_text, difficulty_of, is_coin_level
from .terrain import CARPET_GOAL, TERRAINS

TERRAIN_SHARE = 0.22
# How often a level invites one of the kinds that are taught by a lesson.
GUEST_SHARE = 0.16
# A lesson's text lies over the boosters, below the tallest board and clear of the goals, so that it hides none of
# the cells it shows.
LESSON_HEIGHT = -700
MOST_GOALS = 4
# A design that puts something on fewer of the cells than this looks empty, and is drawn again.
LEAST_FILLED = 0.2
# Nor may an empty square reach nearer than this to the board's width.
WALL_TO_WALL = 3
# The top rows stay free, so that there is always room to play.
FREE_ROWS = 3
# What the obstacles of a level should cost in moves, by difficulty.
BUDGETS = (19, 24, 28)

# How many cells to cut from each side, row by row from an end of the board.
ENDS = [(), (), (1,), (1, 1), (2,), (2, 1), (2, 2), (3, 1), (3, 2, 1), (2, 1, 1), (1, 1, 1)]

# Each ranks a cell by its depth from the bottom (0 to 1) and its distance from the middle (0 to 1); low goes first.
PATTERNS = {
    "floor": lambda up, out, row, column: up,
    "bowl": lambda up, out, row, column: up - 0.6 * out,
    "hill": lambda up, out, row, column: up + 0.6 * out,
    "wings": lambda up, out, row, column: 0.2 * up - out,
    "diamond": lambda up, out, row, column: 2 * abs(up - 0.35) + out,
    "ring": lambda up, out, row, column: abs(max(2.4 * abs(up - 0.35), out) - 0.55),
    "cross": lambda up, out, row, column: min(2 * abs(up - 0.3), out) + 0.1 * up,
    "stripes": lambda up, out, row, column: row % 2 + up,
    "pillars": lambda up, out, row, column: column % 2 + up,
    "chequers": lambda up, out, row, column: (row + column) % 2 + up,
    "chevron": lambda up, out, row, column: abs(up - 0.45 * out - 0.1),
}


class Designer:
    def __init__(self, number, variant, pool):
        self.dice = random.Random(f"{number}/{variant}")
        self.number = number
        self.pool = [kind for kind in pool if kind.debut <= number and not kind.lesson]
        self.debutant = next((kind for kind in pool if kind.debut == number), None)
        self.terrain = self._terrain()
        self.guest = self._guest([kind for kind in pool if kind.lesson and kind.debut < number], variant)
        if self.terrain:
            self.pool = [kind for kind in self.pool if kind.style in self.terrain.styles]
        self.width = self.dice.choice((7, 8, 8, 9, 9, 9, 9))
        self.height = self.dice.choice((8, 9, 9, 10))
        five = not self.debutant and self.dice.random() < 0.15 + 0.2 * difficulty_of(number)
        self.level = Level(number, self._shape(), range(1, 6 if five else 5))
        self.budget = BUDGETS[difficulty_of(number)] * (0.6 if five else 1) * self.dice.uniform(0.75, 1.25)

    def _terrain(self):
        known = [terrain for terrain in TERRAINS if terrain.debut <= self.number]
        if known and known[-1].debut == self.number:
            return known[-1]
        plain = self.debutant or is_coin_level(self.number) or self.dice.random() > TERRAIN_SHARE
        return None if plain or not known else self.dice.choice(known)

    def _guest(self, known, variant):
        dice = random.Random(f"{self.number}/{variant}/guest")
        plain = not known or self.debutant or self.terrain or is_coin_level(self.number)
        return None if plain or dice.random() > GUEST_SHARE else dice.choice(known)

    def _lay_terrain(self):
        shown = self.terrain.apply(self.level, self.dice)
        self.height = self.level.rows
        if self.terrain.debut == self.number:
            self.level.guide = [{"2": f"0,{LESSON_HEIGHT}", "5": list(map(cell_text, shown))}]

    def _shape(self):
        top, bottom = self.dice.choice(ENDS), self.dice.choice(ENDS)
        cuts = [*top, *[0] * (self.height - len(top) - len(bottom)), *reversed(bottom)]
        widest = (self.width - 3) // 2
        cells = {(row, column) for row, cut in enumerate(cuts)
                 for column in range(min(cut, widest), self.width - min(cut, widest))}
        for row, ends in ((0, top), (self.height - 1, bottom)):
            if max(ends, default=0) < 2 and self.dice.random() < 0.35:
                cells -= self._mirrored([(row, self.width // 2 - self.dice.choice((0, 0, 2)))])
        return cells

    def _mirror(self, cell, size=1):
        return cell[0], self.width - size - cell[1]

    def _mirrored(self, cells):
        return {*cells, *map(self._mirror, cells)}

    def _ranked(self, pattern=None):
        """The cells of the left half below the free rows, in the order of a pattern."""
        rank = PATTERNS[pattern or self.dice.choice(sorted(PATTERNS))]
        middle = (self.width - 1) / 2
        half = sorted(cell for cell in self.level.cells if cell[0] >= FREE_ROWS and cell[1] <= middle)
        return sorted(half, key=lambda cell: round(
            rank(1 - cell[0] / (self.height - 1), 1 - cell[1] / middle, *cell), 3))

    def _pick(self, count, usable, pattern=None):
        """Mirrored groups of cells, about `count` in all."""
        groups = [sorted(self._mirrored([cell])) for cell in self._ranked(pattern)]
        return [group for group in groups if usable(group)][:max(1, round(count / 2))]

    def _colour(self, kind):
        return self.dice.choice(self.level.colours) if kind.coloured else 0

    def _layers(self, kind):
        return kind.layers[0] if kind is self.debutant else self.dice.randint(*kind.layers)

    # One method for each style. `budget` is in moves.

    def block(self, kind, budget):
        layers = self._layers(kind)
        groups = self._pick(min(budget / kind.toll / layers, 26), self.level.is_free) if kind.toll else \
            self._pick(4, self.level.is_free)
        for index, group in enumerate(groups):
            colour = self._colour(kind)
            thinner = index >= len(groups) / 2 and layers > kind.layers[0]
            for cell in group:
                self.level.put(kind, cell, layers - thinner, colour)

    def loose(self, kind, budget):
        more = round(budget / 3 / kind.toll / kind.layers[0]) if kind.falling and self.dice.random() < 0.4 else 0
        self.block(kind, budget * (2 / 3 if more else 1))
        if more:
            self.level.drop(kind.falling, limit=more, most=14, least=2)
            self.level.goals.update({goal: more * count for goal, count in kind.yields.items()})

    def rings(self, kind, budget):
        """Laid out as loose things; every other mirrored group holds the other ring, which no goal asks for."""
        before = set(self.level.elements)
        self.loose(kind, budget)
        placed = sorted(cell for cell in self.level.elements.keys() - before if cell[1] <= (self.width - 1) / 2)
        for cell in placed[1::2] if kind is not self.debutant else ():
            for twin in self._mirrored([cell]):
                self.level.elements[twin] = str(kinds.OTHER_RING_BOX) + self.level.elements[twin][len(str(kind.type)):]
                self.level.goals.subtract(kind.yields)

    def cats(self, kind, budget):
        """Cat houses in mirrored pairs, every other pair with its cat showing, so that the shown ones are the goal."""
        groups = self._pick(min(budget / kind.toll, 16), self.level.is_free)
        for index, group in enumerate(groups):
            shown = index % 2 == 0
            for cell in group:
                self.level.put(kind, cell, self._layers(kind), extra=kinds.CAT_SHOWN if shown else "", counted=shown)

    def fixture(self, kind, budget):
        def on_the_floor(group):
            return self.level.is_free(group) and all(cell == self.level.column(cell[1])[-1] for cell in group)

        colour = self._colour(kind)
        for group in self._pick(min(budget / kind.toll, 4), on_the_floor):
            for cell in group:
                self.level.put(kind, cell, colour=colour)
        if colour:
            self.level.goals[colour] = 5 * round(budget / 2) + 20

    def big(self, kind, budget, extra=lambda: ""):
        block_at = kind.cells_from
        wanted = min(4, max(1, round(budget / kind.toll / kind.layers[0])))
        for cell in self._ranked():
            twin = self._mirror(cell, kind.size[0])
            corners = sorted({cell, twin})
            apart = cell == twin or not block_at(cell) & block_at(twin)
            if wanted > 0 and apart and self.level.is_free(block_at(cell) | block_at(twin)):
                wanted -= len(corners)
                for corner in corners:
                    self.level.put(kind, corner, kind.layers[0], self._colour(kind), extra())
        if kind.name == "bear box":
            self.level.open_exits()

    def candle(self, kind, budget):
        """Red candles on one side of the pattern's order, yellow ones on the other; each colour burns out together."""
        groups = self._pick(min(budget / kind.toll, 12), self.level.is_free)
        for index, group in enumerate(groups):
            for cell in group:
                self.level.put(kind, cell, self._layers(kind), (kinds.RED, kinds.YELLOW)[index % 2])

    def roll(self, kind, budget):
        """Mirrored rolls that lay carpet down their columns; the carpet must then reach every tile."""
        for group in self._pick(min(budget / kind.toll, 4), self.level.is_free, "wings"):
            for cell in group:
                self.level.put(kind, cell, self._layers(kind), extra=f"8={kinds.DOWN}")
        self.level.goals[CARPET_GOAL] = len(self.level.cells) - len(self.level.floors)

    def _runs(self, count):
        """Pairs of mirrored runs of cells, each from the edge inwards."""
        length = self.width // 2 - (self.width % 2 == 0)
        rows = list(range(self.height - 1, FREE_ROWS, -self.dice.choice((1, 2))))
        runs = [[(row, column) for column in range(length) if (row, column) in self.level.cells] for row in rows]
        runs = [run for run in runs if len(run) >= 3 and self.level.is_free(self._mirrored(run))]
        return [(run, [self._mirror(cell) for cell in run]) for run in runs[:max(1, round(count / length / 2))]]

    def bar(self, kind, budget):
        for left, right in self._runs(budget / kind.toll):
            self.level.put_bar(kind, left, kinds.RIGHT)
            self.level.put_bar(kind, right, kinds.LEFT)

    def linked(self, kind, budget):
        for run in (run for pair in self._runs(budget / kind.toll) for run in pair):
            for cell in run:
                beside = [other for other in run if abs(other[1] - cell[1]) == 1]
                self.level.put(kind, cell, extra="12=" + "|".join("%d-%d" % other for other in beside))

    def shelf(self, kind, budget):
        for run in (run for pair in self._runs(budget / kind.toll) for run in pair):
            for cell in run:
                self.level.put(kind, cell, kind.layers[0])
            self.level.add_feature("11", ",".join(str(row * 200 + column) for row, column in run))

    def current(self, kind, budget):
        for run in (run for pair in self._runs(budget / kind.toll) for run in pair):
            for cell in run:
                self.level.put(kind, cell)
            self.level.add_feature("12", "".join(cell_text(cell) + "," for cell in sorted(run)))
            self.level.goals[49] += 2

    def sinker(self, kind, budget):
        column = self.dice.choice(range(2, (self.width + 1) // 2))
        tops = self._mirrored([self.level.column(column)[0]])
        for cell in sorted(tops):
            self.level.put(kind, cell)
        if more := max(0, round(budget / kind.toll) - len(tops)):
            self.level.drop(kind.falling, limit=more, most=2, least=1)
            self.level.goals.update({goal: more for goal in kind.yields})
        self.level.open_exits()

    def floor(self, kind, budget):
        layers = self._layers(kind)
        usable = self.level.is_free if kind.style != "floor" else lambda group: all(
            self.level.elements.get(cell, "2").split("#")[0] == "2" and cell not in self.level.floors for cell in group)
        for group in self._pick(min(budget / kind.toll / layers, 44 if kind.style == "floor" else 22), usable):
            for cell in group:
                self.level.cover(kind, cell, layers)

    lid = jam = floor

    def _corners(self):
        """Two mirrored rectangles of three by two free cells, as low as they fit."""
        for row, column in self._ranked("bowl"):
            left = [(row + down, column + across) for down in range(2) for across in range(3)]
            right = sorted(map(self._mirror, left))
            if not set(left) & set(right) and self.level.is_free(left + right):
                return left, right
        return ()

    def curtain(self, kind, budget):
        for index, cells in enumerate(self._corners()):
            colour = self.level.colours[index]
            self.level.add_feature("8", f"2:{index}|1:{cell_text(cells[0])},3,2,{colour},{round(budget) + 8}")
            for cell in cells:
                self.level.put(KINDS["cup"], cell)

    def jigsaw(self, kind, budget):
        for index, cells in enumerate(self._corners()):
            self.level.add_feature("7", f"2:{index}|1:" + "-".join(map(cell_text, cells)))
            self.level.elements.update(dict.fromkeys(cells, ""))
            self.level.goals[52] += 1
        self.level.drop(20, most=8, least=3, odds=20)

    def tesla(self, kind, budget):
        orders = itertools.count(1)
        self.big(kind, budget, lambda: f"14={next(orders)}|4")
        self.level.drop(34, most=6, least=3, odds=15)

    def coins(self):
        for group in self._pick(22, self.level.is_free):
            self.level.elements.update(dict.fromkeys(group, str(kinds.COIN)))
        self.level.drop(kinds.FALLING_COIN, odds=22)
        self.level.goals[kinds.COIN_GOAL] = 1

    def _cast(self):
        """The newest kinds come back most often."""
        if self.debutant:
            return [self.debutant] + ([] if self.debutant.toll else [KINDS["box"]])
        weights = [1 + 12 / (1 + (self.number - kind.debut) / 10) for kind in self.pool]
        drawn = self.dice.choices(self.pool, weights, k=self.dice.choice((2, 2, 3)))
        if self.guest:
            drawn = drawn[1:] + [self.guest]
        cast = list({kind.style: kind for kind in drawn}.values())
        # What needs the most room is laid out first.
        return sorted(cast, key=lambda kind: (kind.style in ("block", "loose", "lid", "jam")) + 2 * (kind.style == "floor"))

    def design(self):
        if is_coin_level(self.number):
            self.coins()
            return self.level
        if self.terrain and not self.terrain.comes_last:
            self._lay_terrain()
        cast = self._cast()
        for kind in cast:
            before = set(self.level.elements)
            getattr(self, kind.style)(kind, self.budget / len(cast) * (0.6 if self.debutant else 1))
            if kind is self.debutant and kind.lesson:
                shown = sorted(set(self.level.elements) - before)
                self.level.guide = [{"2": f"0,{LESSON_HEIGHT}", "5": list(map(cell_text, shown))}]
        if not self.level.goals or (len(self.level.goals) < 3 and self.dice.random() < 0.25 and not self.debutant):
            self.level.goals[self.dice.choice(self.level.colours)] = 5 * self.dice.randint(6, 11)
        if self.terrain and self.terrain.comes_last:
            self._lay_terrain()
        return self.level


def _open_square(level, taken):
    """The side of the largest square of cells with nothing on them."""
    side = 0
    for row, column in sorted(level.cells):
        while all((row + down, column + across) in level.cells - taken
                  for down in range(side + 1) for across in range(side + 1)):
            side += 1
    return side


def _is_filled(level):
    """Whether the obstacles, covers and what falls in take up enough of the board, and leave no wide empty field."""
    taken = level.elements.keys() | level.floors.keys() | level.lids.keys()
    falling = sum(int(item[2:]) for text in level.falling for item in text.split("#") if item.startswith("2="))
    return (len(taken) + falling >= LEAST_FILLED * len(level.cells) and
            _open_square(level, taken) <= level.columns - WALL_TO_WALL)


def generated_level(number, variant, pool):
    """Another variant is another level altogether."""
    for attempt in range(100):
        designer = Designer(number, f"{variant}/{attempt}", pool)
        level = designer.design()
        roomy = len(level.cells - level.elements.keys() - level.lids.keys()) >= 30
        # A level that brings something new keeps its board open for it.
        firsts = designer.debutant or level.guide or is_coin_level(number)
        if len(level.goals) <= MOST_GOALS and roomy and (firsts or _is_filled(level)):
            return level
    raise ValueError(f"no playable design for level {number}")
