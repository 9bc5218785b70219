"""What the bake makes of the shorthands of a node, and what it refuses."""

import json
import os
import subprocess
import sys
import tempfile
import textwrap
import unittest
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]

# What the popups below use: a panel, its name outlined on blue, and a list whose items stand in a column.
BASE = """
  Alert/Test/Panel:
    size: [600, 300]
    Name: {label: "Hi", font: 40, color: white, on: blue, outline: 4}
  Alert/Test/List:
    size: [600, 900]
    Content: {column: {spacing: 16}, +ContentSizeFitter: {height: true}}
"""


def bake(templates):
    """The bake's exit code, what it said, and the panel it made, of a content file holding `templates`."""
    with tempfile.TemporaryDirectory() as scratch:
        content, out = Path(scratch, "content"), Path(scratch, "out")
        content.mkdir()
        (content / "panel.yaml").write_text("templates:" + BASE + textwrap.dedent(templates).replace("\n", "\n  "))
        # A cache of its own, so that no earlier bake of the same file answers for this one.
        environment = {**os.environ, "XDG_CACHE_HOME": str(Path(scratch, "cache"))}
        command = [sys.executable, "-m", "bake", "--content", str(content), "--out", str(out)]
        done = subprocess.run(command, cwd=ROOT, env=environment, capture_output=True, text=True)
        made = out / "Alert/Test/Popup.template"
        return done.returncode, done.stderr, json.loads(made.read_text()) if made.exists() else None


def child(template, name):
    return next(each for each in template["children"] if each["name"] == name)


def edge_of(template, name):
    outline = next((each for each in child(template, name)["components"] if each["type"] == "Outline"), None)
    return outline and (outline["color"], outline["distance"])


def layouts_of(template, name):
    return [each["type"] for each in child(template, name)["components"] if each["type"].endswith("LayoutGroup")]


class TextOutlineTest(unittest.TestCase):
    def test_an_outline_takes_the_dark_shade_of_the_colour_under_it(self):
        cases = [
            ("its own tone", "Name: {label: Hi, color: white, on: pink, outline: 5}", ("#B02C6C", [5, 5])),
            ("the panel's tone and its own width", "use: Alert/Test/Panel\nName: {outline: 6}", ("#1B56A8", [6, 6])),
            ("another tone than the panel's", "use: Alert/Test/Panel\nName: {on: teal}", ("#127572", [4, 4])),
            ("a width from the font size", "Name: {label: Hi, font: 40, on: gold}", ("#C56A0C", [3.4, 3.4])),
        ]
        for what, popup, edge in cases:
            with self.subTest(what):
                code, said, template = bake("\nAlert/Test/Popup:\n" + textwrap.indent(popup, "  "))
                self.assertEqual(code, 0, said)
                self.assertEqual(edge_of(template, "Name"), edge)

    def test_an_outline_with_no_colour_to_lie_on_is_a_content_error(self):
        cases = [
            ("none written", "Name: {label: Hi, color: white, outline: 4}"),
            ("the panel's taken away", "use: Alert/Test/Panel\nName: {on: null}"),
            ("deeper down", "Frame:\n  Name:\n    label: Hi\n    color: white\n    outline: 3"),
        ]
        for what, popup in cases:
            with self.subTest(what):
                code, said, template = bake("\nAlert/Test/Popup:\n" + textwrap.indent(popup, "  "))
                self.assertEqual(code, 1)
                self.assertIsNone(template)
                self.assertRegex(said, r"^content/panel\.yaml:\d+: error: an outline needs `on:`")


class LayoutTest(unittest.TestCase):
    def test_a_layout_written_over_another_replaces_it(self):
        cases = [
            ("a grid over the column", "{grid: {cell: [100, 100], columns: 3}}", ["GridLayoutGroup"]),
            ("a row over the column", "{row: 10}", ["HorizontalLayoutGroup"]),
            ("the column kept", "{column: {spacing: 4}}", ["VerticalLayoutGroup"]),
            ("the column taken away", "{column: null}", []),
        ]
        for what, content, layouts in cases:
            with self.subTest(what):
                code, said, template = bake(f"\nAlert/Test/Popup:\n  use: Alert/Test/List\n  Content: {content}")
                self.assertEqual(code, 0, said)
                self.assertEqual(layouts_of(template, "Content"), layouts)

    def test_two_layouts_written_together_are_a_content_error(self):
        code, said, template = bake("\nAlert/Test/Popup:\n  Content: {row: 10, grid: {columns: 2}}")
        self.assertEqual(code, 1)
        self.assertIsNone(template)
        self.assertRegex(said, r"^content/panel\.yaml:\d+: error: a node has one layout, not row and grid")


if __name__ == "__main__":
    unittest.main()
