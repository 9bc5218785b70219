"""Text in a picture, as outlines of the game's typeface, so that no installed font has a say."""

import functools

from ..fonts import typeface_file

_CAPITAL_HEIGHT = 0.7


@functools.cache
def _font():
    from fontTools.ttLib import TTFont

    return TTFont(typeface_file("latin"))


def outline(text, width, height):
    """Path data for `text`, centred in the box and as large as fits with the type size at most `height`."""
    from fontTools.pens.svgPathPen import SVGPathPen
    from fontTools.pens.transformPen import TransformPen

    glyphs, names, units = _font().getGlyphSet(), _font().getBestCmap(), _font()["head"].unitsPerEm
    if missing := [character for character in text if ord(character) not in names]:
        raise ValueError(f"the typeface has no '{missing[0]}'")
    line = [glyphs[names[ord(character)]] for character in text]
    advance = sum(glyph.width for glyph in line)
    scale = min(height / units, width / max(1, advance))
    x, baseline = (width - advance * scale) / 2, (height + _CAPITAL_HEIGHT * units * scale) / 2
    pen = SVGPathPen(glyphs, ntos=lambda number: f"{number:.2f}")
    for glyph in line:
        glyph.draw(TransformPen(pen, (scale, 0, 0, -scale, x, baseline)))
        x += glyph.width * scale
    return pen.getCommands()
