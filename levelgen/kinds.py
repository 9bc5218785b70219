"""Everything that can stand or lie on a board, with the numbers of the level format."""

from dataclasses import dataclass

RED, GREEN, YELLOW, BLUE, PURPLE = range(1, 6)
UP, LEFT, DOWN, RIGHT = 1, 2, 4, 8


@dataclass(frozen=True)
class Kind:
    name: str
    # How the generator lays it out: block, loose, big, fixture, bar, sinker, floor, lid, or a style of its own.
    style: str
    # The level that introduces it, and the number of its popup.
    debut: int
    guide: int
    # Element type, or cover type for a floor or lid.
    type: int
    # Goal type -> how many of it one such thing is worth.
    yields: dict
    # The fewest and most layers that it is given.
    layers: tuple = (1, 1)
    # Columns and rows.
    size: tuple = (1, 1)
    # Roughly the moves that one layer of one of them costs.
    toll: float = 0.4
    # It needs a colour of the level.
    coloured: bool = False
    # The generators' number for it, if it can also fall in from above.
    falling: int = 0
    # A kind without a popup of its own is shown by a lesson on the board (its text is in content/level/guides.yaml).
    # Later levels invite it with dice of their own, so that the levels designed before it came stay as they were.
    lesson: bool = False

    def cells_from(self, corner):
        return {(corner[0] + down, corner[1] + across) for across in range(self.size[0]) for down in range(self.size[1])}


KINDS = {kind.name: kind for kind in [
    Kind("box", "block", 4, 1, 2, {7: 1}, (1, 4), toll=0.35),
    Kind("grass", "floor", 9, 2, 4, {24: 1}, (1, 2), toll=0.3),
    Kind("cup", "loose", 12, 3, 25, {28: 1}, toll=0.35, falling=22),
    Kind("speaker", "fixture", 21, 4, 3, {10: 8}, toll=2.5),
    Kind("refrigerator", "big", 26, 5, 6, {12: 10}, size=(2, 2), toll=4.5),
    Kind("candy bar", "bar", 31, 6, 23, {26: 1}, toll=0.6),
    Kind("crystal ball", "fixture", 36, 7, 8, {}, toll=0.5, coloured=True),
    Kind("bear", "sinker", 41, 8, 7, {14: 1}, toll=3, falling=6),
    Kind("bush", "big", 46, 9, 22, {24: 16}, (5, 5), size=(2, 2), toll=1.3),
    Kind("flower", "loose", 51, 10, 14, {20: 1}, toll=0.7, coloured=True),
    Kind("hay", "lid", 56, 11, 11, {25: 1}, toll=0.4),
    Kind("statue", "block", 61, 12, 9, {8: 1}, (1, 2), toll=1),
    Kind("fireworks", "loose", 71, 13, 26, {}, (2, 2), toll=0),
    Kind("coloured box", "block", 81, 14, 10, {16: 1}, (1, 3), toll=0.6, coloured=True),
    Kind("vase", "loose", 91, 15, 28, {30: 1}, (2, 2), toll=0.35, falling=24),
    Kind("safe", "block", 101, 16, 27, {29: 1}, (2, 5), toll=0.9),
    Kind("chocolate", "linked", 121, 17, 15, {21: 1}, toll=0.35),
    Kind("dynamite", "big", 151, 18, 29, {31: 8}, size=(2, 2), toll=5),
    Kind("potion", "big", 181, 19, 30, {32: 4}, size=(2, 2), toll=3.5),
    Kind("curtain", "curtain", 211, 20, 0, {}, toll=4),
    Kind("piggy", "loose", 241, 21, 31, {33: 1}, toll=0.8, falling=25),
    Kind("bear box", "big", 271, 22, 33, {14: 3}, (5, 5), size=(2, 2), toll=2),
    Kind("candy box", "loose", 301, 23, 32, {34: 1}, (2, 2), toll=0.55, falling=26),
    Kind("slot machine", "big", 351, 24, 34, {35: 1}, size=(3, 2), toll=5),
    Kind("cookie tube", "fixture", 401, 25, 35, {37: 8}, toll=2.5),
    Kind("jam", "jam", 451, 26, 3, {19: 1}, toll=0.6),
    Kind("gem box", "loose", 501, 27, 36, {38: 1}, (3, 3), toll=0.35, falling=27),
    Kind("light bulb", "big", 551, 28, 37, {41: 9}, size=(3, 3), toll=9, coloured=True),
    Kind("magic hat", "loose", 601, 29, 38, {}, (3, 3), toll=0),
    Kind("croissant", "loose", 651, 30, 39, {39: 1}, toll=0.6, falling=29),
    Kind("shelf", "shelf", 701, 31, 40, {40: 1}, (2, 2), toll=0.4),
    Kind("hydrangea", "loose", 751, 32, 41, {42: 1, 43: 9}, (2, 2), toll=1.6),
    Kind("column", "bar", 801, 33, 42, {44: 1}, toll=1.2),
    Kind("power box", "big", 851, 34, 43, {45: 1}, (5, 5), size=(2, 2), toll=0.6),
    Kind("record box", "fixture", 901, 35, 44, {46: 3}, toll=3.5),
    Kind("octopus", "sinker", 951, 36, 46, {47: 1}, toll=3, falling=33),
    Kind("wall", "lid", 1001, 37, 12, {48: 1}, toll=0.8),
    Kind("current", "current", 1101, 38, 47, {}, toll=0.8),
    Kind("target", "big", 1201, 39, 48, {50: 4}, (4, 4), size=(2, 2), toll=1.2),
    Kind("dog food box", "big", 1301, 40, 49, {51: 4}, (3, 3), size=(2, 2), toll=2),
    Kind("jigsaw", "jigsaw", 1401, 41, 21, {}, (2, 2), toll=1),
    Kind("golden piggy", "loose", 1501, 42, 31, {33: 1}, (2, 3), toll=0.8),
    Kind("walnut", "loose", 1601, 43, 54, {53: 1}, (4, 4), toll=0.3, falling=37),
    Kind("tesla machine", "tesla", 1701, 44, 56, {54: 1}, size=(2, 3), toll=7),
    Kind("ring box", "rings", 96, 0, 4, {9: 1}, (2, 4), toll=0.35, falling=7, lesson=True),
    Kind("gold coin", "loose", 106, 0, 12, {17: 1}, (1, 2), toll=0.4, falling=8, lesson=True),
    Kind("candle", "candle", 146, 0, 20, {23: 1}, (1, 2), toll=0.5, lesson=True),
    Kind("carpet roll", "roll", 156, 0, 16, {}, (1, 3), toll=2, lesson=True),
    Kind("pinata", "loose", 116, 0, 17, {22: 3}, (1, 3), toll=0.9, falling=18, lesson=True),
    Kind("juicer", "big", 126, 0, 19, {}, (1, 3), size=(1, 2), toll=0.5, lesson=True),
    Kind("cat house", "cats", 176, 0, 13, {15: 1}, (1, 4), toll=0.45, lesson=True),
]}

# A cat house that shows its cat; a closed one holds nothing for the goals.
CAT_SHOWN = "11=1"
# The ring box that holds the other ring, which no goal asks for.
OTHER_RING_BOX = 5

COIN, COIN_GOAL, FALLING_COIN = 24, 27, 21
EFFECT, PLANE, ROW, COLUMN, BOMB, RAINBOW = 1, 1, 2, 3, 4, 5
