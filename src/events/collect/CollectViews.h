#pragma once

#include "app/views/BaseView.h"
#include "app/views/HelpView.h"
#include "app/widgets/SeasonClock.h"
#include "engine/ui/Text.h"
#include "events/collect/CollectTypes.h"

namespace Game {

class CollectActivityData;
class GuideMainView;

/// What both activity popups share: the activity, its title and ground by type, the time left, the help button,
/// and the showing of the activities that a claim has started.
class CollectMainView : public BaseView {
public:
    /// Called, when set, once the player has dealt with the rewards: at the end of a claim and of the activities it
    /// started, or when a popup closes with nothing to claim.
    Action<> OnMainTaskRewardCallBack;

    virtual void Init(CollectActivityData* collectActivityData);

protected:
    void StartInit() override;
    void OnShowCompleted() override;
    bool OnKeyBackClicked() override;

    void InvokeOnMainTaskRewardCallBack() const;
    void CheckShowNextCollectView();
    void ShowNextCollectView(std::vector<CollectActivityData*> list, size_t index);
    void OnHelpBtnClick();
    /// Flies granted rewards from the middle of the screen, then shows what their card packs came to, then `then`.
    static void PlayRewardsThen(const std::vector<int>& rewards, const Action<>& then);
    /// The same from a gift box that the player opens.
    static void GiftThen(const std::vector<int>& rewards, const Action<>& then);
    static std::vector<int> CardReward(const CollectActivityData& activity);

    CollectActivityData* _collectActivityData = nullptr;

private:
    void InitTitle();
    void InitViewBg();
    void InitHelpBtn();
    void CheckGuide();
    void ShowClickHelpGuide();
    void RemoveGuideView();

    SeasonClock _clock;
    /// The help guide's overlay while it points at the help button.
    Ref<GuideMainView> _guideView;
};

/// A three-step activity: each step fills, is claimed on its own, and closing at the last step claims what is left
/// and finishes the activity.
class CollectMainView_More final : public CollectMainView {
public:
    void Init(CollectActivityData* collectActivityData) override;
    void OnGetRewardBtnClick(int index);
    void CliamAllRemainRewards();

protected:
    void StartInit() override;
    void OnCloseClicked() override;

private:
    void InitCollectItem();
    void ShowClaimedUI(int index);
};

/// A single-target activity: its claim closes the popup and finishes the activity.
class CollectMainView_Single final : public CollectMainView {
public:
    void Init(CollectActivityData* collectActivityData) override;
    void OnClaimBtnClick();

protected:
    void StartInit() override;
    void OnCloseClicked() override;

private:
    void InitViewUI();
    std::vector<int> GetFinishRewards() const;
};

/// How the bomb, top and rainbow activities count.
class HelpCollectView final : public HelpView {
public:
    void Init(CollectType collectType);

protected:
    std::string HelpAniName() const override { return "Ani_CollectHelpView"; }

private:
    CollectType _collectType = CollectType::None;
};

}  // namespace Game
