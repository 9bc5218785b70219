#pragma once

#include "match3/view/board/TilePageLayer.h"
#include "match3/view/covers/CoverLayer.h"
#include "match3/view/tiles/TileLayer.h"

namespace Game {

/// A board family that works on what lies under and over the elements.
class SurfaceFamily : public BoardFamily {
protected:
    TileLayer& Tiles() const { return *Board().Container().Child<TileLayer>("TileLayer"); }
    CoverLayer& Covers() const { return *Board().Container().Child<CoverLayer>("CoverLayer"); }

    /// Takes from a goal, or with a negative count adds to it, without anything flying to the panel.
    void CorrectGoal(GoalType goal, int count) const;
    /// Takes a cover's mark off the element and the walls of a cell.
    void Uncover(TilePos cell, ElementCoveredType type) const;
    /// Keeps the idle elements on some cells still while they are being revealed, and lets them go again.
    std::vector<Ref<ElementNode>> HoldElementsOn(const std::vector<TilePos>& cells) const;
    void ReleaseHeld(std::vector<Ref<ElementNode>> nodes) const;
};

}  // namespace Game
