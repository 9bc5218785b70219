#pragma once

#include "app/views/BaseView.h"
#include "economy/presentation/props/PropView.h"
#include "economy/wallet/Prop.h"
#include "events/album/CardHelper.h"

namespace Game {

class CardRewardConf;

/// Celebrates one finished group: its picture and name come in, its rewards appear, and closing flies them to their
/// counters. The rewards are paid before it opens.
class CardGroupFinishView final : public BaseView {
public:
    static constexpr float kShowSeconds = 2.3333335f;
    static constexpr float kIconDelay = 0.1f;

    /// Called once the rewards have landed, or at once after closing when the group pays nothing.
    Event<> OnGiftEndCallBack;

    void Init(int groupId, Game::CardType cardType);
    UIPropViews ShowGiftList(const Ref<GameObject>& root, const std::vector<Prop>& list) const;
    void ShowContinue();
    void OnCloseClicked() override;
    const CardRewardConf& GetCardRewardConf();

protected:
    bool IsOutSideClose() const override { return true; }
    void OnEnable() override;
    void OnDisable() override;

private:
    void InitView();
    void InitIcon();
    void InitName();
    void InitRewards();
    void ShowAnimation();

    Game::CardType _cardType = Game::CardType::Asia;
    int _groupId = 0;
    const CardRewardConf* _cardRewardConf = nullptr;
    std::vector<Prop> _rewards;
    UIPropViews _propViewList;
    bool _isAtlasHeld = false;
};

}  // namespace Game
