#pragma once

#include <any>

#include "app/views/BaseView.h"
#include "events/album/CardSeasonViews.h"

namespace Game {

class CardRewardConf;
class GuideMainView;

/// A group's tile in the album: its picture, name, progress, and a mark while it holds new cards.
class CardGroupItem final : public Component {
public:
    void InitCardGroupItem(int groupId);
    /// Progress, mark and name again, on a kept album.
    void ReInvoke();
    int GroupId() const { return _groupId; }
    const CardRewardConf& GetCardRewardConf();

private:
    void OnEnable() override;
    void OnDisable() override;
    void InitIcon();
    void InitName();
    void InitProgress();
    void InitNewTip();
    void HideNewTip(const std::any& arg);
    void OnGroupItemClick();

    int _groupId = 0;
    const CardRewardConf* _cardRewardConf = nullptr;
};

/// The album of the season: the time left, the album's reward, the progress over all cards, one tile per group, the
/// star shop and the rules. Its first showing runs a guide to the rules and to a group with new cards.
class CardMainView final : public BaseView {
public:
    static constexpr float kProgressWidth = 810;

    void UpdataTimeTxt() { _clock.Update(); }
    void ReInvokeCardGroup();
    Ref<CardGroupItem> GetCardGroupItem(int groupId) const;

protected:
    void StartInit() override;
    bool IsNeedRecycle() const override { return true; }
    bool IsCameraMoveOut() const override { return true; }
    void OnEnable() override;
    void OnDisable() override;
    void OnShowCompleted() override;
    void OnDismissCompleted() override;
    bool OnKeyBackClicked() override;

private:
    void InitReward();
    void InitProgress();
    void InitCardGroup();
    void ShowShopRedPoint();
    void OnCardPackMainViewSplash() { ReInvokeCardGroup(); }
    void OnHelpBtnClick();
    void OnStarShopBtnClick();
    void OnRewardClick();
    GuideMainView& GuideOverlay();
    void ShowGuide1();
    void ShowGuide2();
    void GuideFinish();

    Ref<GameObject> _rewardRoot;
    Ref<GameObject> _cardGroupRoot;
    std::vector<Ref<CardGroupItem>> _cardGroupItemList;
    Ref<GuideMainView> _guideView;
    SeasonClock _clock;
    bool _isStarted = false;
};

}  // namespace Game
