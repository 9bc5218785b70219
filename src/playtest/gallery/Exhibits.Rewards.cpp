/*
 * Stages the ways in which rewards are shown: gift popups, the reward panel, tips, an alert and
 * the daily bonus cells. A shared helper cuts reward lists of a wanted length from one fixed
 * table, and the callbacks hand them to a popup, a tip or the effect layer. What AlertManager does
 * not open is put under the top transform of EffectMgr by hand.
 */
#include "economy/presentation/effects/EffectMgr.h"
#include "economy/presentation/layer/RewardsEffect.h"
#include "economy/presentation/popups/FreeRewardsView.h"
#include "economy/presentation/popups/NormalGift.h"
#include "economy/presentation/popups/RewardsView.h"
#include "economy/presentation/popups/UnlockPropView.h"
#include "economy/presentation/records/DailyCellNode.h"
#include "economy/presentation/records/RewardAlert.h"
#include "economy/presentation/tips/UIPropTipView.h"
#include "playtest/gallery/Exhibit.h"

namespace Playtest {
using namespace Game;

namespace {

/// The first `count` rewards of a long and varied list.
std::vector<int> Rewards(size_t count) {
    using enum PropID;
    // Holds 20 rewards, and `count` must not exceed that, since taking the first part of a span
    // does no bounds check that can be relied on.
    constexpr Prop kAll[] = {{Gold, 2500},        {InfiniteLife, 5400}, {MergeEnergy, 60},      {RowCol, 2},
                             {Hammer, 1},         {InfiniteTNT, 1800},  {CardPack_3, 1},        {Darts, 3},
                             {Magnet, 2},         {Shuffle, 1},         {Rainbow, 2},           {Bomb, 5},
                             {Merge_Scissors, 1}, {Merge_EnergyBox, 1}, {Merge_BigBuildBox, 1}, {MagicStick, 4},
                             {Star, 2},           {BuildGold, 300},     {Merge_Battery, 1},     {Add5Moves, 1}};
    // The list is flat, with id and number by turns, so it is twice as long as `count`. Rewards(3)
    // gives six integers: Gold, 2500, InfiniteLife, 5400, MergeEnergy, 60.
    std::vector<int> pairs;
    for (const Prop& prop : std::span(kAll).first(count)) {
        pairs.insert(pairs.end(), {ToInt(prop.Id), prop.Num});
    }
    return pairs;
}

RewardsEffect& TopLayer() {
    // The layer is a single shared instance, so its root is set on each use, before anything is
    // played on it.
    RewardsEffect::Instance().SetRoot(EffectMgr::GetTopTransform());
    return RewardsEffect::Instance();
}

void OpenTips(Driver&) {
    // The first entry spells out std::tuple so that the type of the list can be deduced; the
    // second is converted to it.
    for (const auto& [count, y, side] : {std::tuple(3, 420, UIPropTipType::Up), {7, -200, UIPropTipType::Down}}) {
        const Ref<GameObject> gift = GameObject::CreateRect("Gift", EffectMgr::GetTopTransform());
        gift->SetLocalY(y);
        // The child exists, and is switched off, before the tip component is added. The rewards
        // and the side are then set before ShowTipView brings the tip up.
        GameObject::CreateRect("TipRoot", gift)->SetActive(false);
        const auto tip = gift->Add<UIPropTipView>();
        tip->SetRewards(Rewards(count));
        tip->SetTipType(side);
        tip->ShowTipView();
    }
}

void OpenGift(Driver& driver) {
    // The gift gets six rewards, twelve integers in all. The wait after it leaves time for the
    // gift to open, which the plain NormalGiftView exhibit does not do.
    AlertManager::Instance().PopView<NormalGift>(AlertType::NormalGiftView)->SetRewardsList(Rewards(6));
    driver.Wait(6);
}

void OpenRewardAlert(Driver& driver) {
    using enum RewardType;
    // This alert does not go through AlertManager: it is made from its prefab, filled by Init, and
    // only then placed under the top node.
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
        // Centres the row on day 2: the three cells land at -320, 0 and 320.
        cell->Node().SetLocalX((day - 2) * kPitch);
        cell->Day = day;
        cell->Init(1, {{RewardType::Coins, 100 * day}, {RewardType::Booster_3, 1}});
        // Only the middle cell shows its reward, so both looks stand side by side.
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
                                              [](FreeRewardsView& view) { view.SetFreePropID(PropID::Bomb); }));
    exhibits.push_back(Popup<RewardsView>(AlertType::BigRewardsVeiw, [](RewardsView& view) {
        view.SetPropImg(PropID::Darts, 2, nullptr);
        view.ShowReward({});
    }));
    exhibits.push_back(Popup<NormalGift>(AlertType::NormalGiftView, [](NormalGift& view) {
        // Written out by hand in the same flat form that Rewards returns: two Hammers and one
        // Darts.
        view.SetRewardsList(std::vector{ToInt(PropID::Hammer), 2, ToInt(PropID::Darts), 1});
    }));
    exhibits.push_back({"NormalGiftView_Open", &OpenGift});
    exhibits.push_back({"RewardPanel", [](Driver&) { TopLayer().PlayReturnRewards(Rewards(8), {}); }});
    // Takes the whole table of 20, where the exhibit before it takes 8, so that the list is long
    // enough to scroll.
    exhibits.push_back({"RewardPanel_Scrolling", [](Driver&) { TopLayer().PlayPoolPartyRewards(Rewards(20), {}); }});
    // A Pass frame, a frame of another kind, both at once and an avatar, each round the same face.
    exhibits.push_back({"RewardPanel_AvatarFrames", [](Driver&) {
                            using enum PropID;
                            // Frame comes twice, and its second number tells the two frames apart
                            // instead of counting them.
                            TopLayer().PlayReturnRewards(
                                {ToInt(Frame), 2, ToInt(Frame), 1, ToInt(AvatarAndFrame), 1, ToInt(Avatar), 1}, {});
                        }});
    exhibits.push_back({"RewardTips", &OpenTips});
    exhibits.push_back({"RewardAlert", &OpenRewardAlert});
    exhibits.push_back({"DailyCells", &LayOutDailyCells});
}

}  // namespace Playtest
