/*
 * Carries out the boosters that a player aims at a cell during a level. UseGameBooster picks the
 * tool and answers whether it was used; a refusal comes before any effect is played. Darts and
 * magnet share SweepLine, which gathers a whole row or column into one group, while the hammer
 * gathers what lies on a single cell. The group goes to the clear controller at once, and the
 * delays stored in it make the pieces react when the animation reaches them.
 */
#include "match3/view/boosters/BoardBoosters.h"

#include "assets/Device.h"
#include "match3/view/board/TilePageLayer.h"
#include "match3/view/specials/BoosterHammer.h"

namespace Game {

namespace {

// About 0.68 seconds until the blow lands. The match, the shake and the hit effect all use this
// delay and have to change together.
constexpr float kHammerStrike = 41.f / 60;
constexpr float kHammerLifetime = 83.f / 60;

bool CanHit(const std::shared_ptr<TileCover>& cover) {
    // A missing cover counts as one that cannot be hit, so callers may pass on the result of a
    // lookup unchecked.
    return cover && cover->IsClearable(MatchType::None) && cover->GetMatchingCoverQueue().CheckMatchingValid();
}

bool CanHit(const ElementData& element) {
    return element.IsClearable() && element.IsStatusMatchable(true);
}

}  // namespace

bool BoardBoosters::UseGameBooster(TilePos cell, PropID booster, Vec2 boosterPosition) {
    if (!Page().IsTileActive(cell)) {
        return false;
    }
    switch (booster) {
        case PropID::Hammer: return UseHammer(cell, boosterPosition);
        case PropID::Darts: return TileBoosterable(cell) && UseDarts(cell);
        case PropID::Magnet: return TileBoosterable(cell) && UseMagnet(cell);
        default: return false;
    }
}

bool BoardBoosters::TileBoosterable(TilePos cell) const {
    if (const TileData* tile = Page().GetTileAt(cell); !tile || tile->Type == TileType::None) {
        return false;
    }
    // The topmost thing decides alone: under a cover that cannot be hit, the piece is not even
    // looked at. The cover of the tile counts only when there is no piece.
    if (const auto cover = Page().GetTopCover(cell)) {
        return CanHit(cover);
    }
    const Ref<ElementNode> node = Elements().GetElementNodeAt(cell);
    if (!node || node->IsEmpty()) {
        return CanHit(Page().GetTileCover(cell));
    }
    // A traveller is a valid aim for darts and magnet even where CanHit would refuse it. The
    // hammer, in AimHammer, passes over it.
    return node->Data().IsTraveller() || CanHit(node->Data());
}

bool BoardBoosters::UseDarts(TilePos cell) {
    // Only the row of the tap matters. With a window that starts at column 0, a tap on (5,3)
    // sweeps from (5,0).
    const TilePos start{cell.Row, Page().Window().First.Col};
    SweepLine(start, (Device::ISWideScreen() ? 10 : 11) / 60.f, &ClearController::CheckExplodeRowElements2);
    Animations().PlayAnimationBoosterArrow(start);
    HapticHelper::QueueVibrate(HapticHelper::DartsParmas);
    BoardFeedback::Play(SoundEffect::UseGameDarts);
    return true;
}

bool BoardBoosters::UseMagnet(TilePos cell) {
    constexpr float kPullSeconds = 0.5f;
    // Mirrors the darts: the column of the tap counts, and the sweep starts at the last row of the
    // window.
    SweepLine({Page().Window().Last.Row, cell.Col}, kPullSeconds, &ClearController::CheckExplodeColElements2);
    // The goal layer gets the column counted from the edge of the window: column 6 in a window
    // that starts at 2 is passed as 4.
    Board().Goals().PlayAnimationBoosterMagnet(cell.Col - Page().Window().First.Col);
    HapticHelper::QueueVibrate(HapticHelper::MagnetParmas);
    BoardFeedback::Play(SoundEffect::UseGameMagnet);
    return true;
}

void BoardBoosters::SweepLine(TilePos start, float delay, Sweep sweep) {
    const ExplodeData explosion{.Cell = start,
                                .DelayTime = delay,
                                .SpreadCarpet = Play().Goals.CanCollect(GoalType::Carpet),
                                .UseBooster = true};
    MatchingGroup group;
    Board().StopHint();
    // The starting cell is exploded on its own before the sweep runs. Both fill the same group,
    // which is cleared once.
    Clearing().CheckExplodeElement(start, delay, group, explosion);
    (Clearing().*sweep)(group, explosion);
    Clearing().ClearMatchingGroup(group);
    Board().RunShakeAction(TilePageLayerShake::Strong, delay);
    BoardFeedback::Play(SoundEffect::EffectRow, delay);
}

bool BoardBoosters::UseHammer(TilePos cell, Vec2 from) {
    MatchingGroup group;
    // Aiming fills the group before anything visible happens, so a refusal leaves the hint running
    // and swings no hammer.
    if (Page().IsCoveredImmovable(cell) || !AimHammer(cell, group)) {
        return false;
    }
    Board().StopHint();
    Clearing().ClearMatchingGroup(group);
    SwingHammer(cell, from);
    return true;
}

bool BoardBoosters::AimHammer(TilePos cell, MatchingGroup& group) {
    // The layers are tried from the top: scarf, top cover, piece, tile cover. The first one
    // present gives the answer, so a scarf that is already being matched refuses the blow instead
    // of letting it through to the piece below.
    if (const auto& scarf = Page().GetScarfData(cell)) {
        return scarf->Status == MatchStatus::None && group.AddMatchingScarf(scarf, kHammerStrike);
    }
    if (const auto cover = Page().GetTopCover(cell)) {
        return CanHit(cover) && group.AddMatchingTopCover(cover, MatchType::BoosterHammer, kHammerStrike);
    }
    if (const auto node = Elements().GetElementNodeAt(cell); node && !node->IsEmpty() && !node->Data().IsTraveller()) {
        return AimHammerAt(node, cell, group);
    }
    // Reached without a piece or with a traveller on the cell, so the blow goes to the cover of
    // the tile.
    const auto cover = Page().GetTileCover(cell);
    return CanHit(cover) && group.AddMatchingTileCover(cover, MatchType::BoosterHammer, kHammerStrike);
}

bool BoardBoosters::AimHammerAt(const Ref<ElementNode>& node, TilePos cell, MatchingGroup& group) {
    ElementData& element = node->Data();
    // The match data of the element may change only after the group has accepted it; from there on
    // the blow counts as a hit.
    if (!CanHit(element) || !group.AddMatchingElement(node, MatchType::BoosterHammer)) {
        return false;
    }
    if (Play().Goals.CanCollect(GoalType::Carpet) && element.CanSpreadCarpet()) {
        group.AddSpreadCarpetTile(cell, kHammerStrike);
    }
    element.Match.MatchDelayTime = kHammerStrike;
    element.Match.ClearDelayTime = 0;
    Clearing().CheckExplodeTileCover(cell, kHammerStrike, MatchType::BoosterHammer, group);
    element.Match.AddMatchCount(MatchType::BoosterHammer);
    element.Match.AddExplodedTile(MatchType::BoosterHammer, cell);
    Board().Tell(&BoardFamily::OnElementHit, node, ElementColor::Random, kHammerStrike);
    return true;
}

void BoardBoosters::SwingHammer(TilePos cell, Vec2 from) {
    NodePoolManager& pools = NodePoolManager::Instance();
    // The pool may have no hammer to give. The blow still counts then, and only the swing is not
    // shown.
    if (const Ref<GameObject> hammer = pools.GetNode(NodeType::BoosterHammer)) {
        Board().Goals().AddNodeInLayer(*hammer, AnimationOrder::Hammer);
        hammer->Get<BoosterHammer>()->Init(from, Board().GetTilePositionToWorldSpace(cell));
        pools.DelayRecycle(NodeType::BoosterHammer, hammer, kHammerLifetime);
    }
    Board().RunShakeAction(TilePageLayerShake::Normal, kHammerStrike);
    // Every strike is heard, however quickly the player uses the next hammer.
    SoundManager::PlayEffect(SoundEffect::UseGameHammer, false, true);
    // The pulse and the hit effect wait for the blow, although the group has already been handed
    // over.
    After(kHammerStrike, [this, cell] {
        BoardFeedback::Pulse();
        Animations().PlayExplode(cell, NodeType::BoosterHammerHit, AnimationOrder::Booster, kHammerStrike);
    });
}

}  // namespace Game
