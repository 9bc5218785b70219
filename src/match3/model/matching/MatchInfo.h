#pragma once

#include <map>
#include <memory>
#include <optional>
#include <set>

#include "app/util/RandomHelper.h"
#include "match3/model/TilePos.h"

namespace Game {

class ElementData;
using ElementPtr = std::shared_ptr<ElementData>;

/// The hits of one type that an element took in one action.
struct MatchData {
    int ExplodeCount = 0;
    /// The colour of the first of them.
    ElementColor ExplodeColor = ElementColor::Random;
};

using MatchCounts = std::map<MatchType, MatchData>;

/// Where the pieces of one match gather on their way to the goal panel.
struct CollectInfo {
    Vec2 CollectPoint{};
    bool IsLeft = false;
};

/// The other half of two special pieces swapped into each other, as it was at the swap.
struct MixedPartner {
    EffectType Effect = EffectType::None;
    TilePos Pos;
};

/// How an element is being cleared. The matchers write it and the clear handlers act on it; times are in seconds.
struct MatchInfo {
    MatchType Type = MatchType::Normal;
    /// The wait before the clear starts.
    float MatchDelayTime = 0;
    /// How much longer its effect takes.
    float ClearDelayTime = 0;
    /// Staggers the flight to the goal panel.
    float CollectDelayTime = 0;
    std::optional<CollectInfo> Collect;

    /// On the piece in whose cell a special forms: which one, and the pieces that merge into it.
    EffectType CombineEffectType = EffectType::None;
    std::vector<ElementPtr> CombineEffectElements;
    /// On each merging piece: that cell.
    std::optional<TilePos> CombineEffectPos;

    /// What this element's explosion or colour sweep reaches, and the second colour of a super rainbow.
    std::vector<ElementPtr> ExplodedElements;
    std::vector<ElementPtr> ExplodedElements2;
    /// The colour that a rainbow clears, or that of the neighbour which dealt a hit.
    ElementColor ExplodeColor = ElementColor::Random;
    ElementColor ExplodeColor2 = ElementColor::Random;

    std::optional<MixedPartner> MixedEffect;
    /// This piece's cell is the centre of the combination.
    bool IsMainMixedEffect = false;
    /// What a rainbow turns this piece into before it goes off.
    EffectType TintEffect = EffectType::None;
    /// What a plane carries to its target.
    EffectType AttachedEffect = EffectType::None;
    bool SpreadCarpet = false;
    bool IsRainbowCreate = false;
    bool IsSuperRainbowCreate = false;

    MatchCounts MatchCountByType;
    /// The cells of a large element that each type has hit already.
    std::set<std::pair<MatchType, TilePos>> MatchExplodedTiles;

    void AddMatchDelayTime(float seconds) { MatchDelayTime += seconds; }
    void AddClearDelayTime(float seconds) { ClearDelayTime += seconds; }
    void SetCombineEffectPos(int row, int col) { CombineEffectPos = TilePos{row, col}; }
    void AddExplodedElement(const ElementPtr& element) {
        if (element) {
            ExplodedElements.push_back(element);
        }
    }
    void AddExplodedElement2(const ElementPtr& element) {
        if (element) {
            ExplodedElements2.push_back(element);
        }
    }
    void RandomExplodedElements() { RandomHelper::Shuffle(ExplodedElements); }

    bool IsCombineToEffect() const { return CombineEffectType != EffectType::None; }
    bool IsMixedEffect() const { return MixedEffect.has_value(); }

    /// True while the type has not hit this cell of the element.
    bool CheckExplodedTile(MatchType type, TilePos cell) const { return !MatchExplodedTiles.contains({type, cell}); }
    void AddExplodedTile(MatchType type, TilePos cell) { MatchExplodedTiles.insert({type, cell}); }

    /// A hit of type `None` counts once in an action, unless it is a further one on a large element.
    void AddMatchCount(MatchType type, ElementColor color = ElementColor::Random, bool isMulti = false) {
        const auto [entry, isFirst] = MatchCountByType.try_emplace(type, MatchData{1, color});
        if (!isFirst && (type != MatchType::None || isMulti)) {
            ++entry->second.ExplodeCount;
        }
    }

    /// Whether the element has had the one hit that this type deals in an action. Most types may hit again and again.
    bool HasMatchByType(MatchType type) const {
        using enum MatchType;
        const bool hitsOnce = type == None || type == SuperEffect || type == RainbowBomb || type == SecondRainbow;
        return hitsOnce && MatchCountByType.contains(type);
    }

    void ClearMatchCount() {
        MatchCountByType.clear();
        MatchExplodedTiles.clear();
    }
};

}  // namespace Game
