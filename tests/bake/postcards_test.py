"""How a room's postcard frames it: whatever stands on its ground is shown whole, the tallest tree included."""

import sys
import unittest
from pathlib import Path

import yaml

ROOT = Path(__file__).resolve().parents[2]
sys.path.insert(0, str(ROOT))

from bake.houses import looks  # noqa: E402
from bake.houses.rooms import Thing, read_room  # noqa: E402


def seen(box):
    """The part of the room's screen, as (top, bottom, left, right), that a postcard with this box shows."""
    left, top, width, height = box
    x0, y0, room_width, room_height = looks._BOXES["backdrop"]
    scale = width / room_width
    picture_width, picture_height = looks._POSTCARD_SIZE
    return (y0 - top / scale, y0 + (picture_height - top) / scale,
            x0 - left / scale, x0 + (picture_width - left) / scale)


def is_whole(thing, box):
    top, bottom, left, right = seen(box)
    return (top <= thing.y - thing.height and thing.y <= bottom and left <= thing.x - thing.width / 2
            and thing.x + thing.width / 2 <= right)


class Library:
    """The houses' tables, as the bake's library holds them."""

    def __init__(self):
        self.tables = {}
        for file in sorted((ROOT / "content/home/houses").glob("*.yaml")):
            self.tables.update((yaml.safe_load(file.read_text()) or {}).get("tables") or {})

    def get(self, kind, name):
        return self.tables[name]

    def find(self, kind, name):
        return self.tables.get(name)


class PostcardTest(unittest.TestCase):
    def test_frames(self):
        bench = Thing("bench", 850, 1330, 340, 200, 0)
        tree = Thing("deciduous-tree", 330, 1170, 820, 820, 0)
        lamp = Thing("lamp", 540, 300, 120, 120, 0, {"hung": True})
        kite = Thing("kite", 900, 480, 180, 180, 0)
        cases = [
            ("what fits keeps the usual frame", [bench], list(looks._POSTCARD)),
            ("what hangs or flies above may run off it", [bench, lamp, kite], list(looks._POSTCARD)),
        ]
        for name, shown, box in cases:
            with self.subTest(name):
                self.assertEqual(looks._postcard_box(shown), box)
        box = looks._postcard_box([bench, tree])
        self.assertTrue(is_whole(tree, box), seen(box))
        self.assertTrue(is_whole(bench, box), seen(box))

    def test_every_room_shows_what_stands_in_it_whole(self):
        library = Library()
        for is_help, table in ((False, "mainRooms"), (True, "helpRooms")):
            for number, entry in enumerate(library.tables[table], 1):
                room = read_room(library, is_help, number, entry)
                for is_built in (False, True):
                    tasks = [each for each in room.tasks if each.name != "role" and (is_built or each.is_shabby)]
                    shown = room.scenery + tasks
                    box = looks._postcard(room, is_built)["layers"][0]["box"]
                    for thing in shown:
                        if looks._stands(thing):
                            with self.subTest(room=entry["name"], built=is_built, thing=thing.name):
                                self.assertLessEqual(seen(box)[0], thing.y - thing.height)


if __name__ == "__main__":
    unittest.main()
