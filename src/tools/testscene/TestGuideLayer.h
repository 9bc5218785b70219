#pragma once

#include <optional>

#include "framework/widgets/ZDNode.h"
#include "match3/model/levelfile/GuideCfg.h"

namespace Game::Tests {

/// The button of one level's tutorial.
class TestGuideButton final : public ZDNode {
public:
    std::optional<GuideCfg> Guide;

    void Reload(const GuideCfg& guideCfg);
};

/// Shows the texts of every step of the tutorials of the levels that have one.
class TestGuideLayer final : public ZDNode {
public:
    /// The levels whose tutorials are offered, in order.
    static constexpr std::array kGuideLevelIDs{1,   2,   3,   4,   5,   6,   8,   9,   12,  15,  18,  20,  25,
                                               27,  32,  41,  51,  61,  71,  81,  91,  101, 121, 141, 161, 181,
                                               201, 221, 251, 281, 311, 341, 371, 401, 461, 521, 581, 611, 671};

    void InitTestButtons();
    void TestGuideAction(TestGuideButton& button);
    void CloseAction();

private:
    void Awake() override { InitTestButtons(); }

    Ref<GameObject> _testGuideContent;
    Ref<GameObject> _guideLayer;
    Ref<GameObject> _closeButton;
};

}  // namespace Game::Tests
