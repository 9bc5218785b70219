/*
 * Shows one cell of a current and, on an end, plays the steps that eat its neighbours. DoExplode
 * counts hits in _explodeNum and finished steps are counted in _playNum, so their difference is
 * the number of steps still owed. PlayMoveNext claims a cell from the ElectricCurrent and animates
 * the crawl, and its last callback reports back and starts the next step if one is owed.
 */
#include "match3/view/machines/ElectricCurrentNode.h"

#include "match3/model/matching/MatrixPoint.h"
#include "match3/view/board/BoardFeedback.h"
#include "match3/view/machines/ElectricCurrent.h"

namespace Game {

void ElectricCurrentNode::InitElementNode() {
    ElementMachineNode::InitElementNode();
    ShowPart("Plug", IsHead() || IsTail());
}

void ElectricCurrentNode::OnRecycle() {
    ElementMachineNode::OnRecycle();
    _electricCurrent = nullptr;
    // Equal counters mean that no step is running, which DoExplode relies on to start the first
    // one.
    _explodeNum = _playNum = 0;
    _isCrawling = false;
}

bool ElectricCurrentNode::IsHead() const {
    return Data().As<ElementElectricCurrent>()->IsHead;
}

bool ElectricCurrentNode::IsTail() const {
    return Data().As<ElementElectricCurrent>()->IsTail;
}

Ref<ElectricCurrent> ElectricCurrentNode::GetElectricCurrent() const {
    return _electricCurrent.As<ElectricCurrent>();
}

void ElectricCurrentNode::SetElectricCurrent(const Ref<ElectricCurrent>& current) {
    _electricCurrent = current;
}

bool ElectricCurrentNode::IsCanExplode() const {
    const Ref<ElectricCurrent> current = GetElectricCurrent();
    // A cell in the middle is compared with the back of the line and fails, so only a true end of
    // a line of three or more passes.
    return current && current->Length() > ElectricCurrent::kEnds &&
           (IsHead() ? current->ElementNodes().front() : current->ElementNodes().back()).Get() == this;
}

void ElectricCurrentNode::Reload(const std::vector<TilePos>& neighbours) {
    for (const TileDirection side : MatrixPoint::RoundingDirections) {
        const Ref<GameObject> duct = Part(EnumName(side));
        const bool isJoined = std::ranges::count(neighbours, Cell().Step(side)) > 0;
        // Only a duct that has to change is touched, and one that changes starts at full scale.
        if (isJoined != duct->IsActiveSelf()) {
            duct->SetLocalScale(1.f);
            duct->SetActive(isJoined);
        }
    }
}

void ElectricCurrentNode::DoExplode(float) {
    // A hit starts a step only when none is running. The first finds 0 and 0 and starts; a second
    // during that step finds 1 and 0 and is only counted. Hits on a cell that cannot explode are
    // not counted.
    if (IsCanExplode() && _explodeNum++ == _playNum) {
        PlayMoveNext();
    }
}

void ElectricCurrentNode::PlayMoveNext() {
    constexpr float kStepSeconds = 0.5f;
    constexpr float kHalfway = kStepSeconds / 2;
    constexpr float kHandOverTime = 16 / 60.f;
    const Ref<ElectricCurrent> current = GetElectricCurrent();
    // Claimed before any animation, so the other end cannot take the same cell. The claim is never
    // null here, because both callers have checked IsCanExplode.
    const Ref<ElectricCurrentNode> next = IsHead() ? current->RemoveFromHead() : current->RemoveFromTail();
    if (current->Length() == ElectricCurrent::kEnds) {
        OnEnterClearing();
    }
    _isCrawling = true;
    BoardFeedback::Play(SoundEffect::ElectricCurrentMatch);
    RunBreakAction();
    Tween::LocalMove(this, next->Position2D(), kStepSeconds).Ease(Ease::Linear);
    // The plug covers the duct that it reels in, so its own half can go as soon as it has reached the other.
    After(kHalfway, [duct = DuctToward(next->Cell())] { duct->SetActive(false); });
    Tween::ScaleY(next->DuctToward(Cell()), 0, kHalfway).Delay(kHalfway).Ease(Ease::Linear);
    // Comes at about 0.27 seconds, just after the halfway point at 0.25.
    After(kHandOverTime, [this, next] { OnMoveToNextNode(next); });
    After(kStepSeconds, [this, current, next] {
        // Cleared before DidEat, whose Reload skips crawling cells and would leave this end's
        // ducts out of date.
        _isCrawling = false;
        // Must come before CheckExplodeFinish, or the step just finished would still count as owed
        // and be played again.
        ++_playNum;
        current->DidEat(next);
        CheckExplodeFinish();
    });
}

// Once only the ends are left, the discharge takes over.
void ElectricCurrentNode::CheckExplodeFinish() {
    if (IsCanExplode()) {
        IsPlayExploding() ? PlayMoveNext() : DoExplodeFinish();
    }
}

}  // namespace Game
