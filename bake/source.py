"""Reads YAML into plain values whose maps remember where they were written."""

import re

import yaml

from .errors import ContentError

_INTEGER = re.compile(r"[-+]?(0|[1-9]\d*)$")
_DECIMAL = re.compile(r"[-+]?(\d+\.\d*|\.\d+)$")
_WORDS = {"true": True, "false": False, "null": None, "~": None}


class Map(dict):
    """A map with the "file:line" of itself and of each key. Expressions may read its entries as attributes."""

    def __init__(self, entries=(), where="", places=None):
        super().__init__(entries)
        self.where = where
        self.places = places or {}

    def __getattr__(self, name):
        if name not in self:
            raise AttributeError(f"no '{name}' in this row")
        return self[name]

    def place(self, key):
        return self.places.get(key, self.where)

    def put(self, key, value, where):
        self[key] = value
        self.places[key] = where

    def without(self, *keys):
        return Map(((key, value) for key, value in self.items() if key not in keys), self.where, dict(self.places))


def parse(text, file):
    try:
        root = yaml.compose(text, yaml.CBaseLoader)
    except yaml.MarkedYAMLError as failure:
        reason = f"{failure.problem} {failure.context or ''}"
        raise ContentError(f"{file}:{failure.problem_mark.line + 1}", reason) from None
    except yaml.YAMLError as failure:
        raise ContentError(f"{file}:1", str(failure)) from None
    return _value(root, file) if root else Map()


def _value(node, file):
    if isinstance(node, yaml.ScalarNode):
        return _scalar(node, file)
    if isinstance(node, yaml.SequenceNode):
        return [_value(item, file) for item in node.value]
    result = Map(where=_place(node, file))
    for key, value in node.value:
        if not isinstance(key, yaml.ScalarNode):
            raise ContentError(_place(key, file), "a key must be text: quote what starts with { or [")
        if key.value in result:
            raise ContentError(_place(key, file), f"'{key.value}' is given twice")
        result.put(key.value, _value(value, file), _place(key, file))
    return result


def _scalar(node, file):
    """Only what looks like JSON is typed: On, No, 007 and 12:30 stay text."""
    text = node.value
    if node.style:
        return text
    if not text:
        raise ContentError(_place(node, file), "a value is missing: quote text with # or a comma, write {} for nothing")
    if _INTEGER.match(text):
        return int(text)
    return float(text) if _DECIMAL.match(text) else _WORDS.get(text, text)


def _place(node, file):
    return f"{file}:{node.start_mark.line + 1}"
