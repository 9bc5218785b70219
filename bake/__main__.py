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
    texts = commands.add_parser("texts", help="the texts of a language: what it lacks, all of them, or a sample")
    texts.add_argument("languages", nargs="*", help="codes such as Ru or Zht; for --check, every one that is begun")
    texts.add_argument("--check", action="store_true", help="report every missing or damaged translation")
    texts.add_argument("--all", action="store_true", help="every text, translated or not")
    texts.add_argument("--sample", type=int, metavar="COUNT", help="a repeatable draw of translated texts")
    texts.add_argument("--seed", type=int, default=1)
    return parser.parse_args()


def show_texts(arguments):
    import time

    from . import pipeline, translations

    started = time.monotonic()
    texts, translated, same = pipeline.texts(arguments.content)
    begun = translations.begun(arguments.content)
    languages = arguments.languages or (begun if arguments.check else list(translations.LANGUAGES))
    for language in languages:
        if language not in translations.LANGUAGES:
            raise ContentError("command line", f"'{language}' is none of {', '.join(translations.LANGUAGES)}")
    if arguments.check:
        found = translations.ungrouped(texts)
        found += [problem for language in languages for problem in translations.problems(texts, translated, same, language)]
        print(*found, sep="\n")
        seconds = time.monotonic() - started
        if waiting := [language for language in translations.LANGUAGES if language not in begun]:
            print(f"Not begun, so shown in English: {' '.join(waiting)}")
        print(f"{len(texts)} texts in {len(languages)} languages checked in {seconds:.1f} s: {len(found)} problems")
        return 1 if found else 0
    for language in languages:
        if arguments.sample:
            for text, mine in translations.sample(texts, translated, language, arguments.sample, arguments.seed):
                print(f"{text.table}/{text.key}\t{mine!r}\t{text.english!r}")
            continue
        groups = {}
        for text in texts:
            mine = translated.get((text.table, language), {}).get(text.key)
            if arguments.all or mine is None:
                groups.setdefault(f"{language}/{text.home}", []).append((text.table, text.key, mine or text.english))
        print(translations.as_yaml(groups))
    return 0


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
        if arguments.command == "texts":
            return show_texts(arguments)
        bake(arguments.content, arguments.out, arguments.tools)
        if arguments.command == "sheet":
            from .pictures import contact

            contact.show_pictures(arguments.out, arguments.patterns, arguments.png, arguments.cell)
        return 0
    except ContentError as error:
        print(error, file=sys.stderr)
        return 1


sys.exit(main())
