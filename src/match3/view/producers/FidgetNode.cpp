/*
 * Loops by itself: a pause, a random clip, then a pause drawn from that clip's own range, until
 * StopIdle kills the tween. Devices of the lowest class never enter the loop.
 */
#include "match3/view/producers/FidgetNode.h"

#include "assets/Device.h"
#include "engine/animation/Animation.h"

namespace Game {

void FidgetNode::PlayIdle() {
    // A second call would otherwise leave the first loop running beside the new one.
    StopIdle();
    if (!Device::IsSuperLow()) {
        WaitForIdle(Fidgets().front());
    }
}

void FidgetNode::WaitForIdle(const Fidget& last) {
    const float pause = Random::Decor().Range(last.ShortestPause, last.LongestPause);
    _idle = Tween::Sequence(this).AppendInterval(pause).OnComplete(Bind(this, [this] {
        const Fidget& next = Fidgets()[Random::Decor().Index(Fidgets().size())];
        const Ref<Animation> animation = Node().Get<Animation>();
        if (!animation->IsPlaying() && !(_elementData && _elementData->IsCovered())) {
            animation->Play(next.Clip);
        }
        // The loop goes on even when a playing clip or a cover has kept this one from being shown.
        WaitForIdle(next);
    }));
}

}  // namespace Game
