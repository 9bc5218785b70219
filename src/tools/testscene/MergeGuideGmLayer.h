#pragma once

#include "framework/widgets/ZDNode.h"

namespace Game::Tests {

/// Places a merge guide layer under itself, with no guide given to it, so that the layer stays idle there.
class MergeGuideGmLayer final : public ZDNode {
public:
    void OnAddGuideClicked() { TestShowGuide(); }
    void TestShowGuide();

private:
    void Start() override;
};

}  // namespace Game::Tests
