"""Contact sheets, for looking at many pictures at once."""

import json
import os
from concurrent.futures import ThreadPoolExecutor
from fnmatch import fnmatchcase

from PIL import Image, ImageDraw, ImageFont

from .. import packages
from ..fonts import typeface_file
from . import raster
from .drawing import EMOJI_SIDE

_SHEET_WIDTH = 1700
_CAPTION_HEIGHT = 20
_BACKGROUND = "#8C96B4"
_EMOJI_CELL = 120
_SKIN_TONES = ("-light", "-medium", "-dark")


def show_pictures(catalogue, patterns, png, cell):
    pictures = json.loads((catalogue / "pictures.json").read_text())
    chosen = [name for name, facts in pictures.items() if any(fnmatchcase(facts["key"], f"*{p}*") for p in patterns)]
    _save_sheet({name: Image.open(catalogue / pictures[name]["key"]).convert("RGBA") for name in chosen}, png, cell)


def show_emoji(words, png):
    names = sorted(name for name in packages.emoji_names() if any(word in name for word in words))
    names = [name for name in names if name in words or not name.endswith(_SKIN_TONES)]
    print(" ".join(names))
    if png:
        with ThreadPoolExecutor(len(os.sched_getaffinity(0))) as pool:
            _save_sheet(dict(zip(names, pool.map(_draw_emoji, names))), png, _EMOJI_CELL)


def _draw_emoji(name):
    markup = f'<use href="#emoji-{name}" transform="scale({_EMOJI_CELL / EMOJI_SIDE})"/>'
    return raster.draw(markup, _EMOJI_CELL, _EMOJI_CELL)


def _save_sheet(images, png, cell):
    columns, row_height = max(1, min(len(images), _SHEET_WIDTH // cell)), cell + _CAPTION_HEIGHT
    sheet = Image.new("RGBA", (columns * cell, max(1, -(-len(images) // columns)) * row_height), _BACKGROUND)
    pen, font = ImageDraw.Draw(sheet), ImageFont.truetype(str(typeface_file("latin")), 13)
    for index, (name, image) in enumerate(images.items()):
        left, top = index % columns * cell, index // columns * row_height
        image.thumbnail((cell - 6, cell - 6), Image.LANCZOS)
        sheet.alpha_composite(image, (left + (cell - image.width) // 2, top + (cell - image.height) // 2))
        pen.text((left + cell / 2, top + cell), name[-(cell // 7) :], font=font, fill="black", anchor="ma")
    png.parent.mkdir(parents=True, exist_ok=True)
    sheet.convert("RGB").save(png)
    print(f"{len(images)} pictures in {png}")
