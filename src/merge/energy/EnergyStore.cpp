/*
 * Connects the energy popup to the purse and to the screen's energy counter. Open subscribes to
 * the view's events; Sell takes the coins and passes on to Grant, which adds the energy, saves,
 * starts the flight and closes the view. The free pack goes straight to Grant, and a video's
 * energy, already added by the view, needs only its flight. The counter is frozen from opening
 * until dismissal.
 */
#include "merge/energy/EnergyStore.h"

#include "app/data/DataConstant.h"
#include "app/data/DataManager.h"
#include "app/data/UserData.h"
#include "app/views/AlertManager.h"
#include "economy/presentation/bars/EnergyBar.h"
#include "economy/shop/BuyFlows.h"
#include "economy/wallet/BagData.h"
#include "economy/wallet/MergeEnergyData.h"
#include "framework/runtime/ZDEventCenter.h"
#include "merge/board/BoardFeedback.h"
#include "merge/config/MergeConstant.h"
#include "merge/energy/BuyEnergyView.h"
#include "merge/state/MergeData.h"
#include "merge/state/MergeHooks.h"
#include "services/analytics/TAManager.h"

namespace Game {
namespace {

constexpr int kSmallPack = 100;
constexpr int kLargePack = 220;
constexpr std::string_view kSmallPackButton = "Container/BuyItem1/BuyBtn";
constexpr std::string_view kLargePackButton = "Container/BuyItem3/BuyBtn";

// The popup stays open after a video, so this flight goes to the view's own bar, while bought
// packs fly to the screen's counter.
void FlyVideoEnergy(const BuyEnergyView& view) {
    BoardFeedback::TopFlights().PlayMergePropFlyTopLayer(PropID::MergeEnergy,
                                                         view.Child("Container/BuyItem2/WatchAD")->Position(),
                                                         view.EnergyBarIcon(), MergeConstant::AdsFillMergeEnergy);
}

}  // namespace

void EnergyStore::Open() const {
    const Ref<BuyEnergyView> view = AlertManager::Instance().PopView<BuyEnergyView>(BuyEnergyView::TypeForPlayer());
    if (!view) {
        return;
    }
    view->Init(PayScene);
    MergeHooks::Instance().EnergyStoreOpened.Run();
    // The counter stands still, so that a flight can count it up.
    Bar->DisableEvent();

    // The handlers capture a copy of this struct, so they do not depend on the caller's
    // EnergyStore outliving Open. The price is read at the moment of sale, as it may be halved.
    view->OnBuyEnergyDid += Bind(
        view, [*this, view] { Sell(*view, kSmallPack, MergeData::Current().GetEnergy100Price(), kSmallPackButton); });
    view->OnBuyMoreEnergyDid +=
        Bind(view, [*this, view] { Sell(*view, kLargePack, MergeConstant::Buy220MergeEnergyCost, kLargePackButton); });
    view->OnFreeEnergyDid += Bind(view, [*this, view] {
        MergeData::Current().BuyFreeEnergy();
        Grant(*view, kSmallPack, kSmallPackButton);
    });
    view->OnAdsBuyEnergyDid += Bind(view, [view] { FlyVideoEnergy(*view); });
    // The way back from the shop is bound to the bar, because this view has closed by then; it
    // opens a fresh one.
    view->OnOpenShopAction += Bind(view, [*this] { BuyFlows::OpenShop(PayScene, Bind(Bar, [*this] { Open(); })); });
    view->PlayGameEvent += PlayLevel;
    // Bound to the bar so as not to depend on the view being dismissed. The bar is enabled before
    // the update is posted, so that it can respond.
    view->OnAlertDidDismiss += Bind(Bar, [bar = Bar] {
        bar->EnableEvent();
        ZDEventCenter::Instance().PostEvent(DataConstant::UpdateEnergyBar);
    });
}

void EnergyStore::Sell(BuyEnergyView& view, int energy, int price, std::string_view button) const {
    // If the coins cannot be taken, nothing is granted and the view stays open.
    if (!DataManager::GetBagData().Sub(PropID::Gold, price)) {
        Log::Error("OnBuyRefillDid error! {0} {1}", "Gold", price);
        return;
    }
    TAManager::CoinsChanged(TAEventCoins(TACoinConsume::MergeBuyEnergy, price));
    Grant(view, energy, button);
}

void EnergyStore::Grant(BuyEnergyView& view, int energy, std::string_view button) const {
    // Energy is added and saved before the flight starts, so the amount does not depend on the
    // animation. The button's position is read before the view closes.
    DataManager::CurrentUser().GetMergeEnergyData().Add(energy);
    MergeData::Current().SaveWithUser();
    BoardFeedback::Flights().PlayMergePropFly(PropID::MergeEnergy, view.Child(button)->Position(), Bar->IconGo(),
                                              energy);
    view.OnCloseClicked();
}

}  // namespace Game
