/*
 * Collects what one action clears and marks items as they join: elements get a match type and
 * status, covers and walls get a hit in their own queue, scarfs a status and a delay. AddOnce
 * keeps repeats out of a list, while Add looks through both element lists. Marking happens on the
 * first addition alone, so several matches touching one cover give it a single hit per group.
 * Special pieces wait in ExplodingElements until DidExplodeElements hands them over, and
 * SorrMatchedElements orders and times the matched ones.
 */
#include "match3/model/matching/MatchingGroup.h"

namespace Game {
namespace {

// Null is refused like a repeat, so a false answer does not tell the two apart.
template <class Item>
bool AddOnce(std::vector<Item>& list, const Item& item) {
    if (!item || std::ranges::find(list, item) != list.end()) {
        return false;
    }
    list.push_back(item);
    return true;
}

template <class Item>
void AddAll(std::vector<Item>& list, const std::vector<Item>& items) {
    for (const Item& item : items) {
        AddOnce(list, item);
    }
}

template <class Target>
bool AddHit(std::vector<std::shared_ptr<Target>>& list, const std::shared_ptr<Target>& target, MatchingQueue& queue,
            MatchingData hit) {
    const bool isNew = AddOnce(list, target);
    if (isNew) {
        queue.AddMatchingData(hit);
    }
    return isNew;
}

}  // namespace

bool MatchingGroup::Contains(const Ref<ElementNode>& node) const {
    return std::ranges::count(MatchedElements, node) + std::ranges::count(ExplodingElements, node) > 0;
}

std::vector<Ref<ElementNode>> MatchingGroup::GetAllMatchingNodes() const {
    std::vector<Ref<ElementNode>> nodes = MatchedElements;
    nodes.insert(nodes.end(), ExplodingElements.begin(), ExplodingElements.end());
    return nodes;
}

bool MatchingGroup::Add(std::vector<Ref<ElementNode>>& list, const Ref<ElementNode>& node, MatchType type) {
    // The first type given stays, because a later call with another type returns before touching
    // the node.
    if (!node || Contains(node)) {
        return false;
    }
    node->Match().Type = type;
    node->SetStatus(MatchStatus::Matching);
    list.push_back(node);
    return true;
}

bool MatchingGroup::AddMatchingElement(const Ref<ElementNode>& node, MatchType type, bool isExchanged) {
    return node && node->Data().IsStatusMatchable(isExchanged) && AddMatchingElement1(node, type);
}

bool MatchingGroup::AddMatchingElement1(const Ref<ElementNode>& node, MatchType type) {
    return node && Add(node->Data().IsEffectCanExplode() ? ExplodingElements : MatchedElements, node, type);
}

bool MatchingGroup::AddMatchingTileCover(const std::shared_ptr<TileCover>& cover, MatchType type, float delay) {
    // The null check has to come first: the queue is fetched from the cover as an argument, before
    // AddOnce could refuse a null.
    return cover && AddHit(MatchedTileCovers, cover, cover->GetMatchingCoverQueue(), {delay, type});
}

bool MatchingGroup::AddMatchingTopCover(const std::shared_ptr<TileCover>& cover, MatchType type, float delay) {
    return cover && AddHit(MatchedTopCovers, cover, cover->GetMatchingCoverQueue(), {delay, type});
}

bool MatchingGroup::AddMatchingTileWall(const std::shared_ptr<TileWall>& wall, MatchType type, float delay) {
    return wall && AddHit(MatchedTileWalls, wall, wall->GetMatchingWallQueue(), {delay, type});
}

bool MatchingGroup::AddMatchingScarf(const std::shared_ptr<ScarfData>& scarf, float delay) {
    if (!AddOnce(MatchedScarfs, scarf)) {
        return false;
    }
    scarf->Status = MatchStatus::Matching;
    scarf->MatchDelayTime = delay;
    return true;
}

bool MatchingGroup::AddSpreadCarpetTile(TilePos cell, float delay) {
    if (SpreadsCarpetTo(cell)) {
        return false;
    }
    SpreadCarpetTiles.push_back({cell, delay});
    return true;
}

// Merges the lists without marking anything again, since the Add methods did that when the items
// joined `other`. A carpet cell present in both keeps the delay it has here.
void MatchingGroup::AddMatchingGroup(const MatchingGroup& other) {
    AddAll(MatchedElements, other.MatchedElements);
    AddAll(ExplodingElements, other.ExplodingElements);
    AddAll(MatchedTileCovers, other.MatchedTileCovers);
    AddAll(MatchedTopCovers, other.MatchedTopCovers);
    AddAll(MatchedTileWalls, other.MatchedTileWalls);
    AddAll(MatchedScarfs, other.MatchedScarfs);
    for (const auto& [cell, delay] : other.SpreadCarpetTiles) {
        AddSpreadCarpetTile(cell, delay);
    }
}

void MatchingGroup::DidExplodeElements(const std::vector<Ref<ElementNode>>& nodes) {
    // `nodes` must be a separate list: with ExplodingElements itself, the erase would change the
    // vector being walked.
    for (const Ref<ElementNode>& node : nodes) {
        AddOnce(MatchedElements, node);
        std::erase(ExplodingElements, node);
    }
}

void MatchingGroup::SorrMatchedElements() {
    constexpr int kLeftColumns = 3;
    constexpr float kStagger = 0.05f;
    // Rows grow downward, so negating the row puts the lowest first: cells (5,2), (6,1), (6,0)
    // come out as (6,0), (6,1), (5,2).
    std::ranges::stable_sort(MatchedElements, {},
                             [](const auto& node) { return std::pair(-node->Cell().Row, node->Cell().Col); });
    std::optional<CollectInfo> info;
    float delay = 0;
    for (const Ref<ElementNode>& node : MatchedElements) {
        if (node->Data().IsLocked()) {
            continue;
        }
        // The first unlocked piece fixes one collecting point for the whole match: half a tile to
        // its right in columns 0 to 2, otherwise half a tile to its left. Locked pieces use up no
        // delay, so three unlocked ones get 0, 0.05 and 0.10 seconds.
        if (!info) {
            const bool isLeft = node->Cell().Col < kLeftColumns;
            info = {node->Position2D() + Vec2((isLeft ? 1 : -1) * LevelConstant::HalfTileSize, 0), isLeft};
        }
        node->Match().Collect = info;
        node->Match().CollectDelayTime = delay;
        delay += kStagger;
    }
}

}  // namespace Game
