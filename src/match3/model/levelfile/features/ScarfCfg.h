#pragma once

#include "match3/model/TilePos.h"

namespace Game {

/// A straight strip of cells that gets one cell shorter with every hit.
class ScarfCfg {
public:
    TilePos StartPos;
    TilePos EndPos;
    TileDirection Direction = TileDirection::Up;
    /// The cells still in the strip, from its start.
    std::vector<TilePos> TilePoints;

    ScarfCfg() = default;
    ScarfCfg(TilePos start, TilePos end);
    /// Anything but two cells gives a strip without any.
    static ScarfCfg Parse(std::string_view text);

    std::string CreateCfgString() const;
    int Length() const { return static_cast<int>(TilePoints.size()); }
};

/// A scarf on the board being played.
class ScarfData : public ScarfCfg {
public:
    MatchStatus Status = MatchStatus::None;
    float MatchDelayTime = 0;

    explicit ScarfData(const ScarfCfg& cfg) : ScarfCfg(cfg) {}

    /// Takes the last cell off.
    void Explode();
};

}  // namespace Game
