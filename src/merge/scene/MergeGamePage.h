#pragma once

#include "economy/wallet/PropID.h"
#include "framework/widgets/ZDNode.h"

namespace Game {

class EnergyAssistButton;

/// The merge scene's interface, and in it the top bar: where rewards fly to, and the way to more coins and energy.
class MergeGamePage final : public ZDNode {
public:
    /// Empty outside the merge scene.
    static const Ref<MergeGamePage>& Instance() { return Global<Ref<MergeGamePage>>(); }

    Ref<GameObject> GoldBarTF() const { return Child("TopNode/MergeTopNode/TopGold"); }
    Ref<GameObject> BuildGoldBarTF() const { return Child("TopNode/MergeTopNode/TopBuildGold"); }
    Ref<GameObject> MergeEnergyBarTF() const { return Child("TopNode/MergeTopNode/TopMergeEnergy"); }
    Ref<GameObject> MergeShopBarTF() const { return Child("TopNode/MergeTopNode/Shop"); }
    Ref<GameObject> GoldBarIcon() const { return GoldBarTF()->Child("Icon"); }
    Ref<GameObject> BuildGoldBarIcon() const { return BuildGoldBarTF()->Child("Icon"); }
    Ref<GameObject> MergeEnergyBarIcon() const { return MergeEnergyBarTF()->Child("Icon"); }
    Ref<GameObject> WareHouseIcon() const { return Child("MergeBottomLayer/WareHouse"); }
    /// Empty for a prop that has no counter here.
    Ref<GameObject> CounterIconOf(PropID prop) const;
    /// Where an event's reward lands: a currency on its counter, and an item in the reward box, if that is there.
    Ref<GameObject> GetMergeFlyEndTF(int chessId) const;
    Ref<EnergyAssistButton> GetEnergyAssistButton() const;

    /// For a tap that needs more energy than the player has.
    void PopBuyEnergyView();
    /// For a purchase that needs more coins.
    void OpenParlowShop();

protected:
    void Awake() override { Global<Ref<MergeGamePage>>() = this; }
    void Start() override;
    void OnDestroy() override;

private:
    void OnAdsCacheVideoOK();
    void OnClickMergeShopBtn();
    void PrepareForPurchase() const;
    void OpenBuyEnergyView();
    /// The day's gift waits, and the shop has not been looked at today.
    static bool IsShowShopRedPoint();
    void SplashShopRedPoint() const;
    Ref<GameObject> GetPropFlyTF(PropID prop) const;
    /// Where every prop flies in, in the page's own space: the way home.
    Vec3 GetPropFlyLocalPositon(PropID prop) const;
};

}  // namespace Game
