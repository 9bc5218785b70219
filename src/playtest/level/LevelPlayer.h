#pragma once

#include "match3/model/TilePos.h"
#include "playtest/Driver.h"

namespace Game {
class GameScene;
}

namespace Playtest {

/// Plays the level on screen with a finger, as a player who follows every lesson and takes every hint.
class LevelPlayer {
public:
    explicit LevelPlayer(Driver& driver) : _driver(driver) {}

    /// From the home screen through the start view, with no boosters.
    void Enter();
    /// Does what the level's tutorial asks, if it has one, and waits until the board is the player's.
    void FollowGuide();
    /// Hears of each step before `FollowGuide` answers it.
    std::function<void()> BeforeEachStep;
    void FollowGuideStep();
    /// Makes the hinted move and waits for the board to settle.
    void Move();
    /// Moves until the level is won or the moves are used up.
    void PlayOut();
    void TapCell(Game::TilePos cell) { _driver.Tap(PointOf(cell)); }
    /// Drags one piece onto its neighbour, as a player swaps them, without waiting for the board.
    void SwapCells(Game::TilePos from, Game::TilePos to) { _driver.Drag(PointOf(from), PointOf(to)); }

    // Short cuts to a level's end, which the next move then brings about.
    static void SetMoves(int moves);
    static void MeetGoals();

    /// Throws unless the player has that many "Lives" or of a prop, or has reached that "Level".
    static void Expect(const std::string& what, int count);

    /// Throws when no level is open.
    static Game::GameScene& Scene();
    /// Where on the screen a cell of the board is.
    static Vec2 PointOf(Game::TilePos cell);

private:
    static bool IsOver();
    static bool IsMyTurn();

    Driver& _driver;
};

}  // namespace Playtest
