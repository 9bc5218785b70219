"""The item table: chains as they are written in content, and the rows that the game reads."""

from dataclasses import dataclass, field

from ..errors import blame, unknown

CATEGORIES = {
    "plain": 1, "collect": 2, "producer": 3, "auto": 4, "treasure": 5, "consumable": 6, "accumulate": 7,
    "function": 8, "tap-consumable": 9, "fed": 10, "battery": 11, "tap-level-up": 12, "fed-auto": 13, "ticket": 14,
    "fed-choice": 15, "tap-fed": 16, "event": 17,
}  # fmt: skip
FIRST_LINE, FIRST_PRODUCT = 2001, 3001
_VANISHES, _TURNS_INTO = 1, 2
_UNLOCKED_BY_TAP, _ASKS_FOR_ITEM = 1, 2
_CODEX_REWARDS = {"special": 1, "line": 2, "product": 3}
_LAST_SPECIAL_IN_CODEX = 1019
_COINS, _ENERGY = 1, 1002


@dataclass
class Item:
    chain: "Chain"
    level: int
    name: str
    look: str
    rule: dict

    @property
    def id(self):
        return self.chain.type * 100 + self.level

    @property
    def category(self):
        return self.chain.category

    @property
    def image(self):
        return f"chess_{self.chain.entry['image']}_{self.level}"


@dataclass
class Chain:
    entry: dict
    items: list = field(default_factory=list)
    source: int = 0

    @property
    def type(self):
        return self.entry["type"]

    @property
    def kind(self):
        return "special" if self.type < FIRST_LINE else "line" if self.type < FIRST_PRODUCT else "product"

    @property
    def category(self):
        """One for all levels, since a merge raises an item's record where it stands."""
        named = [item.rule["category"] for item in self.items if "category" in item.rule]
        return named[0] if named else self.entry.get("category", "plain")

    @property
    def producers(self):
        return [item for item in self.items if "makes" in item.rule]


def read_chains(entries):
    chains = {}
    for entry in entries:
        with blame(entry.where):
            chains[entry["type"]] = _chain(entry)
    known = {item.id for chain in chains.values() for item in chain.items}
    for chain in chains.values():
        with blame(chain.entry.where):
            _claim_products(chain, chains, known)
    return list(chains.values())


def _chain(entry):
    chain = Chain(entry, source=entry.get("source", 0))
    for name, look in entry.get("items", {}).items():
        level = len(chain.items) + 1
        chain.items.append(Item(chain, level, name, look, _rule_for(entry, level)))
    for tier, name in enumerate(entry.get("stands", [])):
        line = entry["line"]
        look = f"{line['emblem']} stand {tier} {line['colour']}"
        chain.items.append(Item(chain, len(chain.items) + 1, name, look, _line_rule(line, tier, bool(entry.get("items")))))
    return chain


def _rule_for(entry, level):
    for levels, rule in entry.get("rules", {}).items():
        first, _, last = str(levels).partition("-")
        if int(first) <= level <= int(last or first):
            return dict(rule)
    return {}


def _line_rule(line, tier, is_early):
    """Each tier has a longer charge and gives higher levels more often. An early line starts with one chain only."""
    shares = list(line["chains"].items())
    if tier == 0 and is_early:
        shares = [(shares[0][0], 100)]
    odds = {2: 5 * tier, 3: 2 * max(tier - 2, 0)}
    makes = {}
    for position, (chain, share) in enumerate(shares):
        # Only the line's main chain is sure to be long enough for the higher levels.
        levels = {1: 100 - sum(odds.values()), **odds} if position == 0 else {1: 100}
        makes.update({int(chain) * 100 + level: share * odd // 10 for level, odd in levels.items() if odd})
    rule = {"category": line.get("category", "producer"), "makes": makes}
    if rule["category"] == "producer":
        rule.update(uses=40 + 8 * tier, cooldown=[1200 + 120 * tier, 120, 2])
    elif rule["category"] == "auto":
        rule.update(uses=8 + 2 * tier, cooldown=[1800, 600, 1])
    else:
        rule.update(taps=line["taps"])
    return rule


def _claim_products(chain, chains, known):
    """A product chain's source is whatever makes it."""
    for item in chain.items:
        made = [*map(int, item.rule.get("makes", {})), *item.rule.get("turns", {}).values()]
        for named in [*made, *item.rule.get("asks", []), *map(int, item.rule.get("turns", {}))]:
            if named not in known:
                raise ValueError(f"{item.name} refers to item {named}, which does not exist")
        for product in (chains[named // 100] for named in made):
            if product.kind == "product":
                if product.source not in (0, chain.type) or product is chain:
                    raise ValueError(f"chain {product.type} has two sources")
                product.source = chain.type


def tables(chains):
    in_codex = [chain for chain in chains if chain.kind != "special" or chain.type <= _LAST_SPECIAL_IN_CODEX]
    return {
        "ChessConf": [_row(item) for chain in chains for item in chain.items],
        "ChessTypeConf": [{"Type": chain.type, "Reward": _CODEX_REWARDS[chain.kind]} for chain in in_codex],
        "GalleryRewardConf": [
            _codex_row(_CODEX_REWARDS["special"], _COINS, lambda level: 5 * level),
            _codex_row(_CODEX_REWARDS["line"], _ENERGY, lambda level: 2 * level),
            _codex_row(_CODEX_REWARDS["product"], _ENERGY, lambda level: (level + 1) // 2),
        ],
        "CollectChessConf": [
            {"ChessId": item.id, "Rewards": [chain.entry["pays"]["prop"], amount]}
            for chain in chains
            for item, amount in zip(chain.items, chain.entry.get("pays", {}).get("amounts", []))
            if amount
        ],
    }


def _codex_row(row_id, prop, amount):
    return {"Id": row_id, **{f"Reward_{level}": [prop, amount(level)] for level in range(1, 14)}}


def _row(item):
    chain, rule = item.chain, item.rule
    if item.category not in CATEGORIES:
        raise unknown("category", item.category, CATEGORIES)
    is_ordered = chain.kind == "product" and chain.entry.get("orders", True) and "makes" not in rule
    is_sold = chain.kind == "product" or "source" in chain.entry
    makes = rule.get("makes", {})
    return {
        "ChessId": item.id,
        "Type": chain.type,
        "Source": chain.source,
        "Categories": CATEGORIES[item.category],
        "Level": item.level,
        "SellPrice": 2 ** (item.level - 3) if is_sold and item.level >= 3 else 0,
        "ShopPrices": _shop_price(item),
        "Requirements": _requirements(item),
        "Product": [int(product) for product in makes],
        "Weights": rule.get("weights", list(makes.values())),
        "MaxProduce": rule.get("uses", 0),
        "Result": [_TURNS_INTO, *rule["turns"].values()] if "turns" in rule else [_VANISHES] if "then" in rule else [],
        "Cd": rule.get("cooldown", [0]),
        "ImgName": item.image,
        "IsOrder": int(is_ordered),
    }


def _shop_price(item):
    """A product costs about what the energy to make it would."""
    if "price" in item.chain.entry:
        return item.chain.entry["price"][item.level - 1]
    return 15 * 2 ** (item.level - 1) if item.chain.kind == "product" else 0


def _requirements(item):
    if "taps" in item.rule:
        return [item.rule["taps"]]
    if asked := item.rule.get("asks") or [int(fed) for fed in item.rule.get("turns", {})]:
        return [_ASKS_FOR_ITEM, *asked]
    return [_UNLOCKED_BY_TAP] if item.category == "treasure" else []
