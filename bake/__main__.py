"""The command line: bakes the catalogue, or helps to look at pictures."""

import argparse
import sys
from pathlib import Path

from .errors import ContentError
from .folder import CatalogueFolder

ROOT = Path(__file__).resolve().parent.parent


def parse_arguments():
    parser = argparse.ArgumentParser(prog="bake", description="Turns content/ into the asset catalogue.")
    parser.add_argument("--content", type=Path, default=ROOT / "content")
    parser.add_argument("--out", type=Path, default=ROOT / "build/dev/catalogue")
    parser.add_argument("--tools", action="store_true", help="with the tools' content too")
    commands = parser.add_subparsers(dest="command")
    sheet = commands.add_parser("sheet", help="bake, then draw a contact sheet of the pictures that match")
    sheet.add_argument("png", type=Path)
    sheet.add_argument("patterns", nargs="+", help="part of a key, or a pattern with * and ?")
    sheet.add_argument("--cell", type=int, default=170, help="pixels to a picture")
    emoji = commands.add_parser("emoji", help="list the emoji whose names hold one of the words")
    emoji.add_argument("words", nargs="+")
    emoji.add_argument("--png", type=Path, help="also draw them")
    return parser.parse_args()


def bake(content, out, tools):
    folder = CatalogueFolder(out)
    stamp = folder.stamp_of(content, ROOT / "bake", ROOT / "package-lock.json") + ("+tools" if tools else "")
    if not folder.is_current(stamp):
        from .pipeline import produce  # Most runs find nothing to do, and should not pay for the imports.

        folder.update(produce(content, tools), stamp)


def main():
    arguments = parse_arguments()
    try:
        if arguments.command == "emoji":
            from .pictures import contact

            contact.show_emoji(arguments.words, arguments.png)
            return 0
        bake(arguments.content, arguments.out, arguments.tools)
        if arguments.command == "sheet":
            from .pictures import contact

            contact.show_pictures(arguments.out, arguments.patterns, arguments.png, arguments.cell)
        return 0
    except ContentError as error:
        print(error, file=sys.stderr)
        return 1


sys.exit(main())
