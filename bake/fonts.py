"""Font files: the game's typeface joined from its subsets, and system fonts cut down to what is needed."""

import io
import re
import tempfile

from . import packages
from .cache import Job

# Below the ideographs a font is kept whole; of those there are too many, so only the ones that content uses are, and
# the blocks that a font names as `whole` (so that a player may type any of them).
_FIRST_RARE = 0x3100
_RARE = re.compile(f"[{chr(_FIRST_RARE)}-\uffff]")
_LICENCES = """Parlow is drawn with:

Fluent Emoji, copyright (c) Microsoft Corporation, under the MIT licence.
Noto fonts, copyright (c) The Noto Project Authors, under the SIL Open Font License 1.1.
MuseScore General sound font, by S. Christian Collins and others, under the MIT licence.

Permission is hereby granted, free of charge, to any person obtaining a copy of this software and associated
documentation files (the "Software"), to deal in the Software without restriction, including without limitation the
rights to use, copy, modify, merge, publish, distribute, sublicense, and/or sell copies of the Software, and to permit
persons to whom the Software is furnished to do so, subject to the following conditions: The above copyright notice and
this permission notice shall be included in all copies or substantial portions of the Software. THE SOFTWARE IS PROVIDED
"AS IS", WITHOUT WARRANTY OF ANY KIND, EXPRESS OR IMPLIED, INCLUDING BUT NOT LIMITED TO THE WARRANTIES OF
MERCHANTABILITY, FITNESS FOR A PARTICULAR PURPOSE AND NONINFRINGEMENT. IN NO EVENT SHALL THE AUTHORS OR COPYRIGHT
HOLDERS BE LIABLE FOR ANY CLAIM, DAMAGES OR OTHER LIABILITY, WHETHER IN AN ACTION OF CONTRACT, TORT OR OTHERWISE,
ARISING FROM, OUT OF OR IN CONNECTION WITH THE SOFTWARE OR THE USE OR OTHER DEALINGS IN THE SOFTWARE.

"""
# The typefaces that come as packages of subsets, by the name of their family's package.
_TYPEFACES = {"poetsen-one": "Poetsen One", "itim": "Itim", "m-plus-rounded-1c": "M PLUS Rounded 1c"}


def rare_characters(texts):
    return "".join(sorted({character for text in texts for character in _RARE.findall(text)}))


def typeface_file(subset, family="poetsen-one", weight=400):
    return packages.folder() / f"@fontsource/{family}" / f"files/{family}-{subset}-{weight}-normal.woff"


def _used_subsets(family, characters):
    """The subsets of a family split by ranges, as for its ideographs, that hold a character below the rare ones or
    one of `characters`."""
    import json

    wanted = {*range(_FIRST_RARE), *map(ord, characters)}
    ranges = json.loads((packages.folder() / f"@fontsource/{family}" / "unicode.json").read_text())
    used = []
    for subset, text in ranges.items():
        for part in text.split(","):
            first, last = _range(part.strip().removeprefix("U+"))
            if any(code in wanted for code in range(first, last + 1)):
                used.append(subset.strip("[]"))
                break
    return sorted(used)


def jobs(section, characters):
    for key, font in section.items():
        where = section.place(key)
        if "subsets" in font:
            family, weight = font.get("family", "poetsen-one"), font.get("weight", 400)
            if font["subsets"] == "used":
                subsets = _used_subsets(family, characters)
                yield key, Job(join_typeface, (subsets, family, weight, characters), where), where
            else:
                yield key, Job(join_typeface, (font["subsets"], family, weight), where), where
            if family == "poetsen-one":
                yield "Licences.txt", Job(licences, (), where), where
        else:
            wholes = [_range(text) for text in font.get("whole", [])]
            rare = {*characters, *font.get("text", "")} if font.get("ideographs") else set()
            # What a whole block keeps already is left out, so that a new text does not cut the font again.
            rare = "".join(sorted(c for c in rare if not any(first <= ord(c) <= last for first, last in wholes)))
            yield key, Job(cut_font, (font["file"], font.get("face", 0), rare, wholes), where), where


def _range(text):
    """"4E00-9FEF" as the pair of its ends."""
    first, _, last = str(text).partition("-")
    return int(first, 16), int(last or first, 16)


def licences():
    parts = [_LICENCES.encode()]
    for family, name in _TYPEFACES.items():
        parts += [f"\n{name}:\n".encode(), (packages.folder() / f"@fontsource/{family}" / "LICENSE").read_bytes()]
    return b"".join(parts)


def join_typeface(subsets, family="poetsen-one", weight=400, rare=None):
    """The subsets as one font; given `rare`, cut down to the characters below the rare ones and those."""
    import logging

    from fontTools.merge import Merger
    from fontTools.ttLib import TTFont

    # Each part of a set split by ranges has its own table of variant forms, which the join drops, and says so.
    logging.getLogger("fontTools.merge").setLevel(logging.ERROR)
    with tempfile.TemporaryDirectory() as folder:
        for subset in subsets:
            font = TTFont(typeface_file(subset, family, weight))
            font.flavor = None
            font.save(f"{folder}/{subset}")
        joined = _saved(Merger().merge([f"{folder}/{subset}" for subset in subsets]))
    return joined if rare is None else cut_font(io.BytesIO(joined), 0, rare)


def cut_font(file, face, rare, wholes=()):
    from fontTools import subset
    from fontTools.ttLib import TTFont

    try:
        font = TTFont(file, fontNumber=face)
    except OSError:
        raise ValueError(f"the font {file} is not installed") from None
    cutter = subset.Subsetter(subset.Options(hinting=False))
    whole = [code for first, last in wholes for code in range(first, last + 1)]
    cutter.populate(unicodes=[*range(_FIRST_RARE), *map(ord, rare), *whole])
    cutter.subset(font)
    return _saved(font)


def _saved(font):
    font.recalcTimestamp = False
    font["head"].created = font["head"].modified = 0x7C259DC0  # 1970, so that every bake gives the same bytes.
    data = io.BytesIO()
    font.save(data)
    return data.getvalue()
