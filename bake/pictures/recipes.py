"""The entries of a `pictures` section."""

from ..cache import Job
from ..errors import blame
from ..source import Map
from . import raster
from .drawing import Drawing, as_layer, pair, resolve

DEFAULT_SIZE = 256
LARGEST_SIDE = 4096
_FACTS = ("border", "pivot", "ppu")


def define(section, library):
    """Enters each picture under its file name: its recipe, and the facts that the engine and templates need."""
    for key, recipe in section.items():
        where, name = section.place(key), key.rpartition("/")[2]
        with blame(where):
            recipe = _complete(recipe, library, where)
            facts = {"key": f"{key}.bytes", "size": recipe["size"]}
            facts.update((fact, recipe[fact]) for fact in _FACTS if fact in recipe)
            if "border" in facts:
                facts["border"] = (pair(facts["border"]) * 2)[:4]
            library.add("pictures", name, facts, where)
            library.add("recipes", name, recipe.without(*_FACTS), where)


def job(recipe, library, where):
    recipe = _complete(recipe, library, where).without(*_FACTS)
    return Job(raster.webp, (Drawing(library).markup(recipe), *recipe["size"]), where)


def _complete(recipe, library, where):
    recipe = resolve(as_layer(recipe, where), library)
    size = [round(side) for side in pair(recipe.get("size", DEFAULT_SIZE))]
    if not all(0 < side <= LARGEST_SIDE for side in size):
        raise ValueError(f"a picture's sides run from 1 to {LARGEST_SIDE}")
    return Map({**recipe, "size": size}, where)
