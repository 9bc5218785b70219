"""Derives the merge game's tables, item names and item pictures from the short descriptions in content/merge."""

from . import economy, items, looks

_CHAIN_TABLES = ("mergeSpecials", "mergeLines", "mergeProducts")


def sections(library):
    """Content sections, as a file could have held them; none when there is no merge content."""
    if any(library.find("tables", name) is None for name in _CHAIN_TABLES):
        return {}
    chains = items.read_chains([entry for name in _CHAIN_TABLES for entry in library.get("tables", name)])
    every_item = [item for chain in chains for item in chain.items]
    tables = {**items.tables(chains), **economy.tables(chains, library)}
    return {
        "configs": {f"Configs/Game/{name}.json": rows for name, rows in tables.items()},
        "strings": {"ChessNameText": {f"ChessName.{item.chain.type}_{item.level}": item.name for item in every_item}},
        "pictures": {key: recipe for chain in chains for key, recipe in looks.pictures(chain)},
    }
