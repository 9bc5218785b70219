#pragma once

#include <any>
#include <array>
#include <vector>

#include "economy/offers/infinite/InfiniteGiftData.h"
#include "economy/shop/OfferCountdown.h"
#include "economy/shop/SellingView.h"
#include "engine/tween/Ease.h"

namespace Game {

class InfiniteGiftView;

/// How a look of the chain lays out its window of gift levels and moves it on. The cards are the children "1" to
/// `Window` + 1 of "Container/Cards", placed in the template in window order; the last one waits, hidden, to come in
/// behind the others.
struct InfiniteGiftLook {
    InfiniteGiftType Type = InfiniteGiftType::FilmWeek;
    TAPayScene PayScene = TAPayScene::InfiniteGift_FilmWeek;
    int Window = 6;
    /// The first card shrinks away in `DisappearAnimationDuration`; after `MoveStartDelay` the others take the place
    /// before theirs in `MoveAnimationDuration`, one `MoveInterval` after another, and the waiting one comes in last.
    float MoveAnimationDuration = 0.6f;
    float DisappearAnimationDuration = 0.3f;
    float MoveStartDelay = 0.1f;
    float MoveInterval = 0.1f;
    Ease MoveEase = Ease::OutCubic;
    Ease DisappearEase = Ease::InBack;
    /// The scale of a card's reward icons and the spacing of their row, by the number of rewards (1, 2, 3, 4 or more).
    /// A film card's row, counts included, is as wide as the picture between its holes, and each count stays clear of
    /// the next icon.
    std::array<float, 4> RewardScale{1, 0.66f, 0.45f, 0.45f};
    std::array<float, 4> RewardSpacing{0, -36, -68, -68};

    static const InfiniteGiftLook& Of(InfiniteGiftType type);
};

/// One gift level in the chain's window: its rewards, a lock until it is the level to take, and a free or priced
/// button; a blue card turns golden once it is the level to take.
class InfiniteGiftCard : public Component {
public:
    /// With the card's place, half a second after its claim or purchase began to show.
    Event<int> OnClickedEvent;

    void Init(InfiniteGiftView& view);
    void SetData(int level, int index);
    int Index() const { return _index; }
    int Level() const { return _level; }
    bool IsPay() const { return _isPay; }
    bool IsNeedIAP() const { return _isPay; }
    void SplashIndex(int index) { _index = index; }

    void UpdatePrice() const;
    void SetRewardable(bool isRewardable) const;
    void InitUnlocked();
    void SetUnlocked();
    void LastSixItemUnlocked();
    void PlayBlueToGoldenTransition(float delayTime);
    void OnClicked();
    void OnBuyClicked() const;
    /// A bought level shows as claimed, as a free one does after its tap.
    void ShowBuySuccess();
    void HideButton();
    IAPProductID GetProductId() const;
    /// As a card that comes in at the back: blue and locked.
    void Reset();

private:
    void InitRewards();
    void InitButton();
    void InitRewardBg() const;
    void Present();

    bool _isInited = false;
    int _index = 0;
    bool _isUnlocked = false;
    int _level = 0;
    bool _isPay = false;
    std::vector<int> _rewards;
    InfiniteGiftView* _view = nullptr;
};

class FilmWeekItem final : public InfiniteGiftCard {};
class DonutItem final : public InfiniteGiftCard {};

/// The chain's popup: a window of its next gift levels, the first the one to take, which moves on after each claim or
/// purchase until it shows the last levels, and the time left in the run. A purchase is shown here: the store's
/// thanks, then the card turns claimed; the opener hears only of the popup's dismissal.
class InfiniteGiftView : public SellingView {
public:
    /// A claim or purchase of a card shows.
    bool IsButtonClicking = false;

    virtual const InfiniteGiftLook& Look() const = 0;
    void OnItemClicked(int index);
    void ShowUnlockItem();
    void OnItem1Disappeared();
    void OnNode1Disappeared() { OnItem1Disappeared(); }
    void ShowBuySuccess(IAPProductID productID);
    /// Hears of a purchase of the chain that another part of the game has presented: its card turns claimed.
    void BuySuccessCallBack(const std::any& productID);
    std::vector<InfiniteGiftCard*> GetActiveItems() const { return _activeItems; }
    InfiniteGiftCard* GetRecycleItem() const { return _recycleItem; }
    bool IsAnimating() const { return _isAnimating; }
    bool ButtonsEnabled() const { return IsButtonEnable(); }
    /// Ends every slide at once and puts the cards back in their places.
    void Reset();
    void ReinvokeInOnEnable() override;
    /// The time left in the run; from its last second on the popup says that the run is over.
    void UpdataTimeTxt();
    /// A free claim of the donut holds the touch until its card has gone.
    void HoldTouch();

protected:
    void StartInit() override;
    void OnShowCompleted() override;
    void RequestPricesCompleted() override;
    bool Takes(const IAPTransaction& transaction) const override;
    void Present(const IAPTransactionPtr& transaction) override;
    void OnDestroy() override;

private:
    void SetUpCards();
    void PlayDisappearAndMoveAnimation();
    void UpdateDataStructure();
    void ReleaseTouch();

    std::vector<Ref<InfiniteGiftCard>> _allItems;
    std::vector<Vec3> _originalPositions;
    std::vector<InfiniteGiftCard*> _activeItems;
    InfiniteGiftCard* _recycleItem = nullptr;
    bool _isAnimating = false;
    bool _holdsTouch = false;
};

/// The film week: six cards in a row that slides along. Its close button waits for a claim or a slide to end.
class FilmWeekView final : public InfiniteGiftView {
public:
    const InfiniteGiftLook& Look() const override { return InfiniteGiftLook::Of(InfiniteGiftType::FilmWeek); }
    void OnCloseClicked() override;
};

/// The donut: a ladder of three cards that climbs. Its close buttons, "Container/Close" and the one in its title, work
/// at any time.
class DonutView final : public InfiniteGiftView {
public:
    const InfiniteGiftLook& Look() const override { return InfiniteGiftLook::Of(InfiniteGiftType::Donut); }

protected:
    void StartInit() override;
};

/// What the chain's countdowns count down to; they only say that the run is over, the end task closes it.
OfferEnd InfiniteGiftEnd();

/// The goods that a purchase of the chain paid: the bought level's, or the coins of a late one.
std::vector<int> InfiniteGiftGoods(const IAPTransaction& transaction);

/// The chain's button on the home screen: the time left, and a red point while a free level is due.
class InfiniteGiftButton final : public OfferButton {
protected:
    OfferEnd End() const override { return InfiniteGiftEnd(); }
    void OnStarted() override;
    void OnDestroy() override;

private:
    void SplashRedPoint() const;
};

}  // namespace Game
