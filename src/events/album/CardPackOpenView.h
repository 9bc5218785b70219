#pragma once

#include "app/views/BaseView.h"
#include "events/album/CardPackData.h"

namespace Game {

class CardRewardConf;

// The name of the card table's row is taken, so the row of the opening view lives apart.
namespace CardViews {

/// One card of an opened pack: its picture, name, grade and frame, a mark when it is new, and for a duplicate the
/// flight of its stars to the shop button.
class CardRewardItem final : public Component {
public:
    std::function<Ref<GameObject>()> GetFlyEndTF;

    void InitCardRewardItem(int cardId);
    void InitIsNewCard(bool isNew);
    bool IsNewCard() const { return _isNew; }
    void InitNewTip() const;
    void PlayShowAnimation() const;
    void PlayShowAnimationLow() const;
    /// The seconds the card needs to leave.
    float PlayClaimAnimation();
    void FlyStarToShop(int starNum, float totalTime);
    void ShowFlyEndTF() const;
    void HideFlyEndTF();
    const CardRewardConf& GetCardRewardConf();

private:
    void OnDisable() override;
    void OnDestroy() override { _delayCloseSeq.Kill(); }
    void PlayClip(std::string_view clip) const;

    Game::CardType _cardType = Game::CardType::Asia;
    int _cardId = 0;
    int _groupId = 0;
    bool _isNew = false;
    std::string _atlasName;
    std::string _spriteName;
    const CardRewardConf* _cardRewardConf = nullptr;
    Tween _delayCloseSeq;
};

}  // namespace CardViews

/// Presents packs that have just been opened into the album, one pack at a time: the pack bursts, its cards come in
/// with a mark on each new one, and a tap lets them go while duplicates send their stars to the shop button. A skip
/// lays out the cards of every pack left at once. It changes nothing in the record.
class CardPackOpenView final : public BaseView {
public:
    static constexpr float kRevealCardsSeconds = 1.1f;
    static constexpr float kRevealEndSeconds = 1.6f;

    void InitCardPackRewardsData(std::vector<CardPackRewards> cardPackRewardsList);
    bool OnKeyBackClicked() override;
    void OnCloseClicked() override;
    void OnSkipBtnClicked();
    Ref<GameObject> GetCardFlyEndTF() const { return Find("ShopBtnRoot/StarShopBtn"); }
    int GetCardStar(int cardId) const;
    bool IsInShowAni() const { return _isInShowAni; }
    bool IsSkip() const { return _isSkip; }
    int PacksLeft() const { return static_cast<int>(_cardPackRewardsList.size()); }

protected:
    void StartInit() override;
    bool IsOutSideClose() const override { return _isOutSideClose; }
    bool IsNeedEscClick() const override { return true; }
    void OnEnable() override;
    void OnDisable() override;

private:
    std::function<Ref<GameObject>()> FlyEnd() const;
    void PresentFirst();
    void NextCardPack();
    void InitCardRewards();
    void ShowOpenCardPack();
    void ShowContinue();
    void ShowNextCardPack();
    void ShowAllCard();

    std::vector<CardPackRewards> _cardPackRewardsList;
    int _curCardPackId = 0;
    std::vector<CardItemData> _cardItemDataList;
    std::vector<Ref<CardViews::CardRewardItem>> _cardRewardItemList;
    bool _isInShowAni = false;
    int _showCardPackAniNum = 0;
    bool _isOutSideClose = false;
    Tween _showCardPackCor;
    bool _isSkip = false;
};

}  // namespace Game
