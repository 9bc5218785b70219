/*
 * Drives the popups around an activity event: the start popup with its countdown, and the popups
 * shown when the event is over. The start popup turns a tap into an opened and saved record, then
 * posts events so that the home screen and the board redraw. A rewards popup is filled through
 * InitRewards, which builds a row for each reward and keeps it by id; closing reads those rows
 * again to launch the flights from their positions. Nothing is granted on that path, it only
 * presents.
 */
#include "events/activity/views/ActivityViews.h"

#include "app/data/DataConstant.h"
#include "app/data/DataManager.h"
#include "app/startup/AppLifeCycle.h"
#include "app/time/TimeUtil.h"
#include "app/views/AlertManager.h"
#include "app/widgets/ClockController.h"
#include "economy/presentation/effects/EffectMgr.h"
#include "economy/presentation/layer/RewardsEffect.h"
#include "economy/wallet/EventRewards.h"
#include "engine/scene/RectTransform.h"
#include "events/activity/ActivityMergeData.h"
#include "framework/runtime/ZDEventCenter.h"
#include "home/screen/HomeView.h"
#include "home/tasks/ControllerManager.h"
#include "merge/scene/MergeGamePage.h"
#include "merge/state/MergeHelper.h"
#include "merge/view/ChessWebpImage.h"

namespace Game {

// ---- The countdown

int64_t ActivityClock::InitEndTiem(const ActivityMergeData& record) {
    // Gives an absolute time, not a duration, so each tick can subtract the current time from it.
    return record.IsOpen ? TimeUtil::Now() + record.GetShownLeft() : ActivityMergeData::WeekEnd(TimeUtil::Now());
}

// Keeps a pointer to the record, so the record must outlive the clock. The tick callback is tied
// to the view but captures the clock itself, so the clock has to live as long as the view, as it
// does when it is a member of it.
void ActivityClock::Bind(Component& view, std::string_view path, const ActivityMergeData& record) {
    _record = &record;
    _endTime = InitEndTiem(record);
    const Ref<GameObject> clock = view.Child(path);
    _timeTxtTF = clock->Child("Text");
    _timeText = _timeTxtTF->Get<Text>();
    _finishedTF = clock->Child("FinishedTxt");
    _clockController = clock->Get<ClockController>();
    if (_clockController) {
        // The free Bind needs its namespace here, because the member Bind would hide it. One
        // callback serves both the reload and the second tick.
        _clockController->OnReload = _clockController->OnSecTickCallback = Game::Bind(&view, [this] { Update(); });
    }
    // Draws the first value at once instead of leaving the prefab's text until the first tick.
    Update();
}

void ActivityClock::Update() {
    const int64_t remaining = _endTime - TimeUtil::Now();
    // A remainder of exactly zero still counts as running; from -1 on, the clock is reset and a
    // new end is taken from the record, which may have opened or closed since.
    if (remaining < 0) {
        if (_clockController) {
            _clockController->ResetClock();
        }
        _endTime = InitEndTiem(*_record);
    }
    _timeText->SetText(TimeUtil::SecStringFormat_Activity(remaining));
}

// ---- Start

void ActivityStartView::StartInit() {
    BaseView::StartInit();
    _popupStyle = PopupStyle::Bounce;
    _clock.Bind(*this, "Container/Time", _theme.Record());
    BindButton(_openButton, Bind(this, &ActivityStartView::OpenSailing));
}

// Both outcomes close this popup. A refused start leaves the record untouched and posts nothing.
void ActivityStartView::OpenSailing() {
    ControllerManager::ClearMainTaskQueue();
    ActivityMergeData& record = _theme.Record();
    if (!record.IsAbleToOpen()) {
        if (_theme.IsSailing) {
            Log::Info("MergeSailingStartView OpenSailing 不能开启");
        } else {
            Log::Info("MushroomStartView OpenSailing 不能开启");
        }
        OnCloseClicked();
        return;
    }
    // The record is opened and saved before the first event goes out, so a listener that reads it
    // finds the event already open.
    record.OpenActivity();
    DataManager::SaveMergeData();
    ZDEventCenter& events = ZDEventCenter::Instance();
    events.PostEvent(DataConstant::ActivityMergeSplashButton);
    AlertManager::Instance().PopView(_theme.MainView);
    OnCloseClicked();
    events.PostEvent(kActivityMergeSplashOrder);
    events.PostEvent(DataConstant::ActivityMergeSplashTopItemRedPoint);
    events.PostEvent(_theme.IsSailing ? DataConstant::MergeEvent_JudgeShowSailing
                                      : DataConstant::MergeEvent_JudgeShowMushroom);
}

// ---- What the end paid

void ActivityRewardsView::StartInit() {
    BaseView::StartInit();
    _popupStyle = PopupStyle::Bounce;
}

// Card packs are tested first and only when the popup's paths ask for it; the three currencies
// come next, and any other id is its own picture.
int ActivityRewardsView::PictureOf(int id) const {
    if (_paths.ShowsCardPacks && EventRewards::IsCardPack(static_cast<PropID>(id))) {
        return MergeHelper::GetCardPackChessId(static_cast<PropID>(id));
    }
    if (id == ToInt(PropID::Gold) || id == ToInt(PropID::BuildGold) || id == ToInt(PropID::MergeEnergy)) {
        return MergeHelper::GetCollectPropChessId(static_cast<PropID>(id));
    }
    return id;
}

// Takes its own copy of the rewards, since the close needs them later. Without the group node no
// rows exist, and the close then skips every reward.
void ActivityRewardsView::InitRewards(const OrderedMap<int, int>& rewards) {
    _rewards = rewards;
    const Ref<GameObject> group = Find(_paths.Group);
    if (!group) {
        return;
    }
    const Ref<GameObject> background = _paths.Background.empty() ? nullptr : Find(_paths.Background);
    // With nothing to show the group is hidden and the background stays as it is; otherwise the
    // group takes the background's place.
    if (_rewards.empty()) {
        group->SetActive(false);
        return;
    }
    if (background) {
        background->SetActive(false);
    }
    group->SetActive(true);
    const Ref<GameObject> templ = group->Child(_paths.Template);
    const Ref<GameObject> content = group->Child(_paths.Content);
    for (const auto& [id, count] : _rewards) {
        const Ref<GameObject> row = templ->Clone(content);
        row->Child<ChessWebpImage>("Icon")->SetChessId(PictureOf(id));
        row->Child<Text>("Num")->SetText(fmt::format("x{}", count));
        row->SetActive(true);
        // The close looks the row up by reward id to learn where its flight starts.
        _rewardItemList[id] = row;
    }
    constexpr int kUnscrolled = 6;
    constexpr float kRowWidth = 150;
    const Ref<RectTransform> rect = content->Get<RectTransform>();
    const int rows = static_cast<int>(_rewards.size());
    // Below six rows the width is 0. From there on each row adds 150: six rows give 900 - 750 =
    // 150, eight give 1200 - 750 = 450.
    rect->SetWidth(rows < kUnscrolled ? 0.f : kRowWidth * rows - 5 * kRowWidth);
}

// Ignored while the popup animates, so a second tap cannot start the flights again.
void ActivityRewardsView::OnCloseClicked() {
    if (IsAnimating()) {
        return;
    }
    if (!_rewards.empty()) {
        ControllerManager::ClearMainTaskQueue();
        const bool atHome = AppLifeCycle::Instance().CurScene == SceneType::Room;
        RewardsEffect& flights = RewardsEffect::Instance();
        for (const auto& [id, count] : _rewards) {
            const Ref<GameObject>* row = _rewardItemList.Find(id);
            if (!row || !*row) {
                continue;
            }
            const int shown = _paths.ShowsCardPacks ? PictureOf(id) : id;
            const bool isCurrency =
                id == ToInt(PropID::Gold) || id == ToInt(PropID::BuildGold) || id == ToInt(PropID::MergeEnergy);
            // Stays null when the scene's view does not exist, and the branches below handle that.
            Ref<GameObject> target;
            if (atHome && HomeView::Instance()) {
                // Currencies are looked up by their own id, other rewards by the item that their
                // row showed.
                target = HomeView::Instance()->GetMergeFlyEndTF(static_cast<PropID>(isCurrency ? id : shown));
            } else if (!atHome && MergeGamePage::Instance()) {
                target = MergeGamePage::Instance()->GetMergeFlyEndTF(isCurrency ? id : shown);
            }
            // A currency without a target just has no flight. Another reward still has to refresh
            // the top rewards, so its event is posted at once without a target, and otherwise
            // handed to the flight as its callback.
            if (isCurrency) {
                if (target) {
                    flights.SetRoot(EffectMgr::GetTopTransform());
                    flights.PlayMergePropFlyTopLayer(static_cast<PropID>(id), (*row)->Position(), target, count);
                }
            } else if (!target) {
                ZDEventCenter::Instance().PostEvent(DataConstant::MergeEvent_SplashTopRewards);
            } else {
                flights.SetRoot(EffectMgr::GetTopTransform());
                flights.PlayMergeChessFly(
                    Vec2(flights.GetRewardPanelLocalPos((*row)->Position())), target, shown, count,
                    [] { ZDEventCenter::Instance().PostEvent(DataConstant::MergeEvent_SplashTopRewards); });
            }
        }
        // Emptied so that a further close goes straight to the base class and flies nothing twice.
        _rewards.clear();
    }
    BaseView::OnCloseClicked();
}

void MergeSailingEndView::StartInit() {
    ActivityRewardsView::StartInit();
    // InitRewards swaps BG for Rewards, and each holds its own button, so both are bound to the
    // same close.
    BindButton("Container/BG/OpenButton", Bind(this, &MergeSailingEndView::OnCloseClicked));
    BindButton("Container/Rewards/OpenButton", Bind(this, &MergeSailingEndView::OnCloseClicked));
}

void MushroomRemainRewardsView::StartInit() {
    ActivityRewardsView::StartInit();
    BindButton("Container/Button", Bind(this, &MushroomRemainRewardsView::OnCloseClicked));
}

void MushroomEndView::StartInit() {
    // Derives from BaseView directly, so its close launches no flights.
    BaseView::StartInit();
    _popupStyle = PopupStyle::Bounce;
    BindButton("Container/OpenButton", Bind(this, &MushroomEndView::OnCloseClicked));
}

void MergeSailingRemainView::StartInit() {
    BaseView::StartInit();
    _popupStyle = PopupStyle::Bounce;
    BindButton("Container/ConfirmBtn", Bind(this, [this] {
                   // The caller's action runs before the popup starts to close; cancelling closes
                   // without running it.
                   OnConfirmAction.Run();
                   OnCloseClicked();
               }));
    BindButton("Container/CancleBtn", Bind(this, &MergeSailingRemainView::OnCloseClicked));
}

}  // namespace Game
