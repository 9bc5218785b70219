#pragma once

#include "playtest/Driver.h"

namespace Playtest {

/// A finger on the merge board. Cells are counted from 0 at the top left, seven to a row.
class MergePlayer {
public:
    explicit MergePlayer(Driver& driver) : _driver(driver) {}

    void TapCell(int cell);
    void SelectCell(int cell);
    /// Taps until the item has been selected and then used once.
    void UseCell(int cell);
    void DragCell(int from, int to);
    void DragToStorehouse(int from);

    // Setting the stage, which takes effect when the merge scene is next entered.
    static void ClearBoard();
    static void SetLevel(int mergeLevel);
    /// Makes the player one who is through the scripted orders, and has the whole merge shop.
    static void OpenShop();
    /// Spends the merge energy down to nothing.
    static void SpendEnergy();
    static void Put(int cell, int chessId);
    /// Wraps the item of a cell in a bubble that bursts after so many seconds.
    static void Bubble(int cell, int seconds);
    /// Makes one of the board's one-off guides due again, as for a player who has not seen it.
    static void ReopenGuide(int guideId);
    /// Goes straight to the merge scene.
    void Enter();

    // Where on the screen a cell is, or a point of the world.
    static Vec2 PointOf(int cell);
    static Vec2 PointOf(Vec2 world);

private:
    Driver& _driver;
};

}  // namespace Playtest
