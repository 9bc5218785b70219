/*
 * Presents the prize box of a race round and hands over to whoever waits once the prizes have been
 * taken. StartInit creates the box that BoxOf picks and marks it as showing; OpenRaceGift, a
 * component on the box, passes SetRewards and ShowRewards up to this view. SetRewards gathers the
 * prizes and ShowRewards reveals them. A touch counts only once the box's status is Opened; it
 * then sends the prizes flying and closes the view. The waiting callback runs at most once, after
 * the flight or, without a claim, after the view is dismissed.
 */
#include "events/race/RaceGiftView.h"

#include "app/data/DataManager.h"
#include "assets/sound/SceneSounds.h"
#include "economy/presentation/effects/EffectMgr.h"
#include "economy/presentation/props/PropFactory.h"
#include "economy/wallet/EventRewards.h"
#include "engine/animation/Animation.h"
#include "engine/scene/Template.h"
#include "events/race/RaceAIHelp.h"
#include "events/race/RaceHome.h"
#include "events/race/RaceModule.h"
#include "services/analytics/TAManager.h"

namespace Game {
namespace {

// What to create and how to play it. An empty Key means that there is no box to show.
struct Box {
    std::string Key;
    bool IsBalloon = false;
    // A view rather than a copy, so it must point at text that outlives the Box, as the literals
    // in BoxOf do.
    std::string_view State;
};

// Gives the default Box, with its empty Key, when there is no round, no theme, or a place or round
// id below 1.
Box BoxOf() {
    const RaceModule& race = RaceHome::Race();
    const RaceRound* round = race.GetRaceRound();
    if (!round) {
        return {};
    }
    if (race.GetRaceChallengeType() == RaceChallengeType::AirShip) {
        const int place = round->GetRacePlayerYou().GetRanking();
        if (place < 1) {
            return {};
        }
        // The air ship's box follows the place: gold for 1, silver for 2, copper for every later
        // one.
        return place == 1   ? Box{"Common/GiftBox/BreakthroughBox3", false, "Ani_BreakthroughBox_Gold_Open"}
               : place == 2 ? Box{"Common/GiftBox/BreakthroughBox2", false, "Ani_BreakthroughBox_Sliver_Open"}
                            : Box{"Common/GiftBox/BreakthroughBox1", false, "Ani_BreakthroughBox_Copper_Open"};
    }
    if (race.GetRaceChallengeType() == RaceChallengeType::Balloon) {
        const int roundId = round->GetRoundId();
        if (roundId < 1) {
            return {};
        }
        // The balloon's box follows the round instead and grows with it: silver, gold, then the
        // crown from round 3 on.
        return roundId == 1   ? Box{"Common/GiftBox/BreakthroughBox2", true, "Ani_BreakthroughBox_Sliver_Open"}
               : roundId == 2 ? Box{"Common/GiftBox/BreakthroughBox3", true, "Ani_BreakthroughBox_Gold_Open"}
                              : Box{"Common/GiftBox/BreakthroughBox4", true, "Ani_BreakthroughBox_Crown_Open"};
    }
    return {};
}

}  // namespace

void OpenRaceGift::SetRewards() const {
    // The view is searched for among the parents at each call. The box is created under the view's
    // node, so it is found there; elsewhere the call does nothing.
    if (const Ref<RaceGiftView> view = Node().GetInParents<RaceGiftView>()) {
        view->SetRewards();
    }
}

void OpenRaceGift::ShowRewards() const {
    if (const Ref<RaceGiftView> view = Node().GetInParents<RaceGiftView>()) {
        view->ShowRewards();
    }
}

// The quoted names are the keys these methods are registered under, so renaming a C++ method does
// not change them.
void OpenRaceGift::Expose(Fields& fields) {
    fields.Method("EnterIdle", Bind(this, [this] { EnterIdle(); }));
    fields.Method("EnterOpened", Bind(this, [this] { EnterOpened(); }));
    fields.Method("SetRewards", Bind(this, [this] { SetRewards(); }));
    fields.Method("ShowRewards", Bind(this, [this] { ShowRewards(); }));
}

std::string RaceGiftView::GetBoxPrefabName() {
    return BoxOf().Key;
}

void RaceGiftView::StartInit() {
    BaseView::StartInit();
    _outGo = Find("OutNode");
    const Box box = BoxOf();
    if (!box.Key.empty()) {
        _raceBox = Instantiate(box.Key, &Node());
    }
    if (_raceBox) {
        _raceBox->SetLocalScale(Vec3(100));
        _raceBox->SetLocalPosition(Vec3(0, -90, 0));
        _dogIcon = _raceBox->Find("Body/DogIcon");
        _airShipIcon = _raceBox->Find("Body/SpaceShipIcon");
        _giftControl = _raceBox->Get<OpenRaceGift>();
    }
    if (_giftControl) {
        // Touches are ignored from here until the status becomes Opened, because OnGetGift checks
        // it.
        _giftControl->GiftStatus = GiftType::Showing;
    }
    BindButton("GetGiftBtn", Bind(this, &RaceGiftView::OnGetGift));
    // A request to the scene's clip player, which plays nothing: the box drops in without a sound of its own.
    SoundBase::Play("build_box_fly", true);
    // Comes last because it needs the box and the icons found above.
    JudgeShowWhichGift();
}

// Chooses the icon on the box by theme, the dog for the balloon and the space ship for the air
// ship, and starts the clip that belongs to the chosen box.
void RaceGiftView::JudgeShowWhichGift() {
    const Box box = BoxOf();
    if (!_raceBox) {
        return;
    }
    if (_dogIcon) {
        _dogIcon->SetActive(box.IsBalloon);
    }
    if (_airShipIcon) {
        _airShipIcon->SetActive(!box.IsBalloon);
    }
    if (const Ref<Animation> clips = _raceBox->Get<Animation>()) {
        clips->Play(box.State);
    }
}

void RaceGiftView::SetRewards() {
    Log::Info("SetRewards!!!!");
    const RaceRound* round = RaceHome::Race().GetRaceRound();
    if (!round) {
        return;
    }
    const RacePlayer& you = round->GetRacePlayerYou();
    std::vector<int> values = PropFactory::GetThreePropsSplittingRewards(RaceAIHelp::GetCurRewards(you));
    const EventRewards::CardPacks& packs = EventRewards::Instance().Packs;
    // Cards join the list only while card packs are open. IsOpen is a hook that may be unset, so
    // it is tested before it is called.
    if (const auto cards = RaceAIHelp::GetCardRewards(you);
        cards && !cards->empty() && packs.IsOpen && packs.IsOpen()) {
        values.insert(values.end(), cards->begin(), cards->end());
    }
    SetRewardsList(values);
    if (_outGo) {
        _propViewList = PropFactory::ShowGiftList(_outGo, _rewards);
    }
}

void RaceGiftView::SetRewardsList(const std::vector<int>& values) {
    // With fewer than two values nothing changes: _rewards and _propNum keep what they held.
    if (values.size() < 2) {
        return;
    }
    _rewards = PropFactory::ToProps(values);
    _propNum = static_cast<int>(_rewards.size());
}

// Expects SetRewards to have run, since the clip is named after the number of props: three props
// play "3_Items".
void RaceGiftView::ShowRewards() {
    if (!_outGo) {
        return;
    }
    _outGo->SetActive(true);
    if (const Ref<Animation> clips = _outGo->Get<Animation>()) {
        clips->Play(fmt::format("{}_Items", _propNum));
    }
    // SetRewards normally builds the row already; building it again would show the gifts twice.
    if (_propViewList.empty()) {
        _propViewList = PropFactory::ShowGiftList(_outGo, _rewards);
    }
}

GiftType RaceGiftView::Status() const {
    // Without a box there is nothing to wait for: the first touch claims.
    return _giftControl ? _giftControl->GiftStatus : GiftType::Opened;
}

void RaceGiftView::OnGetGift() {
    if (Status() != GiftType::Opened || IsAnimating()) {
        return;
    }
    if (_giftControl) {
        // Leaves Opened before the claim starts, so a second touch on the box cannot claim again.
        _giftControl->GiftStatus = GiftType::Idle;
    }
    GetReward();
}

void RaceGiftView::GetReward() {
    if (_propViewList.empty()) {
        // An empty row still lets the player out.
        BaseView::OnCloseClicked();
        PropFlyCallBack();
        return;
    }
    // The flight lands after this view has gone: it carries the callback itself.
    const auto once = std::make_shared<Action<>>(std::exchange(_callBack, {}));
    // The callback has just moved into the flight. Setting this flag keeps OnDismissCompleted from
    // treating the closing view as one left without a claim.
    _isInCallBack = true;
    // The lambda holds only the shared callback and nothing of the view. It empties the holder
    // before calling, so a repeated report from the flight would not run the callback twice.
    EffectMgr::Instance().RunRewardsFly(_propViewList, SelfContained([once] {
                                            Log::Info("BuildGift FlyProp CallBack!!!");
                                            Log::Info("PropFlyCallBack");
                                            if (const Action<> callBack = std::exchange(*once, {})) {
                                                callBack();
                                            }
                                        }));
    for (const Prop& prop : _rewards) {
        // Reports gold to analytics, and only for a positive amount; no balance changes in this
        // loop.
        if (prop.Id == PropID::Gold && prop.Num > 0) {
            TAManager::CoinsChanged(TAEventCoins(TACoinBonus::RoomReward, prop.Num));
        }
    }
    BaseView::OnCloseClicked();
}

void RaceGiftView::PropFlyCallBack() {
    // The first caller wins. After an empty claim both GetReward and OnDismissCompleted come here,
    // and the second finds the flag set.
    if (std::exchange(_isInCallBack, true)) {
        return;
    }
    Log::Info("PropFlyCallBack");
    // Moved out before it is called, so code that comes back to this view from inside the callback
    // finds nothing left to run.
    if (const Action<> callBack = std::exchange(_callBack, {})) {
        callBack();
    }
}

void RaceGiftView::OnDismissCompleted() {
    BaseView::OnDismissCompleted();
    // Gone without a claim (as when refused or cleared away): whoever waits goes on.
    PropFlyCallBack();
}

}  // namespace Game
