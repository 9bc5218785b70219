#pragma once

#include "app/views/BaseView.h"
#include "engine/tween/Tween.h"
#include "engine/ui/controls/ScrollRect.h"

namespace Game {

class GalleryChessList;

/// The codex's tabs, from the left.
enum class GalleryType { Chess = 0, Product = 1, BuildObj = 2, Reward = 3 };

/// The codex: every chain of merge items on four tabs, with a reward for each item that the player has made.
class MergeGalleryView final : public BaseView {
public:
    // A counter was tapped. The view closes itself.
    Event<> OnOpenShopAction;
    Event<> OnOpenBuyEnergyAction;

    void ReinvokeInOnEnable() override;
    bool OnKeyBackClicked() override;

private:
    struct Tab {
        Ref<GameObject> Selected;
        Ref<GameObject> Button;
        Ref<GameObject> RedPoint;
        Ref<ScrollRect> Scroll;
        std::vector<Ref<GalleryChessList>> Lists;
    };

    void StartInit() override;
    void OnShowCompleted() override;
    void OnRecycle() override;
    void OnEnable() override;
    void OnDisable() override;
    bool IsNeedRecycle() const override { return true; }
    bool IsOutSideClose() const override { return true; }

    void InitTab(int index);
    void CreateLists();
    void LendCounters() const;
    void ShowTab(int index);
    void UpdateVisibleLists() const;
    void MoveToReward();
    void SplashRedPoints() const;

    std::vector<Tab> _tabs;
    int _showScrollIndex = 0;
    Tween _scrolling;
};

}  // namespace Game
