"""The language common to all content: $variables, $(expressions), `for`, `if`, `let` and parameters."""

import functools
import itertools
import math
import re
import zlib

from . import palette
from .errors import blame, unknown
from .source import Map

_MARK = re.compile(r"\$(\$|\(|[A-Za-z][A-Za-z0-9]*(?:\.[a-z][A-Za-z0-9]*)*)")
_RANGE = re.compile(r"(-?\d+)\.\.(-?\d+)$")
_CONTROLS = ("for", "if", "let")


def _noise(*seed):
    """A number from 0 to 1 that depends only on its arguments."""
    return zlib.crc32(repr(seed).encode()) * 2654435761 % 2**32 / 2**32


_PLAIN = (abs, min, max, round, int, float, str, len, range, list, sum, zip, enumerate, dict, any, all, sorted, chr, ord)
_COLORS = (palette.tone, palette.color, palette.mix, palette.light, palette.dark, palette.alpha)
_BUILT_IN = {
    **{function.__name__: function for function in (*_PLAIN, *_COLORS, math.sqrt, math.floor, math.ceil)},
    **palette.TONES,
    **palette.FLATS,
    "sin": lambda degrees: math.sin(math.radians(degrees)),
    "cos": lambda degrees: math.cos(math.radians(degrees)),
    "pair": lambda value: value if isinstance(value, list) else [value, value],
    "noise": _noise,
    "true": True,
    "false": False,
    "null": None,
}


class Expander:
    """Expands values. A name that is no variable may be a table of the library."""

    def __init__(self, library):
        self._library = library

    def expand(self, value, scope):
        if isinstance(value, str):
            return self._text(value, scope) if "$" in value else value
        if isinstance(value, list):
            return [self._body(item, inner) for item in value for inner in self._scopes(item, scope)]
        if not isinstance(value, Map):
            return value
        result = Map(where=value.where)
        for key, item in value.items():
            where = value.place(key)
            with blame(where):
                for inner in self._scopes(item, scope):
                    name = str(self.expand(key, inner))
                    if name in result:
                        raise ValueError(f"'{name}' is made twice")
                    result.put(name, self._body(item, inner), where)
        return result

    def call(self, definition, site):
        """The body of a definition for the parameters that `site` gives, and the rest of `site`."""
        parameters = definition.get("params", {})
        scope = {}
        for name, default in parameters.items():
            scope[name] = site[name] if name in site else self.expand(default, scope)
        body = self.expand(definition.without("params", "let"), self._let(definition, scope))
        return body, site.without("use", *parameters)

    def _body(self, item, scope):
        if isinstance(item, Map) and any(control in item for control in _CONTROLS):
            item = item.without(*_CONTROLS)
            if list(item) == ["value"]:
                item = item["value"]
        return self.expand(item, scope)

    def _scopes(self, item, scope):
        """One scope for each time that `item` appears."""
        if not isinstance(item, Map):
            return [scope]
        scopes = [scope]
        if "for" in item:
            scopes = [{**scope, "index": index, **row} for index, row in enumerate(self._rows(item["for"], scope))]
        scopes = [self._let(item, each) for each in scopes]
        return [each for each in scopes if self.expand(item.get("if", True), each)]

    def _let(self, item, scope):
        for name, value in item.get("let", {}).items():
            scope = {**scope, name: self.expand(value, scope)}
        return scope

    def _rows(self, source, scope):
        if not isinstance(source, Map):
            return self._sequence(source, scope)
        columns = []
        for names, values in source.items():
            names, values = names.split(), self._sequence(values, scope)
            columns.append([dict(zip(names, row if len(names) > 1 else [row], strict=True)) for row in values])
        return [{name: value for part in row for name, value in part.items()} for row in itertools.product(*columns)]

    def _sequence(self, source, scope):
        source = self.expand(source, scope)
        if not isinstance(source, str):
            return source
        if span := _RANGE.match(source):
            return range(int(span[1]), int(span[2]) + 1)
        return self._library.get("tables", source)

    def _text(self, text, scope):
        pieces = [piece if code is None else self._evaluate(code, scope) for piece, code in _split(text)]
        if len(pieces) == 1:
            return _plain(pieces[0])
        return "".join(f"{piece:g}" if isinstance(piece, float) else str(piece) for piece in pieces)

    def _evaluate(self, compiled, scope):
        code, names = compiled
        known = {**_BUILT_IN, **scope, "__builtins__": {}}
        for name in names - known.keys():
            if (table := self._library.find("tables", name)) is not None:
                known[name] = table
        try:
            return eval(code, known)
        except NameError as failure:
            raise unknown("variable", failure.name, scope) from None


@functools.cache
def _split(text):
    """Cuts text into (literal, None) and (source, compiled expression)."""
    pieces, at = [], 0
    while mark := _MARK.search(text, at):
        pieces.append((text[at : mark.start()], None))
        at = _closing(text, mark.end()) if mark[1] == "(" else mark.end()
        source = text[mark.start() + 1 : at]
        if source == "$":
            pieces.append((source, None))
        else:
            pieces.append((source, (compile(source, "expression", "eval"), set(re.findall(r"\w+", source)))))
    return [piece for piece in [*pieces, (text[at:], None)] if piece[0]]


def _closing(text, start):
    depth = 1
    for at in range(start, len(text)):
        depth += {"(": 1, ")": -1}.get(text[at], 0)
        if depth == 0:
            return at + 1
    raise ValueError(f"'{text}' lacks a ): quote an expression that holds a comma")


def _plain(value):
    """What an expression gave, in the forms that a file could have held."""
    if isinstance(value, (list, tuple, range)):
        return [_plain(item) for item in value]
    if type(value) is dict:
        return Map((str(key), _plain(item)) for key, item in value.items())
    return round(value, 5) if isinstance(value, float) else value
