#pragma once

#include "match3/model/board/UFOLocks.h"
#include "match3/model/elements/ElementKind.h"
#include "match3/model/levelfile/ElementCfg.h"
#include "match3/model/matching/MatchInfo.h"
#include "match3/model/matching/MoveInfo.h"

namespace Game {

/// An element on the board being played. Matching, gravity and clearing know it only through these questions, which
/// the table of kinds answers unless the kind has a class of its own.
class ElementData : public ElementBase, public CoverFlags, public UFOLocks {
public:
    MatchStatus Status = MatchStatus::None;
    MoveStatus Motion = MoveStatus::None;
    MatchInfo Match;
    /// Present from the start of a fall until the element comes to rest.
    std::optional<MoveInfo> Move;
    /// The hits that the element can still take. Its view lowers this as it plays each of them.
    int MaxExplodeNum = 0;
    /// `Param1` of the record that the element was made from.
    int Param1 = 0;
    /// The key of the head of its group of linked chocolate, or -1.
    int LinkedHead = -1;
    /// The level file chose the colour, so the start-of-level check leaves it alone.
    bool InitialCfgColor = false;
    /// A special piece that a rainbow, or a super rainbow, made out of a plain one.
    bool IsRainbowCreate = false;
    bool IsSuperRainbowCreate = false;

    explicit ElementData(const ElementCfg& cfg);
    virtual ~ElementData() = default;

    /// This element as its own class, or null.
    template <class Kind>
    Kind* As() {
        return dynamic_cast<Kind*>(this);
    }

    /// Every cell that the element covers.
    virtual std::vector<TilePos> Points() const { return Area().ByColumn(); }
    /// Whether the pivots share a side.
    bool IsNearByWith(TilePos cell) const { return Pos.IsNearBy(cell); }
    bool IsNearByWith(const ElementData* other) const { return other && IsNearByWith(other->Pos); }

    virtual bool IsNormal() const { return false; }
    bool IsEffect() const { return Type == ElementType::Effect; }
    bool IsEffect(EffectType effect) const { return IsEffect() && Effect == effect; }
    bool IsEffectRainbow() const { return IsEffect(EffectType::Rainbow); }
    bool IsEffectBomb() const { return IsEffect(EffectType::Bomb); }
    bool IsEffectRow() const { return IsEffect(EffectType::Row); }
    bool IsEffectCol() const { return IsEffect(EffectType::Col); }
    bool IsEffectRowCol() const { return IsEffectRow() || IsEffectCol(); }
    bool IsEffectSingle() const { return IsEffect(EffectType::Single); }
    bool IsEffectExcludeRainbow() const { return IsEffect() && !IsEffectRainbow(); }
    bool IsEffectCanExplode() const { return IsEffect() && !IsLocked(); }
    bool IsTintEffect() const { return Match.TintEffect != EffectType::None; }
    /// A bear or an octopus, which leaves through an exit tile.
    bool IsTraveller() const { return _kind->Has(ElementKind::Traveller); }
    /// Neither locked nor covered.
    bool IsFree() const { return !IsLocked() && !IsCovered(); }

    bool IsStatusMovable() const {
        return Motion == MoveStatus::None && (Status == MatchStatus::None || Status == MatchStatus::Waiting);
    }
    bool IsStatusExchangeable() const { return Motion == MoveStatus::None && Status == MatchStatus::None; }
    bool IsStatusCleared() const { return Status == MatchStatus::Cleared; }
    /// Whether a new match may take or hit it now. After a swap, falling pieces do not count.
    virtual bool IsStatusMatchable(bool isExchanged) const;

    /// Whether gravity may move it.
    virtual bool IsMoveable() const;
    /// Whether the player may swap it.
    virtual bool IsExchangeable() const { return !_kind->Has(ElementKind::Fixed) && IsFree(); }
    /// Whether it forms colour matches.
    bool IsMatchable() const { return IsNormal() && !IsCovered() && !IsRandomColor(); }
    bool IsMatch(const ElementData* other) const;
    bool IsMatch(ElementColor color) const { return IsMatchable() && Type == ElementType::Normal && Color == color; }
    bool IsMatchableByTaps() const { return IsEffect() && IsFree(); }
    /// No kind of element intercepts an effect.
    bool IsInterceptEffect() const { return false; }

    /// Whether an explosion over its cell hits it.
    virtual bool IsClearable() const { return !IsCovered() && (!IsTraveller() || IsLocked()); }
    /// Whether clearing it hits its neighbours.
    bool CanClearNearBy() const { return (IsNormal() || IsEffectRainbow()) && IsFree(); }
    /// Whether clearing that neighbour hits this element.
    virtual bool IsNearByClearable(const ElementData& neighbour) const;
    static bool IsNearMatchable(MatchType type);
    /// The colour with which clearing this piece hits its neighbours.
    ElementColor ClearedColor() const { return IsEffectRainbow() ? Match.ExplodeColor : Color; }
    bool IsPermanent() const { return _kind->Has(ElementKind::Permanent); }
    bool CanSpreadCarpet() const;
    bool CanSpreadTileCover(TileCoverType coverType) const;
    /// How many hits one explosion over the element deals.
    virtual int GetOnceExplodeNum() const { return 1; }

    /// Whether one more flying effect may choose it.
    virtual bool IsCanLocked() const;
    /// A flight claims the element as its target; a second claim by the same flight is an error, and changes nothing.
    void UFOLockElement(int ufoID);
    bool IsUFOLockFull() const { return GetLockUFOCount() > 0 && GetLockUFOCount() >= MaxExplodeNum; }
    virtual EliminatePriority GetEliminatePriority() const;

    /// Registers hits that are yet to play, and answers with their id; -1 when there are none.
    int AddWaitingInfo(MatchCounts hits);
    void RemoveWaitingInfo(int waitingID) { _waitingActions.erase(waitingID); }
    /// The number of hits registered but not yet played.
    virtual int GetMatchCount() const;
    void SubExplodeNum(int count) { MaxExplodeNum = std::max(0, MaxExplodeNum - count); }
    void ClearMatchInfo() { Match = {}; }

    /// Adds a cell to the end of the element's fall.
    void AddMovePath(TilePos cell, Vec2 pageContentSize);
    void SetMoveSpeed(float speed, float gravity);
    void ClearMoveInfo() { Move.reset(); }
    /// Whether the fall under way has already taken the element out of the cell.
    bool HasLeftInThisFall(TilePos cell) const { return Move && Move->HasLeft(cell); }

    /// For the log.
    std::string ToString() const;

protected:
    bool IsBeingCleared() const;

    std::map<int, MatchCounts> _waitingActions;

private:
    const ElementKind* _kind;
    int _genId = 0;
};

/// A plain coloured piece.
class ElementNormal final : public ElementData {
public:
    using ElementData::ElementData;

    bool IsNormal() const override { return true; }
};

/// A special piece: plane, rocket, bomb or rainbow.
class ElementEffect final : public ElementData {
public:
    using ElementData::ElementData;
    /// What a piece turns into. It keeps the piece's cell, lock, statuses, match record and fall.
    ElementEffect(EffectType effect, const ElementData& piece);

    bool IsCanLocked() const override { return Status == MatchStatus::None && ElementData::IsCanLocked(); }
};

}  // namespace Game
