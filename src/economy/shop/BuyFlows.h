#pragma once

#include "app/views/AlertType.h"
#include "economy/purchases/IAPTransaction.h"
#include "economy/purchases/PayOrigin.h"
#include "economy/shop/ShopType.h"
#include "economy/wallet/PropClassify.h"
#include "economy/wallet/PropID.h"

namespace Game {

class SellingView;
class ShopView;
enum class LevelDifficulty : int;

/// The ways into the shop and its two small stores, and the presentation of what was bought there: the same at home, in
/// a level and on the merge board. A flow's `then` runs once, when the last thing that it opened has gone.
class BuyFlows {
public:
    static constexpr int kBoostersPerPack = 3;

    /// How a scene shows goods that were paid for. Without one they fly to the reward layer's own counters.
    struct Stage {
        /// Roots the reward layer, and names the counters and targets.
        Action<const PropClassify&> BeforeFlight;
        Action<const PropClassify&> AfterFlight;
        /// Hears of each purchase before it is shown.
        Action<const IAPTransaction&> OnPresenting;
    };

    /// It holds for as long as the owner of its callbacks lives.
    static void SetStage(Stage stage) { Global<Stage>() = std::move(stage); }
    static bool IsAtHome();
    static bool IsInLevel();

    static Ref<ShopView> OpenShop(const PayOrigin& origin, const Action<>& then = {}, ShopType tab = ShopType::Parlow);
    /// `onPlay` hears of a player who has lives, and would rather use them.
    static void OpenBuyLife(const PayOrigin& origin, const Action<>& then = {}, const Action<>& onPlay = {});
    /// `onBought` runs when the boosters are in the bag. `count` is the number the popup shows; a pack is always
    /// `kBoostersPerPack`.
    static void ShowBuyBooster(LevelDifficulty difficulty, PropID booster, const PayOrigin& origin,
                               const Action<>& onBought, const Action<>& then, int count = kBoostersPerPack);

    /// Opens an offer's popup, which sells for money. A purchase in it lets it go without calling back: `then` runs
    /// once the goods have been shown, or when the popup has gone unbought.
    static Ref<SellingView> OpenOffer(AlertType popup, const PayOrigin& origin, const Action<>& then = {});

    /// Presents a purchase, which has been granted already, and after it all that are pending.
    static void PurchaseCompleted(const IAPTransactionPtr& transaction, const Action<>& then = {});
    static void CheckPendingTransactions(const Action<>& then = {});

private:
    static void FlyGoods(const IAPTransactionPtr& transaction, const Action<>& then);
    /// The shop, on the way from a store that opens again once the shop has gone. A purchase ends the errand at home,
    /// unless `isAfterPurchase`: a level, and a booster bought for one, still have to go on from somewhere.
    static void Detour(const PayOrigin& origin, const Action<>& reopen, bool isAfterPurchase = IsInLevel());
};

}  // namespace Game
