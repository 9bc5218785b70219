/*
 * Picks the pieces a rainbow reaches and adds them to the group, either to be cleared or to be
 * turned into specials. `Clear` and `Tint` both begin with `Choose`, which fills `_waves` and
 * `_delay`; the later steps depend on both. There is one wave of one colour, or up to two of
 * different colours when `_isSuper` is set. `Take` records each piece on the rainbow and in the
 * group, with carpet timed by the arrival of its beam.
 */
#include "match3/model/specials/RainbowSweep.h"

#include "match3/model/PuzzleHelper.h"
#include "match3/view/board/TilePageLayer.h"

namespace Game {

using namespace AnimationConstant;

std::vector<RainbowSweep::Candidates> RainbowSweep::GroupByColor(const TilePageLayer& board, bool containLocked) {
    std::vector<Candidates> colors;
    for (const TilePos cell : board.Page().Window()) {
        const Ref<ElementNode> node = board.Elements().GetElementNodeAt(cell);
        // A piece under a cover, or one that cannot be matched now, neither counts for its colour
        // nor gets swept.
        if (!node || node->Data().Type != ElementType::Normal || node->Data().IsCovered() ||
            !node->Data().IsStatusMatchable(false) || board.Page().GetTopCover(cell)) {
            continue;
        }
        auto same = std::ranges::find(colors, node->Data().Color, &Candidates::Color);
        if (same == colors.end()) {
            // Inserting may move the storage, so the iterator is taken anew from the result.
            same = colors.insert(same, {node->Data().Color});
        }
        same->Pieces.push_back(node);
        // Locked pieces are listed in any case, but count only on request. Five pieces with two
        // locked make a count of 3 for `Tint` and 5 for `Clear`.
        same->Count += containLocked || !node->Data().IsLocked();
    }
    return colors;
}

// The carpet flag is fixed here, so carpet must be settled before the sweep is built. It reads the
// member `_rainbow`, as the parameter has been moved from, which requires that member to be
// declared earlier.
RainbowSweep::RainbowSweep(TilePageLayer& board, MatchingGroup& group, Ref<ElementNode> rainbow)
    : _board(board),
      _group(group),
      _rainbow(std::move(rainbow)),
      _isSuper(PuzzleHelper::IsSuperLightBall()),
      _carriesCarpet(board.Clearing().CarriesCarpet(_rainbow->Cell(), &group)) {}

RainbowSweep::Pieces RainbowSweep::GetAllElementNodes(const TilePageLayer& board, ElementColor color,
                                                      bool containLocked) {
    std::vector<Candidates> colors = GroupByColor(board, containLocked);
    // `Random` keeps all colours in the running; any other value leaves that colour alone or
    // nothing.
    std::erase_if(colors, [=](const Candidates& some) { return color != ElementColor::Random && some.Color != color; });
    if (colors.empty()) {
        return {};
    }
    const int best = std::ranges::max_element(colors, {}, &Candidates::Count)->Count;
    // Keeps the colours that tie for the highest count: with 6 red, 6 blue and 4 green, the pick
    // is between red and blue.
    std::erase_if(colors, [=](const Candidates& some) { return some.Count < best; });
    return Random::Rules().Pick(colors).Pieces;
}

std::array<RainbowSweep::Pieces, 2> RainbowSweep::GetFirstSecondElementNodes(const TilePageLayer& board,
                                                                             ElementColor color) {
    std::array<Pieces, 2> waves;
    std::vector<Candidates> colors =
        color == ElementColor::None ? std::vector<Candidates>() : GroupByColor(board, true);
    // The wanted colour comes first however few pieces it has, then the rest by count. With red
    // wanted and 3 red, 7 blue and 5 green, the waves are red and blue.
    std::ranges::stable_sort(colors, std::greater(),
                             [=](const Candidates& some) { return std::pair(some.Color == color, some.Count); });
    // With fewer than two colours on the board, the waves left over stay empty.
    for (size_t wave = 0; wave < std::min(waves.size(), colors.size()); ++wave) {
        waves[wave] = colors[wave].Pieces;
        Random::Rules().Shuffle(waves[wave]);
    }
    return waves;
}

void RainbowSweep::Choose(bool containLocked) {
    const ElementColor color = _rainbow->Match().ExplodeColor;
    _waves = _isSuper ? GetFirstSecondElementNodes(_board, color)
                      : std::array{GetAllElementNodes(_board, color, containLocked), Pieces()};
    if (_waves[0].empty() && !_isSuper) {
        // Nothing to reach, so the rainbow waits for the launch time alone. An empty super sweep
        // goes on to the full sum below, with 0 beams.
        _rainbow->Match().ClearDelayTime = _delay = RainbowEffectLaunchTime;
        return;
    }
    const auto beams = static_cast<float>(_waves[0].size() + _waves[1].size());
    // Grows with the number of beams in both waves together: waves of 6 and 4 pieces count as 10.
    _delay =
        RainbowEffectLightTime + RainbowEffectLightDelay * beams + RainbowEffectLaunchTime + RainbowEffectExplodeDelay;
    _delay += _waves[1].empty() ? 0 : SuperRainbowSecondDelay;
    _rainbow->Match().ClearDelayTime = _delay;
}

/// When the beam to a piece has arrived.
float RainbowSweep::ReachTime(size_t wave, size_t index) const {
    // The second wave queues behind the first: index 2 after a first wave of 5 has 7 beams before
    // it.
    const auto beamsBefore = static_cast<float>(index + wave * _waves[0].size());
    return RainbowEffectLaunchTime + RainbowEffectLightTime + RainbowEffectLightDelay * beamsBefore +
           (wave == 0 ? 0 : SuperRainbowSecondDelay);
}

void RainbowSweep::Take(size_t wave, size_t index, MatchType type) {
    const Ref<ElementNode>& piece = _waves[wave][index];
    MatchInfo& sweep = _rainbow->Match();
    // A random choice becomes a real colour with the first piece taken, and later pieces leave it
    // alone.
    if (sweep.ExplodeColor == ElementColor::Random) {
        sweep.ExplodeColor = piece->Data().Color;
    }
    (wave == 0 ? sweep.ExplodedElements : sweep.ExplodedElements2).push_back(piece->SharedData());
    _group.AddMatchingElement(piece, type);
    if (_carriesCarpet && piece->Data().CanSpreadCarpet()) {
        // Carpet appears as the beam arrives, which can be well before the piece itself is cleared
        // at `_delay`.
        _group.AddSpreadCarpetTile(piece->Cell(), ReachTime(wave, index));
    }
}

void RainbowSweep::Clear() {
    Choose(true);
    for (size_t wave = 0; wave < _waves.size(); ++wave) {
        for (size_t index = 0; const Ref<ElementNode>& piece : _waves[wave]) {
            Take(wave, index++, MatchType::SuperEffect);
            _board.Clearing().CheckExplodeTileCover(piece->Cell(), _delay, MatchType::SuperEffect, _group);
            // The pieces all wait for the same `_delay`, so they go together and not in the order
            // of their beams.
            piece->Match().MatchDelayTime = _delay;
            if (wave > 0) {
                // Changed after `Take`, which has just handed the piece to the group as
                // `SuperEffect`.
                piece->Match().Type = MatchType::SecondRainbow;
                _rainbow->Match().ExplodeColor2 = piece->Data().Color;
            }
        }
    }
    _board.Clearing().CheckExplodeTileCover(_rainbow->Cell(), _delay, MatchType::SuperEffect, _group);
}

void RainbowSweep::Tint(const Ref<ElementNode>& partner) {
    // Locked pieces do not count towards the choice of colour, since they cannot be tinted.
    Choose(false);
    // With no colour to tint, the partner keeps its own clear delay.
    if (_isSuper || !_waves[0].empty()) {
        partner->Match().ClearDelayTime = _rainbow->Match().ClearDelayTime;
    }
    TintWave(1, partner->Data().Effect);
    TintWave(0, partner->Data().Effect);
    _board.Clearing().CheckExplodeTileCover(_rainbow->Cell(), _delay, MatchType::SuperEffect, _group);
}

void RainbowSweep::TintWave(size_t wave, EffectType effect) {
    const bool isRocket = effect == EffectType::Row || effect == EffectType::Col;
    const MatchType type = isRocket                     ? MatchType::Effect
                           : effect == EffectType::Bomb ? MatchType::RainbowBomb
                                                        : MatchType::RainbowPlane;
    for (size_t index = 0; const Ref<ElementNode>& piece : _waves[wave]) {
        MatchInfo& match = piece->Match();
        // A locked piece gets no effect, just a time: its own beam's arrival, or the common
        // `_delay` in a super sweep.
        if (piece->Data().IsLocked()) {
            match.MatchDelayTime = _isSuper ? _delay : ReachTime(wave, index);
        } else {
            // A rocket's direction is drawn anew for each piece, whichever way the partner points.
            // Bombs and planes pass their effect on unchanged.
            match.TintEffect = !isRocket ? effect : Random::Rules().Bool() ? EffectType::Row : EffectType::Col;
        }
        match.IsRainbowCreate = true;
        match.IsSuperRainbowCreate = _isSuper;
        Take(wave, index++, type);
    }
}

}  // namespace Game
