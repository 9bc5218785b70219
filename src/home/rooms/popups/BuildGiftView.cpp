/*
 * Presents a room's completion gift and pays it out. SetRewardsList must come before the box's
 * clip calls SetRewards, which builds the prop views from that list. The clip's events also move
 * the box's status on, and a close click on an opened box starts Collect, which claims the gift,
 * flies the props and dismisses the view.
 */
#include "home/rooms/popups/BuildGiftView.h"

#include "app/data/DataManager.h"
#include "app/util/HapticHelper.h"
#include "app/views/EventSystemHelper.h"
#include "assets/sound/SoundManager.h"
#include "economy/presentation/effects/EffectMgr.h"
#include "economy/wallet/BagData.h"
#include "engine/animation/Animation.h"
#include "home/rooms/HouseFlow.h"
#include "home/rooms/data/RoomData.h"
#include "home/screen/HomeView.h"
#include "services/analytics/TAManager.h"

namespace Game {

void BuildGiftView::StartInit() {
    BaseView::StartInit();
    SoundManager::PlayEffect(SoundEffect::BuildBoxFly);
    HapticHelper::QueueVibrate(HapticHelper::TripleParmas);
}

void BuildGiftView::SetRewardsList(std::vector<int> rewards) {
    _rewards = std::move(rewards);
    // The list holds pairs, so an odd number at the end is cut: 5 entries become 4.
    _rewards.resize(_rewards.size() / 2 * 2);
}

void BuildGiftView::SetRewards() {
    _propViewList = PropFactory::ShowGiftList(Child("OutNode"), _rewards);
}

void BuildGiftView::ShowRewards() {
    Child("OutNode")->SetActive(true);
    SoundManager::PlayEffect(SoundEffect::OpenBuildBox);
}

void BuildGiftView::OnCloseClicked() {
    using enum OpenBuildGift::GiftType;
    if (auto& status = Child<OpenBuildGift>(BoxName())->GiftStatus; status == Opened && !IsAnimating()) {
        // Leaving Opened before the routine starts makes a second click do nothing.
        status = Geting;
        StartRoutine(Collect());
    }
}

Routine BuildGiftView::Collect() {
    constexpr float kPushSeconds = 0.28333336f;
    Child<Animation>("Container/Continueroot")->Play("Ani_Continue_Push");
    EventSystemHelper::SetTouchEnable(false);
    co_await Seconds(kPushSeconds);
    GetRewards();
    const Action<> goOn = Bind(HomeView::Instance(), [] { HouseFlow::ShowAreaCompleteView(); });
    // With no props there is no flight to call the continuation, so it is run directly.
    if (_propViewList.empty()) {
        goOn();
    } else {
        HomeView::Instance()->InitRewardPlayInfo();
        EffectMgr::Instance().RunRewardsFly(_propViewList, goOn);
    }
    PlayDismissAnimaton();
}

// An empty gift is marked as claimed too, or the next room would never open.
void BuildGiftView::GetRewards() const {
    RoomData& room = DataManager::GetCurRoom();
    // The claimed flag keeps a gift from being paid twice.
    if (room.DidClaimReward) {
        return;
    }
    BagData& bag = DataManager::GetBagData();
    // The balance is taken before the grant so that only coins from this gift are reported.
    const int coinsBefore = bag.GetPropCount(PropID::Gold);
    bag.Add(_rewards, 1, false);
    room.ClaimReward();
    DataManager::SaveUserData();
    if (const int coins = bag.GetPropCount(PropID::Gold) - coinsBefore; coins > 0) {
        TAManager::CoinsChanged({room.IsHelpRoom() ? TACoinBonus::HelpRoomReward : TACoinBonus::RoomReward, coins});
    }
}

void OpenBuildGift::Expose(Fields& fields) {
    // Clips call these by name on the box, and the reward calls are passed to its parent view.
    fields.Method("EnterIdle", Bind(this, [this] { GiftStatus = GiftType::Idle; }));
    fields.Method("SetRewards", Bind(this, [this] { Child<BuildGiftView>("..")->SetRewards(); }));
    fields.Method("ShowRewards", Bind(this, [this] { Child<BuildGiftView>("..")->ShowRewards(); }));
    fields.Method("EnterOpened", Bind(this, [this] { GiftStatus = GiftType::Opened; }));
}

}  // namespace Game
