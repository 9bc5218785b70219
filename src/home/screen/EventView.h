#pragma once

#include "framework/Prelude.h"

namespace Game {

/// The town's page for a player who has not reached it yet: it names the level that opens it, and offers the next one.
/// Once the merge game is open it has the town's bars and its merge button instead.
class EventView final : public Component {
public:
    static Ref<EventView> Instance() { return Global<Ref<EventView>>(); }

    void JudgeShowMergeScene();
    /// Points the reward layer at this page's bars.
    void InitRewardPlayInfo();
    static bool IsButtonForbid();

private:
    void Awake() override { Global<Ref<EventView>>() = this; }
    void Start() override;

    void BindButton(std::string_view path, void (EventView::*action)());
    void OnClickPlayGame();
    void OnClickGoldBar();
    void OnClickMergeEnergyBar();
    void OnClickMergeGameBtn();
};

}  // namespace Game
