/*
 * Answers what matching, gravity, clearing and flying effects ask about an element, mostly by
 * combining flags from its kind's table entry with its lock, covers and current status. Two counts
 * work together: hits are registered as waiting before they play, and `MaxExplodeNum` says how
 * many the element can still take. A fall is gathered step by step in `Move`, which is created on
 * first use.
 */
#include "match3/model/elements/ElementData.h"

namespace Game {

ElementData::ElementData(const ElementCfg& cfg)
    : ElementBase(static_cast<const ElementBase&>(cfg)), Param1(cfg.Param1), _kind(&ElementKind::Of(Type)) {
    if (_kind->Width > 0) {
        Width = _kind->Width;
        Height = _kind->Height;
    } else if (!_kind->Has(ElementKind::Sized)) {
        Width = Height = 1;
    }
    // No hit would ever finish an element without a level, and none has more levels than its looks.
    Level = std::clamp<int>(Level, ElementLevel::Lv1, ElementKind::TopLevel(Type));
    // Must come before the kind's own level replaces `Level`: without a fixed number of hits, the
    // count comes from the clamped level of the record.
    MaxExplodeNum = _kind->Hits > 0 ? _kind->Hits : Level;
    if (_kind->Level > 0) {
        Level = _kind->Level;
    }
}

bool ElementData::IsStatusMatchable(bool isExchanged) const {
    if (_kind->Has(ElementKind::AlwaysHit)) {
        return true;
    }
    if (_kind->Has(ElementKind::HitCount)) {
        // Waiting hits already use up the count: with `MaxExplodeNum` 3 and two hits waiting, one
        // more is accepted, and then no other until something changes.
        return GetMatchCount() < MaxExplodeNum;
    }
    // An element in the middle of a swap never counts; one in any other motion counts only when
    // the check does not follow a swap.
    const bool isStillEnough = Motion == MoveStatus::None || (Motion != MoveStatus::Exchanging && !isExchanged);
    return isStillEnough && Status == MatchStatus::None;
}

bool ElementData::IsMoveable() const {
    // Ice leaves a piece free to fall, although `IsExchangeable` refuses a swap under any lock.
    const bool isRoped = IsLocked() && Lock != LockType::Ice;
    return !_kind->Has(ElementKind::Fixed) && !isRoped && !IsCoveredImmovable();
}

bool ElementData::IsMatch(const ElementData* other) const {
    return other && other->Type == ElementType::Normal && IsRealColor(Color) && IsMatch(other->Color);
}

bool ElementData::IsNearByClearable(const ElementData& neighbour) const {
    return _kind->Has(ElementKind::Near) && neighbour.CanClearNearBy() && !IsCovered() &&
           IsNearMatchable(neighbour.Match.Type);
}

bool ElementData::IsNearMatchable(MatchType type) {
    return type == MatchType::Normal || type == MatchType::SuperEffect || type == MatchType::SecondRainbow;
}

bool ElementData::CanSpreadCarpet() const {
    const bool isTightlyLocked = IsLocked() && LockStrength >= LockLevel::Lv2;
    return IsTraveller() || ((IsNormal() || IsEffect()) && !isTightlyLocked);
}

bool ElementData::CanSpreadTileCover(TileCoverType coverType) const {
    // Kinds with `StopsJam` refuse jam alone, and for them the `Permanent` flag is not consulted.
    return _kind->Has(ElementKind::StopsJam) ? coverType != TileCoverType::Jam : !IsPermanent();
}

bool ElementData::IsBeingCleared() const {
    using enum MatchStatus;
    return Status == Clearing || Status == Matching || Status == Evolving || Status == Cleared;
}

bool ElementData::IsCanLocked() const {
    // Each flight claims one hit, so an element with two hits left takes two flights, and one with
    // none left takes no flight.
    return !IsTraveller() && !IsBeingCleared() && Status != MatchStatus::Borning && GetLockUFOCount() < MaxExplodeNum;
}

void ElementData::UFOLockElement(int ufoID) {
    if (!TryLock(ufoID)) {
        Log::Error("UFOLockElement double key: {0}", ufoID);
    }
}

EliminatePriority ElementData::GetEliminatePriority() const {
    if (_kind->Has(ElementKind::PoorTarget)) {
        return EliminatePriority::Lv7;
    }
    return MaxExplodeNum == 1 ? _kind->LastHitPriority : EliminatePriority::Lv4;
}

int ElementData::AddWaitingInfo(MatchCounts hits) {
    if (hits.empty()) {
        return -1;
    }
    // Ids start at 1 and are not reused, so they never clash with the -1 for no hits. One id can
    // stand for several hits, which `GetMatchCount` adds up.
    _waitingActions[++_genId] = std::move(hits);
    return _genId;
}

int ElementData::GetMatchCount() const {
    size_t count = 0;
    for (const auto& [id, hits] : _waitingActions) {
        count += hits.size();
    }
    return static_cast<int>(count);
}

void ElementData::AddMovePath(TilePos cell, Vec2 pageContentSize) {
    MoveInfo& move = Move ? *Move : Move.emplace();
    if (!move.FromMovePath) {
        // Set on the first step only, so the start of the fall survives later steps.
        move.FromMovePath = {Pos, TilePos::GetTilePosition(Pos, Width, Height, pageContentSize)};
    }
    // `Pos` is still the cell being left. The caller has to move it on between steps, or the same
    // cell is recorded again.
    move.LeftCells.push_back(Pos);
    move.AddMoveTilePos({cell, TilePos::GetTilePosition(cell, Width, Height, pageContentSize)});
}

void ElementData::SetMoveSpeed(float speed, float gravity) {
    MoveInfo& move = Move ? *Move : Move.emplace();
    move.MoveSpeed = speed;
    move.MoveGravity = gravity;
}

std::string ElementData::ToString() const {
    return fmt::format("{} at {} (status {}, motion {})", IsEffect() ? EnumName(Effect) : EnumName(Type),
                       Pos.ToString(), EnumName(Status), EnumName(Motion));
}

ElementEffect::ElementEffect(EffectType effect, const ElementData& piece)
    : ElementData(ElementCfg(ElementType::Effect, ElementLevel::Lv1)) {
    Effect = effect;
    Pos = piece.Pos;
    Lock = piece.Lock;
    LockStrength = piece.LockStrength;
    Status = piece.Status;
    Motion = piece.Motion;
    Move = piece.Move;
    Match = piece.Match;
    // The hits counted against the old piece must not carry over to the new one.
    Match.ClearMatchCount();
}

}  // namespace Game
