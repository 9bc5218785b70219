#pragma once

#include "match3/model/matching/MatchInfo.h"

namespace Game {

/// One explosion, as its area needs to know it.
struct ExplodeData {
    TilePos Cell;
    /// What the elements are hit with.
    MatchType Type = MatchType::Effect;
    /// Added to the delay of every cell.
    float DelayTime = 0;
    /// Handed on to every element that is hit.
    float ClearDelayTime = 0;
    /// It carries carpet from the start.
    bool SpreadCarpet = false;
    /// A carpet roll: it goes faster, and lays carpet under anything.
    bool SpreadCarpetRoll = false;
    /// A booster's sweep, which does not pick up carpet on its way.
    bool UseBooster = false;
    /// Other bombs that it reaches go off almost at once.
    bool IsBombExplode = false;
    /// Collects the elements that are hit, if set.
    ElementPtr ExplodeElement;
};

}  // namespace Game
