#pragma once

#include "match3/model/levelfile/TileGeneratorCfg.h"

namespace LevelEditor {

using namespace Game;

/// The colour weights of a generator as the editor changes them.
class EditNormalElementOdds : public NormalElementOdds {
public:
    static constexpr int kDefaultOdds = 10;

    EditNormalElementOdds() = default;
    explicit EditNormalElementOdds(std::string_view cfgStr) { Parse(cfgStr); }
    explicit EditNormalElementOdds(const NormalElementOdds& normalElementOdds) : NormalElementOdds(normalElementOdds) {}

    bool Contains(ElementColor elementColor) const { return ElementOdds.contains(elementColor); }
    void SetOdds(ElementColor elementColor, int odds) { ElementOdds[elementColor] = odds; }
    /// Drops the colours that the level no longer has, and gives the new ones the default weight.
    void UpdateColors(const std::vector<ElementColor>& elementColors);
};

/// One special kind that a generator may make, as the editor changes it. The setters test nothing.
class EditSpecialElementOdds : public SpecialElementOdds {
public:
    explicit EditSpecialElementOdds(SpecialElementType type) { Type = type; }
    explicit EditSpecialElementOdds(std::string_view cfgStr) : SpecialElementOdds(Parse(cfgStr)) {}
    explicit EditSpecialElementOdds(const SpecialElementOdds& specialElementOdds)
        : SpecialElementOdds(specialElementOdds) {}

    void SetOdds(int odds) { Odds = odds; }
    void SetLimitCount(int count) { LimitCount = count; }
    void SetMaxCount(int count) { MaxCount = count; }
    void SetMinCount(int count) { MinCount = count; }
    void SetElementLevel(int level) { Level = level; }
};

/// The spawn rule of a page's entry tiles as the editor changes it: at most three special kinds, whose odds add up
/// to 100 at most. Refusals are told in a system alert and change nothing.
class EditTileGeneratorCfg : public TileGeneratorCfg {
public:
    static constexpr int kMostSpecialKinds = 3;
    static constexpr int kMostSpecialOdds = 100;

    /// Every colour at the default weight, no special kinds, nothing placed first, and no marker.
    EditTileGeneratorCfg(int generatorID, const std::vector<ElementColor>& elementColors);
    /// A copy that shares nothing with the original.
    explicit EditTileGeneratorCfg(const TileGeneratorCfg& generatorCfg);

    void SetNormalElementOdds(ElementColor elementColor, int odds);
    int GetNormalElementOdds(ElementColor elementColor) const { return NormalOdds.GetOdds(elementColor); }
    void UpdateNormalElementOdds(const std::vector<ElementColor>& elementColors);

    bool Contains(SpecialElementType specialElementType) const;
    /// The entry of a kind, which stays where it is until an entry is added or removed.
    SpecialElementOdds* GetEditSpecialElementOdds(SpecialElementType specialElementType);
    /// Null when the kind is there already or the generator has three.
    SpecialElementOdds* AddSpecialElementOdds(SpecialElementType specialElementType);
    void RemoveSpecialElementOdds(SpecialElementType specialElementType);
    void SetSpecialElementOdds(SpecialElementType specialElementType, int odds);
    int GetTotalSpecialElementOdds() const;

    /// `index` runs from 0 to the number of initial elements; out of that range nothing changes.
    void AddInitialElementCfg(int index, const ElementCfg& elementCfg);
    void DeleteInitialElementCfg(int index);
    /// Drops the plain pieces and flowers of a fixed colour that the level no longer has.
    void UpdateInitialElementColor(const std::vector<ElementColor>& elementColors);
    void SetInvisibility(bool invisibility) { Invisibility = invisibility; }
};

}  // namespace LevelEditor
