/*
 * Scans the board for possible moves and sorts them into tiers by worth. Each swappable piece is
 * tried towards its neighbours, and taps on special pieces other than rainbows are noted while no
 * swap has been found. The best block of tiers that has any hints is put on offer and handed out
 * in rotation. Every scan starts with a reset, and the tiers stay filled afterwards because the
 * test for early hints counts them.
 */
#include "match3/model/matching/MatchMatrixHint.h"

#include "engine/core/Random.h"
#include "match3/model/board/TilePage.h"
#include "match3/model/matching/MatchShape.h"

namespace Game {
namespace {

ElementPtr SwappableAt(const TilePage& page, TilePos cell) {
    const ElementPtr& element = page.GetElementAt(cell);
    return element && !page.IsTileEmpty(cell) && !element->IsEmpty() && element->IsExchangeable() ? element : nullptr;
}

}  // namespace

std::vector<TilePos> MatchHint::GetHintTiles() const {
    // Taps have neither pieces to join nor an `ExchangeElement`, so they must leave before it is
    // dereferenced.
    if (ToMatchElements.empty()) {
        return {};
    }
    // Besides the joined pieces, the outline takes in the moved piece's destination, or its
    // present cell when two special pieces are swapped.
    std::set<TilePos> region = {(Type == HintType::ExchangeEffect ? MatchElement : ExchangeElement)->Pos};
    for (const ElementPtr& element : ToMatchElements) {
        region.insert(element->Pos);
    }
    // Each side of the region leads from one corner to the next.
    constexpr TilePos kCorners[] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
    std::map<TilePos, TilePos> next;
    for (const TilePos cell : region) {
        for (int side = 0; side < 4; ++side) {
            // A side shared by two cells of the region lies inside it and is skipped. Three cells
            // in a row have 12 sides, 4 of them facing a neighbour, which leaves 8 sides and 8
            // corners.
            if (!region.contains(cell + MatrixPoint::RoundingOffset[side])) {
                next[cell + kCorners[side]] = cell + kCorners[(side + 1) % 4];
            }
        }
    }
    // The walk starts at the first corner of the first piece that lies on the outline.
    const TilePos firstPiece = ToMatchElements.front()->Pos;
    const auto* const start =
        std::ranges::find_if(kCorners, [&](TilePos corner) { return next.contains(firstPiece + corner); });
    std::vector<TilePos> outline = {start != std::end(kCorners) ? firstPiece + *start : next.begin()->first};
    while (outline.size() < next.size()) {
        outline.push_back(next[outline.back()]);
    }
    return outline;
}

void MatchMatrixHint::Reset() {
    for (auto& tier : _tiers) {
        tier.clear();
    }
    _matchHints.clear();
    _hintIndex = 0;
}

void MatchMatrixHint::CheckMatchHints(const TilePage& page) {
    Reset();
    for (const TilePos cell : page.Window()) {
        const ElementPtr piece = SwappableAt(page, cell);
        if (!piece) {
            continue;
        }
        for (const TileDirection direction : MatrixPoint::RoundingDirections) {
            CheckSwap(page, piece, direction);
        }
        // Taps are the last resort, so none is noted once a swap of any tier has been found.
        if (!piece->IsEffect() || Count(RainbowPair, Plain) > 0) {
            continue;
        }
        if (piece->IsEffectRainbow()) {
            HasRainbow = true;
        } else {
            _tiers[Tap].push_back({HintType::TapEffect, piece});
        }
    }
    Offer(RainbowPair, NewOther);
    Offer(Plain, Plain);
    Offer(Tap, Tap);
}

void MatchMatrixHint::CheckSwap(const TilePage& page, const ElementPtr& piece, TileDirection direction) {
    const TilePos to = piece->Pos.Step(direction);
    const ElementPtr partner = SwappableAt(page, to);
    if (!partner || !page.CheckExchangeable(piece->Pos, to)) {
        return;
    }
    MatchHint hint{HintType::Normal, piece, partner, direction};
    // The scan meets such a pair from both ends, so only the end with the smaller position records
    // it.
    if (piece->IsEffect() && partner->IsEffect() && piece->Pos < to) {
        hint.Type = HintType::ExchangeEffect;
        hint.ToMatchElements = {partner};
        _tiers[piece->IsEffectRainbow() || partner->IsEffectRainbow() ? RainbowPair : OtherPair].push_back(hint);
    }
    if (piece->Type != ElementType::Normal || partner->IsEffect() || partner->IsMatch(piece->Color)) {
        return;
    }
    const auto isAlike = [&](TilePos cell) {
        const ElementPtr& other = page.GetElementAt(cell);
        return other && other->IsMatch(piece->Color) && other->IsStatusMatchable(true) && page.IsTileActive(cell);
    };
    // The board is not changed for the trial: the search is centred on the destination while the
    // piece still stands in its old cell, so the direction has to go with it.
    const auto shape = MatchNeighbourhood(to, direction, isAlike).FindBest();
    // A plain match would not be offered beside a better hint. Plain ones found earlier stay in
    // their tier and still count in `IsFastHints`.
    if (!shape || (shape->Effect == EffectType::None && Count(RainbowPair, NewOther) > 0)) {
        return;
    }
    // A hint shows the bare shape, without the pieces that would merely be swept along.
    const bool hasFive = shape->Effect == EffectType::Rainbow || shape->Effect == EffectType::Bomb;
    for (const TilePos cell : shape->Members) {
        if (hint.ToMatchElements.size() < (hasFive ? 4 : 3)) {
            hint.ToMatchElements.push_back(page.GetElementAt(cell));
        }
    }
    if (shape->Effect == EffectType::Rainbow) {
        // The five across the move: both pieces of one side, then both of the other.
        std::swap(hint.ToMatchElements[1], hint.ToMatchElements[2]);
    }
    hint.NewEffectType = shape->Effect;
    hint.Type = shape->Effect == EffectType::None ? HintType::Normal : HintType::NewEffect;
    switch (shape->Effect) {
        case EffectType::None: _tiers[Plain].push_back(std::move(hint)); break;
        case EffectType::Rainbow: _tiers[NewRainbow].push_back(std::move(hint)); break;
        case EffectType::Bomb: _tiers[NewBomb].push_back(std::move(hint)); break;
        default: _tiers[NewOther].push_back(std::move(hint)); break;
    }
}

void MatchMatrixHint::CheckRainbowHints(const TilePage& page) {
    Reset();
    for (const TilePos cell : page.Window()) {
        if (const ElementPtr piece = SwappableAt(page, cell); piece && piece->IsEffectRainbow()) {
            _tiers[Tap].push_back({HintType::TapEffect, piece});
        }
    }
    Offer(Tap, Tap);
}

size_t MatchMatrixHint::Count(Tier first, Tier last) const {
    size_t count = 0;
    for (int tier = first; tier <= last; ++tier) {
        count += _tiers[tier].size();
    }
    return count;
}

// Does nothing once better hints are on offer.
void MatchMatrixHint::Offer(Tier first, Tier last) {
    if (!_matchHints.empty()) {
        return;
    }
    for (int tier = first; tier <= last; ++tier) {
        // Shuffling within a tier keeps the tiers themselves in order: two new bombs and one other
        // new special put the bombs at 0 and 1, either way round, and the other at 2.
        Random::Rules().Shuffle(_tiers[tier]);
        _matchHints.insert(_matchHints.end(), _tiers[tier].begin(), _tiers[tier].end());
    }
}

const MatchHint* MatchMatrixHint::GetMatchHint() {
    // With 3 hints the calls give 0, 1, 2 and then 0 again. The pointer leads into `_matchHints`,
    // so it holds only until the next scan.
    return _matchHints.empty() ? nullptr : &_matchHints[_hintIndex++ % _matchHints.size()];
}

bool MatchMatrixHint::IsFastHints() const {
    if (Count(RainbowPair, OtherPair) + Count(Tap, Tap) > 0) {
        return false;
    }
    const size_t makers = Count(NewRainbow, NewOther);
    // One new special with one plain match gives true, with two plain matches false. Without a new
    // special, exactly one plain match gives true, and an empty board of hints false.
    return makers > 0 ? makers == 1 && Count(Plain, Plain) <= 1 : Count(Plain, Plain) == 1;
}

}  // namespace Game
