#pragma once

#include "engine/ui/Text.h"
#include "framework/widgets/ZDNode.h"
#include "tools/simulator/MergeSimulator.h"

namespace Game::Tests {

/// The panel of the merge economy simulator: the inputs of its two run modes, their start buttons, and the last
/// report, which also goes to the log.
class MergeGameTestHelper final : public ZDNode {
public:
    void StartTest();
    void StartTest2();

private:
    void Awake() override;
    void Show(const std::optional<std::string>& report);

    MergeSimulator _simulator;
    int _seed = 1;
    Ref<Text> _report;
};

}  // namespace Game::Tests
