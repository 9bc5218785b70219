#pragma once

#include "match3/model/clearing/ExplodeData.h"
#include "match3/view/board/BoardFamily.h"

namespace Game {

class ElementTeslaMachineNode;

/// Tesla balls send sparks to the first machine that still needs some. Once it has them all its cap breaks, it can be
/// charged by hits, and the last of those makes it strike the whole board.
class TeslaMachines final : public BoardFamily {
public:
    void Init() override;
    bool IsBusy() const override { return _sparksInFlight > 0; }

private:
    void ClearTeslaBall(const Ref<ElementNode>& ball);
    Ref<ElementTeslaMachineNode> GetUnCompletedTeslaMachine() const;
    void SendSpark(const ElementNode& ball, const Ref<ElementTeslaMachineNode>& machine);
    void ClearTeslaMachineCap(const Ref<ElementTeslaMachineNode>& machine);
    void ClearTeslaMachine(const Ref<ElementTeslaMachineNode>& machine);
    void ExplodeTeslaMachine(const Ref<ElementTeslaMachineNode>& machine);
    void CheckTeslaMachineExplode(MatchingGroup& group, const ExplodeData& explosion);

    int _sparksInFlight = 0;
};

}  // namespace Game
