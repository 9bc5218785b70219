#include "economy/presentation/popups/FreeRewardsView.h"
#include "economy/presentation/popups/NormalGift.h"
#include "economy/presentation/popups/RewardsView.h"
#include "economy/presentation/popups/UnlockPropView.h"
#include "playtest/gallery/Exhibit.h"

namespace Playtest {
using namespace Game;

void AddRewardExhibits(Exhibits& exhibits) {
    exhibits.push_back(
        Popup<UnlockPropView>(AlertType::UnlockPropView, [](UnlockPropView& view) { view.Init(PropID::Hammer, 3); }));
    exhibits.push_back(Popup<FreeRewardsView>(AlertType::FreeStartRewards,
                                              [](FreeRewardsView& view) { view.SetFreePropID(PropID::Hammer); }));
    exhibits.push_back(Popup<RewardsView>(AlertType::BigRewardsVeiw, [](RewardsView& view) {
        view.SetPropImg(PropID::Darts, 2, nullptr);
        view.ShowReward({});
    }));
    exhibits.push_back(Popup<NormalGift>(AlertType::NormalGiftView, [](NormalGift& view) {
        view.SetRewardsList(std::vector{ToInt(PropID::Hammer), 2, ToInt(PropID::Darts), 1});
    }));
}

}  // namespace Playtest
