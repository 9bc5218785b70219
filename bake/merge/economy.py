"""The merge game's progression: the starting board, scripted orders, building tasks and merge levels.

Building n opens at merge level n. A level needs the experience of one building, except that the first few need less,
which leaves the player a choice of buildings to work on from then on.
"""

BUILDINGS, LEVELS = 58, 80
_BUILD_GOLD, _CARD_PACK = 1001, 201
_MATERIALS = (1101, 1102, 1103, 1104)
_COVERS = 3
# A building's six tasks: the building level that each belongs to, and its share of the building's price.
_TASKS = ((1, 0.10), (2, 0.13), (2, 0.15), (3, 0.18), (3, 0.20), (4, 0.24))
_FIRST_PRICES = (5, 5, 10, 10, 15, 20)
_FIRST_NEEDS = (15, 24, 35)
_FIRST_TASK_ID = 40000000
_TUTORIAL_PART = 200103
_SCRIPTED_BUILDINGS, _LAST_CHEST = 4, 18
# How many buildings after its own a producer line gets each of its upgrades.
_UPGRADE_AFTER = (0, 1, 3, 6, 14)
_BRICKS, _SPARKS = 100204, 100303
_ENERGY_BOX, _BUILD_BOX, _BIG_BUILD_BOX, _CHEST = 100401, 100701, 100802, 101401
_TREATS = (100501, 101501, 102101, 101701, 100601, 102201, 101601, 101801)


def tables(chains, library):
    lines = [chain for chain in chains if chain.kind == "line"]
    board = [item for row in library.get("tables", "mergeBoard") for item in row]
    return {
        "InitChessMapConf": [
            {"ID": cell, "ChessID": item, "CaseID": (cell * cell + cell // 7) % _COVERS + 1}
            for cell, item in enumerate(board)
        ],
        "OrderBeginnerConf": list(_beginner_orders(library.get("tables", "mergeBeginnerBatches"))),
        "OrderNewProductConf": [order for line in lines for order in _greeting_orders(line, chains)],
        "OrderValueConf": [
            {"TypeId": chain.type, "Ratio": 100, "RatioReduce": 0, "StartLevel": 2}
            for chain in chains
            if chain.kind == "product"
        ],
        "MergeBubbleConf": _numbered(library.get("tables", "mergeBubbles")),
        "BanknoteOutcome": _numbered(library.get("tables", "mergeBanknotes")),
        "WarehouseStorageConf": [
            {"Type": line.type, "Level": line.entry["line"]["store"], "Building": _building_of(line)} for line in lines
        ],
        "BuildUnlockConf": [
            {"Building": building["id"], "Level": building["id"], "Character": _customers(building)}
            for building in library.get("tables", "buildings")
        ],
        "MergeBuildingTaskConf": [task for building in range(1, BUILDINGS + 1) for task in _tasks(building, lines)],
        "MergeExpConf": [_level(level) for level in range(1, LEVELS + 1)],
    }


def _numbered(rows):
    return [{"ID": number, **row} for number, row in enumerate(rows, 1)]


def _building_of(line):
    return line.entry["line"]["building"]


def _beginner_orders(batches):
    for number, batch in enumerate(batches, 1):
        for order, items, rewards in batch["orders"]:
            yield {
                "OrderId": order,
                "Batch": number,
                "InitNumber": batch["shown"],
                "MaxNumber": batch["shown"],
                "ChessID": items,
                "Rewards": rewards,
                "CardRewards": [_CARD_PACK],
            }


def _is_scripted(line):
    """The beginner orders hand out and introduce the first three lines."""
    return _building_of(line) <= 3


def _greeting_orders(line, chains):
    if _is_scripted(line):
        return
    producer = line.producers[0]
    product = next(chain for chain in chains if chain.type == next(iter(producer.rule["makes"])) // 100)
    for step, item in enumerate([item for item in product.items[1:4] if "makes" not in item.rule], 1):
        yield {
            "OrderId": line.type * 10 + step,
            "ChessID": producer.id,
            "Level": step,
            "Require": [item.id],
            "Rewards": [_BUILD_GOLD, _in_fives(_building_of(line) * 2**step * 0.5)],
        }


def _customers(building):
    """The first building brings enough customers to fill the order bar, and each later one brings its keeper."""
    return [1, 2, 3, 4] if building["id"] == 1 else [building["keeper"]]


def _task_experience(building):
    return 4 + building


def _price(building):
    """An order pays a tenth of the merge level in gold for each point of energy, and some orders pay boxes instead."""
    energy = 60 + 22 * building
    return 0.075 * (building + 1) * energy + 65


def _in_fives(amount):
    return max(round(amount / 5), 1) * 5


def _tasks(building, lines):
    materials = sum(building >= first for first in (4, 10, 25))
    for index, ((level, share), reward) in enumerate(zip(_TASKS, _task_rewards(building, lines))):
        price = [_BUILD_GOLD, _FIRST_PRICES[index] if building == 1 else _in_fives(_price(building) * share)]
        if index >= len(_TASKS) - materials:
            price += [_MATERIALS[(building + index) % len(_MATERIALS)], 1]
        yield {
            "OrderId": _FIRST_TASK_ID + building * 10000 + level * 100 + index + 1,
            "Building": building,
            "Level": level,
            "Requirement": price,
            "XP": _task_experience(building),
            "ChessID": reward,
        }


def _task_rewards(building, lines):
    """The unlock task brings the building's own producer, if it has one; other tasks bring upgrades and supplies."""
    if building == 1:
        return [_TUTORIAL_PART, 0, 0, _CHEST, 0, _ENERGY_BOX]
    newest = [line for line in lines if _building_of(line) <= building][-1]
    if _is_scripted(newest):
        # Parts only: a whole producer would bring its products into the orders before the script does.
        return [newest.items[1].id, 0, lines[0].items[2].id, _CHEST, 0, newest.items[2].id]
    # Chests hold parts of the first lines, which would only clutter the board once the orders have moved on.
    treat = _CHEST + building // 8 if building <= _LAST_CHEST else _ENERGY_BOX
    rewards = [_BRICKS, 0, _BUILD_BOX, treat, _BIG_BUILD_BOX, _SPARKS]
    free_tasks = [5, 1, 0, 2]
    if _building_of(newest) == building:
        rewards[0] = newest.producers[0].id
        free_tasks.remove(0)
    for upgrade in _upgrades(building, lines):
        rewards[free_tasks.pop(0)] = upgrade
    return rewards


def _upgrades(building, lines):
    """Each upgrade is the twin of the line's best producer so far, so that a line goes on taking a single cell."""
    for line in reversed(lines):
        first = _building_of(line) + (_SCRIPTED_BUILDINGS if _is_scripted(line) else 0)
        for producer, later in zip(line.producers[:-1], _UPGRADE_AFTER):
            if first + later == building:
                yield producer.id


def _level(level):
    need = _FIRST_NEEDS[level - 1] if level <= len(_FIRST_NEEDS) else len(_TASKS) * _task_experience(min(level, BUILDINGS))
    rewards = [_ENERGY_BOX if level % 2 else _BIG_BUILD_BOX if level > 2 else _CHEST]
    if level >= 6:
        rewards.append(_TREATS[(level - 6) % len(_TREATS)])
    return {"Level": level, "XP": need, "Rewards": rewards, "Energy": 30, "Gold": 20 + 10 * (level // 5)}
