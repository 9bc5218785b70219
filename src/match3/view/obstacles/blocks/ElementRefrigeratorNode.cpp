/*
 * Runs a refrigerator's hits, first the door and then the cans, handing what comes loose to
 * callbacks. The element's MaxExplodeNum falls at once, while ExplodingNum falls only when a hit's
 * delay is over; the gap between them is what is still playing.
 */
#include "match3/view/obstacles/blocks/ElementRefrigeratorNode.h"

#include "engine/animation/Animation.h"
#include "match3/model/elements/MachineElements.h"
#include "match3/view/board/BoardFeedback.h"

namespace Game {

void ElementRefrigeratorNode::InitElementNode() {
    constexpr int kCans = 10;
    // Counted down so that Soda_1 ends up at the back, from where cans are taken.
    for (int can = kCans; can >= 1; --can) {
        _sodaSprites.push_back(Container().Child(fmt::format("Animation/Bg/Sodas/Soda_{0}", can)));
    }
}

bool ElementRefrigeratorNode::IsClearDoor() const {
    return Data().As<ElementRefrigerator>()->IsClearDoor;
}

void ElementRefrigeratorNode::DoExplode(float delayTime, int explodeCount) {
    if (IsExplodeFinish()) {
        Log::Warning("DoExplode Is Finish: {0}", EnumName(Data().Type));
        return;
    }
    // The door absorbs a whole hit, whatever its count. The early return above keeps the clamp's
    // upper bound from being 0.
    const int count = IsClearDoor() ? std::clamp(explodeCount, 1, Data().MaxExplodeNum) : 1;
    // Say 11 hits are left. The door hit makes this 11 against 10; a hit of 3 before it ends makes
    // it 11 against 7. The delays then bring it to 10 and to 7, and only the second one finishes.
    ExplodingNum = std::max(ExplodingNum, Data().MaxExplodeNum);
    Data().SubExplodeNum(count);
    if (IsExplodeFinish()) {
        Data().Level = ElementLevel::None;
        SetStatus(MatchStatus::Clearing);
    }
    // Played before the door is marked as gone, because the sound is chosen by that flag.
    BoardFeedback::Play(GetSoundEffect());
    Container().Child<Animation>("Animation")->Play("Hit");
    IsClearDoor() ? OnExplodeCans(CollectSoda(count)) : PlayExplodeDoor();
    After(delayTime, [this, count] { PlayExplodeFinish(count); });
}

void ElementRefrigeratorNode::PlayExplodeDoor() {
    Data().As<ElementRefrigerator>()->IsClearDoor = true;
    Container().Child("Animation/Bg/Door")->SetActive(false);
    OnExplodeDoor();
}

std::vector<Ref<GameObject>> ElementRefrigeratorNode::CollectSoda(int count) {
    std::vector<Ref<GameObject>> cans;
    // Stops when the cans run out, so fewer than the count may be returned.
    for (; count > 0 && !IsClearAllSoda(); --count) {
        cans.push_back(_sodaSprites.back());
        _sodaSprites.pop_back();
    }
    return cans;
}

void ElementRefrigeratorNode::PlayExplodeFinish(int explodeNum) {
    ExplodingNum -= explodeNum;
    if (!IsPlayExploding()) {
        DoExplodeFinish();
    }
}

}  // namespace Game
