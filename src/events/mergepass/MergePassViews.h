#pragma once

#include "app/views/BaseView.h"
#include "economy/presentation/props/PropView.h"
#include "economy/presentation/tips/UIPropTipView.h"
#include "economy/shop/SellingView.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Text.h"
#include "events/mergepass/MergePassTaskData.h"

namespace Game {

/// A new season: what the pass is, and a button into it.
class MergePassStartView final : public BaseView {
protected:
    void StartInit() override;
    bool IsOutSideClose() const override { return true; }
};

/// The season has ended.
class MergePassFinishView final : public BaseView {
protected:
    void StartInit() override;
};

/// Asks whether the last offer is to go unbought.
class MergePassRemainView final : public BaseView {
public:
    Event<> OnConfirmAction;

protected:
    void StartInit() override;
    bool IsNeedRecycle() const override { return true; }
    void OnRecycle() override { OnConfirmAction.Clear(); }

private:
    void OnConfirmClicked();
};

/// One task: what it counts, its bar and points or its finished mark, and a daily task's countdown.
class MergePassTask final : public Component {
public:
    void Init(const MergePassTaskItemData& taskData);
    void InitTask();
    void ShowOpenAnimation();
    void ShowCloseAnimation();

protected:
    void OnDisable() override;

private:
    void InitLoopTask() { Fill("LoopRoot", false); }
    void InitDailyTask() { Fill("DailyRoot", true); }
    void Fill(std::string_view root, bool daily);
    void InitIcon();
    void ClockTime();
    void StopClock();

    MergePassTaskItemData _taskData;
    int64_t _endTime = 0;
    bool _isListening = false;
};

/// The day's tasks, shown when they are drawn.
class MergePassTaskStartView final : public BaseView {
public:
    void InitTask(const std::vector<MergePassTaskItemData>& taskDataList);

protected:
    void StartInit() override;
};

/// The tasks finished since the last visit and their points; with the deluxe track the points count up to one and a
/// half times as many. The first tap after the rows came in plays the points away, the second closes.
class MergePassTaskFinishView final : public BaseView {
public:
    void InitPointData(int oldPoints, int newPoints, bool isBuyDeluxePass);
    void InitView(const std::vector<MergePassTaskItemData>& tasks);
    void OnCloseClicked() override;
    bool OnKeyBackClicked() override;

protected:
    bool IsOutSideClose() const override { return true; }

private:
    void ShowAnimation1();
    void ShowAnimation2();

    int _animationIndex = 0;
    int _oldPoints = 0;
    int _newPoints = 0;
    bool _isBuyDeluxePass = false;
    std::vector<Ref<MergePassTask>> _taskList;
};

/// The box rewards of the levels past 36, already paid: they light up one by one and fly to their counters on close.
class MergePassGiftView : public BaseView {
public:
    Action<> OnGiftEndCallBack;

    void Init(const std::vector<int>& giftRewards);
    /// Plays the rewards given to `Init` once more.
    void InitView();
    void OnCloseClicked() override;
    bool OnKeyBackClicked() override;

protected:
    bool IsOutSideClose() const override { return true; }
    /// How long input may stay locked for the rewards' flight, should it never end.
    virtual float FlightTouchLockSeconds() const { return 30; }

private:
    void InitRewards();
    void ShowAnimation();
    void ShowContinue();
    static void CreatePropFlyLight(const Ref<GameObject>& prop);

    std::vector<int> _giftRewards;
    UIPropViews _propViewList;
};

/// What a box level may draw, in the gift button's bubble.
class UIPropTipView_MergePassGift final : public UIPropTipView {
protected:
    std::vector<int> GetRewards() const override;
    std::string GetRewardTipTxt() const override;
    Vec3 GetRewardTipPos() const override { return {-88, 188, 0}; }
    Vec3 GetRewardTipImgPos() const override { return {90, -194.5f, 0}; }
    bool ShowAddItem() const override { return false; }
};

/// What the buy popups share: each sells its own products and closes on a purchase of one of them.
class MergePassSellingView : public SellingView {
public:
    void ReinvokeInOnEnable() override;

protected:
    bool IsNeedRecycle() const override { return true; }
    void OnRecycle() override { RemovePurchaseListener(); }
    void OnShowCompleted() override;
    void RequestPricesCompleted() override { UpdateShopPrice(); }
    bool Takes(const IAPTransaction& transaction) const override;
    void Present(const IAPTransactionPtr& transaction) override;

    /// The products it sells, each with its button and price label, and the font sizes by price length.
    struct Product {
        IAPProductID Id;
        const char* Button;
        const char* Price;
    };
    virtual std::vector<Product> Products() const = 0;
    /// For 13 characters or more, 12, 10 or 11, and fewer.
    virtual std::array<int, 4> PriceSizes() const = 0;
    void BindProducts();
    void UpdateShopPrice();
    /// Shows (prop id, count) pairs under a scroll view's content.
    static void ShowRewards(const Ref<GameObject>& content, const std::vector<int>& pairs);
};

/// The paid track and the deluxe track, side by side.
class MergePassBuyView : public MergePassSellingView {
protected:
    void StartInit() override;
    std::vector<Product> Products() const override;
    std::array<int, 4> PriceSizes() const override { return {30, 30, 40, 50}; }
};

/// The same, offered as the progress passes level 18 or 36, with the paid rewards that buying now pays.
class MergePassBuyTipView final : public MergePassBuyView {
public:
    void InitRewards(const std::vector<int>& rewardList);
};

/// The deluxe track, for a player who has the paid one.
class MergePassBuyUpgradeView final : public MergePassSellingView {
protected:
    void StartInit() override;
    std::vector<Product> Products() const override;
    std::array<int, 4> PriceSizes() const override { return {40, 60, 60, 80}; }
};

/// The last offer at the season's end: the paid rewards that buying now still pays. Closing it asks each time.
class MergePassBuyInEndView final : public MergePassSellingView {
public:
    void InitRewards(const std::vector<int>& rewardList);
    void OnCloseClicked() override;

protected:
    void StartInit() override;
    std::vector<Product> Products() const override;
    std::array<int, 4> PriceSizes() const override { return {40, 60, 60, 80}; }
};

/// Thanks for the paid track.
class MergePassBuySuccessView final : public BaseView {
protected:
    void StartInit() override;
};

/// Thanks for the deluxe track, bought at once or as an upgrade.
class MergePassBuyDeluxeSuccessView final : public BaseView {
public:
    void InitBuyDeluxePass();
    void InitBuyUpgradePass();

protected:
    void StartInit() override;
};

/// Cuts a trailing ".00" or ",00" off a price, and answers the font size for its length.
int MergePassPriceSize(std::string& price, const std::array<int, 4>& sizes);

}  // namespace Game
