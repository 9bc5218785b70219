#include "economy/presentation/effects/EffectMgr.h"
#include "economy/presentation/popups/FreeRewardsView.h"
#include "economy/presentation/popups/NormalGift.h"
#include "economy/presentation/popups/RewardsView.h"
#include "economy/presentation/popups/UnlockPropView.h"
#include "economy/presentation/records/DailyCellNode.h"
#include "economy/presentation/records/RewardAlert.h"
#include "playtest/gallery/Exhibit.h"

namespace Playtest {
using namespace Game;

namespace {

void OpenRewardAlert(Driver& driver) {
    using enum RewardType;
    const auto alert = Instantiate<RewardAlert>("Alert/Common/RewardAlert");
    alert->Init({{Coins, 250}, {Booster_1, 2}, {UnlimitedLives, 120}, {UnlimitedBooster_2, 30}, {Add_5_Moves, 1}},
                {400, -600});
    alert->ShowInNode(EffectMgr::GetTopTransform());
    driver.Wait(1);
}

void LayOutDailyCells(Driver&) {
    constexpr float kPitch = 320;
    for (const int day : {1, 2, 3}) {
        const auto cell =
            Instantiate<DailyCellNode>("Alert/DailyBonusAlert/DailyCellNode", EffectMgr::GetTopTransform());
        cell->Node().SetLocalX((day - 2) * kPitch);
        cell->Day = day;
        cell->Init(1, {{RewardType::Coins, 100 * day}, {RewardType::Booster_3, 1}});
        if (day == 2) {
            cell->ShowReward(true);
        }
    }
}

}  // namespace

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
    exhibits.push_back({"RewardAlert", &OpenRewardAlert});
    exhibits.push_back({"DailyCells", &LayOutDailyCells});
}

}  // namespace Playtest
