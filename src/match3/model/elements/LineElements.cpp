/*
 * Tells how far a shrinking line of cells can still be hit: a bar keeps its own cells, while the
 * pieces of a current share one record that gives each end the length and the locks of the whole.
 */
#include "match3/model/elements/LineElements.h"

namespace Game {

ElementCandyBar::ElementCandyBar(const ElementCfg& cfg) : ElementData(cfg), _tilePoints{Pos} {
    const int length = Direction == TileDirection::Left || Direction == TileDirection::Right ? Width : Height;
    while (Length() < length) {
        _tilePoints.push_back(_tilePoints.back().Step(Direction));
    }
    // The start cell takes no hit, so a bar of 4 cells has 3.
    MaxExplodeNum = length - 1;
}

void ElementCandyBar::Explode() {
    if (!_tilePoints.empty()) {
        _tilePoints.pop_back();
    }
}

void ElectricCurrentData::AddElectricCurrent(const std::shared_ptr<ElementElectricCurrent>& piece) {
    // emplace keeps the first piece under a key, so an old one must be removed before its key can
    // be used again.
    _pieces.emplace(piece->Key(), piece);
}

int ElectricCurrentData::GetLockUFOCount() const {
    int count = 0;
    for (const auto& [key, weak] : _pieces) {
        if (const auto piece = weak.lock()) {
            count += piece->GetLockUFOCount();
        }
    }
    return count;
}

bool ElementElectricCurrent::IsStatusMatchable(bool) const {
    return IsEnd() && Status != MatchStatus::Clearing && Status != MatchStatus::Cleared;
}

bool ElementElectricCurrent::IsCanLocked() const {
    constexpr int kEnds = 2;
    // Locks are summed over the whole current, and two pieces are kept out of reach. With 5 pieces
    // a third lock still passes (2 + 2 < 5), but a fourth does not.
    return IsStatusMatchable(false) && Current && Current->GetLockUFOCount() + kEnds < Current->Length();
}

EliminatePriority ElementElectricCurrent::GetEliminatePriority() const {
    constexpr int kOneHitLeft = 3;
    return Current && Current->Length() == kOneHitLeft ? EliminatePriority::Lv2 : EliminatePriority::Lv4;
}

}  // namespace Game
