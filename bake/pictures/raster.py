"""Draws SVG markup into pixels."""

import io
import re
import subprocess

from .. import packages

_EMOJI = re.compile(r'href="#emoji-([^"]+)"')
# Small pictures are drawn at twice their size, which smooths the edges that filters make.
_LARGEST_OVERSAMPLED = 320 * 320
_QUALITY = 92


def draw(markup, width, height):
    from PIL import Image

    emoji = "".join(f'<g id="emoji-{name}">{packages.emoji_body(name)}</g>' for name in sorted(set(_EMOJI.findall(markup))))
    document = (
        '<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" '
        f'width="{width}" height="{height}"><defs>{emoji}</defs>{markup}</svg>'
    )
    zoom = 2 if width * height <= _LARGEST_OVERSAMPLED else 1
    result = subprocess.run(["rsvg-convert", f"--zoom={zoom}"], input=document.encode(), capture_output=True)
    if result.returncode:
        raise ValueError(f"bad SVG: {result.stderr.decode().strip()}")
    return Image.open(io.BytesIO(result.stdout)).convert("RGBA").reduce(zoom)


def webp(markup, width, height):
    image, data = draw(markup, width, height), io.BytesIO()
    if image.getextrema()[3][1] == 0 and "<rect" not in markup:
        raise ValueError("this picture comes out empty")
    # Widgets are stretched and icons seen close, so only large pictures may lose anything.
    if width * height <= _LARGEST_OVERSAMPLED:
        image.save(data, "WEBP", lossless=True, quality=20, method=1)
    else:
        image.save(data, "WEBP", quality=_QUALITY, method=2)
    return data.getvalue()
