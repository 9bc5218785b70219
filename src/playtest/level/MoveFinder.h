#pragma once

#include "match3/model/board/GameData.h"

namespace Playtest {

/// A swap, or a tap if both cells are the same.
struct Move {
    Game::TilePos From;
    Game::TilePos To;
    /// What it does for the goals, roughly in pieces.
    float Worth = 0;
};

/// Lists the moves on a board, and judges each by what it clears at once. It sees no cascades, like a casual player.
class MoveFinder {
public:
    explicit MoveFinder(const Game::GameData& play) : _goals(play.Goals), _page(*play.CurrentTilePage()) {}

    std::vector<Move> Find() const;

private:
    using Cell = Game::TilePos;
    using Element = Game::ElementData;

    const Element* Swappable(Cell cell) const;
    bool IsVacant(Cell cell) const;
    std::optional<float> JudgeSwap(Cell from, Game::TileDirection direction) const;
    std::optional<float> JudgeMatch(const Element* piece, Cell to, Game::TileDirection direction) const;
    std::optional<float> JudgeSpecial(const Element& special, Cell at, const Element* partner) const;
    float JudgePair(Game::EffectType weaker, Game::EffectType stronger, Cell at) const;
    float JudgeColor(Game::ElementColor color) const;
    float JudgeBlast(Game::TileRange area, Cell origin) const;
    float JudgeLines(Cell at, int rows, int columns) const;
    float JudgeBestCell() const;
    float JudgeHit(Cell cell, bool laysCarpet) const;
    float JudgePiece(const Element& piece) const;
    float JudgeGround(Cell cell, bool laysCarpet) const;
    float JudgeNeighbours(const Element& piece, Cell cell, std::set<Cell>& hit) const;
    bool IsBelowTraveller(Cell cell) const;

    const Game::Goal& _goals;
    const Game::TilePage& _page;
};

}  // namespace Playtest
