#pragma once

#include <optional>

#include "engine/core/OrderedMap.h"
#include "match3/model/levelfile/ElementCfg.h"

namespace Game {

/// The weights with which a generator draws the colours of plain pieces. Their order is part of the draw.
class NormalElementOdds {
public:
    /// The most weight that a colour may have: more would feed one cascade that never ends.
    static constexpr int kMostWeight = 99;

    OrderedMap<ElementColor, int> ElementOdds;

    /// Gives each of the colours the same weight.
    void Init(const std::vector<ElementColor>& colors);
    void Parse(std::string_view text);
    std::string CreateCfgString() const;

    int GetOdds(ElementColor color) const { return ElementOdds.Get(color); }
    int GetTotalOdds() const;
    /// A colour drawn by weight; `Random` when nothing has any.
    ElementColor Draw() const;
    /// Favours a colour (a random one when it is not in the table) by half the weight of all the others.
    void OpenProtectRandom(ElementColor targetColor);
};

/// When a generator makes something other than a plain piece. Counts of 0 or less mean no bound.
struct SpecialElementOdds {
    SpecialElementType Type = SpecialElementType::None;
    /// At most this many from the generator in the whole level.
    int LimitCount = 0;
    /// None while the page holds this many.
    int MaxCount = 0;
    /// One at once while the page holds fewer than this.
    int MinCount = 0;
    /// Points out of 100.
    int Odds = 0;
    int Level = ElementLevel::Lv1;

    static SpecialElementOdds Parse(std::string_view text);
    std::string CreateCfgString() const;
    ElementCfg CreateNewElementCfg() const { return ElementCfg(Type, Level); }
};

/// What falls in through the entry cells that name this generator.
class TileGeneratorCfg {
public:
    int GeneratorID = LevelConstant::DefaultTileGeneratorID;
    NormalElementOdds NormalOdds;
    /// Stands in for `NormalOdds` while a colour is favoured; never stored.
    std::optional<NormalElementOdds> ProtectElementOdds;
    std::vector<SpecialElementOdds> SpecialElementOddsCfg;
    /// Handed out first, before any draw.
    std::vector<ElementCfg> InitialElementCfgs;
    /// No marker is drawn over the generator's cells.
    bool Invisibility = true;

    TileGeneratorCfg() = default;
    TileGeneratorCfg(int generatorID, const std::vector<ElementColor>& colors);
    static TileGeneratorCfg Parse(std::string_view text);

    std::string CreateCfgString() const;
    const SpecialElementOdds* GetSpecialElementOdds(SpecialElementType type) const;
    void SetProtectElementOdds(ElementColor targetColor);
    void CloseProtectRandom() { ProtectElementOdds.reset(); }

private:
    void ReadInitialElements(std::string_view text);
};

}  // namespace Game
