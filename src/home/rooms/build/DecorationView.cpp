/*
 * Carries a room from its first payment to its final gift, for any view that supplies the room and
 * says what follows a paid task. A tap on a bubble starts Pay, which shows the cost leaving at
 * once but leaves the bag untouched until ClearClutter or CompleteTask settles _owed. FinishBuild
 * then plays the story, flies a star to the bar and, after the last task, goes on to FinishRoom.
 * _isBusy spans these routines, _slides counts panels in motion, and _isNormalShown tells whether
 * the bubbles and main panels are up.
 */
#include "home/rooms/build/DecorationView.h"

#include "app/data/DataConstant.h"
#include "app/data/DataManager.h"
#include "app/data/UserData.h"
#include "app/views/AlertManager.h"
#include "app/views/EventSystemHelper.h"
#include "assets/sound/SoundManager.h"
#include "economy/presentation/bars/TopBar.h"
#include "economy/presentation/props/PropFactory.h"
#include "economy/wallet/BagData.h"
#include "engine/animation/Animation.h"
#include "engine/ui/CanvasGroup.h"
#include "framework/runtime/ZDEventCenter.h"
#include "framework/widgets/buttons/ZDButton.h"
#include "home/guides/GuideMainData.h"
#include "home/guides/GuideMainView.h"
#include "home/guides/UIMgr.h"
#include "home/rooms/build/BuildItem.h"
#include "home/rooms/build/RoomProgress.h"
#include "home/rooms/popups/BuildGiftView.h"
#include "home/rooms/popups/EarnStartsView.h"
#include "home/rooms/scene/BuildAnimation.h"
#include "home/rooms/scene/RoomResources.h"
#include "home/scene/HomePage.h"
#include "home/screen/HomeView.h"
#include "home/story/PlotView.h"
#include "services/analytics/TAManager.h"

namespace Game {

namespace {

constexpr std::string_view kTopNode = "TopNode";
constexpr std::string_view kBuildRoot = "Container/BuildRoot";
constexpr std::string_view kProgress = "TopNode/GameObject/Progress";
constexpr float kShineSeconds = 2;
// Equals the delay after which BuildItem::PlayHide runs its callback; Pay waits this long so that
// the bubble has gone before the panels leave.
constexpr float kItemHideSeconds = 0.2f;

Routine StartLevelOnceHome() {
    co_await Until([] { return !HomePage::Instance()->IsInMoveOut() && !HomePage::Instance()->IsInMove(); });
    HomeView::Instance()->OnStartGame();
}

}  // namespace

void DecorationView::StartInit() {
    BaseView::StartInit();
    _bar = Child(kTopNode)->GetInChildren<TopBar>(Search::All);
    _clearItem = Child<BuildItem>("Container/ClearButton");
    BindButton("Container/BuildRoot/Close/CloseBtn", Bind(this, &DecorationView::OnCloseClicked));
    BindButton("HideUI", Bind(this, [this] { OnHideUIClicked(Node()); }));
    // The clear button shares the path of the task bubbles, and Pay tells them apart at the end.
    BindButton("Container/ClearButton", Bind(this, [this] { OnBuildClicked(_clearItem); }));
    // The gift's bubble opens and closes only while the view takes taps.
    BindButton("TopNode/GameObject", Bind(this, [this] { Child<UIPropTipView>("TopNode/GameObject")->ShowTipView(); }));
    BindButton(
        "TopNode/" + _bar->Node().Name(), Bind(this, [this] {
            // The room is looked at when the bar is tapped, because _roomData is set again each
            // time the view is enabled.
            const bool isHelp = _roomData->IsHelpRoom();
            HomeView::Instance()->OnTopButtonEvent(isHelp ? HomeButtonType::MagicStickBar : HomeButtonType::StarBar);
        }));
}

void DecorationView::ReinvokeInOnEnable() {
    // Comes first, because the rewards, the progress and the bar below are all read from this
    // room.
    _roomData = &CurrentRoom();
    _isBusy = false;
    _slides = 0;
    BaseView::ReinvokeInOnEnable();
    _bar->UpdateNum();
    Child<UIPropTipView>("TopNode/GameObject")->ClearTip();
    Child<UIPropTipView>("TopNode/GameObject")->SetRewards(_roomData->ListRow().Rewards);
    // Remembers what the bar displays, so that FinishBuild can grow it from there.
    _shownProgress = _roomData->Progress();
    RoomProgress::Show(*Child(kProgress), *_roomData);
}

void DecorationView::PlayPopupAnimation() {
    constexpr float kShowSeconds = 0.3f;
    constexpr float kResumeSeconds = 0.5f;
    _isShowing = true;
    ShowNormal();
    Tween::After(kShowSeconds, Bind(this, &DecorationView::OnShowCompleted));
    // Picks up a room whose tasks are done but whose ending is not. If the story was seen and the
    // gift not claimed, this holds, and FinishRoom skips the story and goes to the gift.
    if (_roomData->CheckCompletedAllTasks() && !(_roomData->IsFinishPlot() && _roomData->DidClaimReward)) {
        StartRoutine(FinishRoom(kResumeSeconds, TouchHold::Take()));
    }
}

void DecorationView::OnCloseClicked() {
    if (IsButtonEnable()) {
        PlayDismissAnimaton();
    }
}

bool DecorationView::OnKeyBackClicked() {
    // While a guide is running, the back key leaves the view open.
    if (!GuideMainData::Instance().IsHaveGuide) {
        OnCloseClicked();
    }
    return true;
}

void DecorationView::PlayDismissAnimaton() {
    constexpr float kDismissSeconds = 0.42f;
    // The flag lets the first call through and turns later ones away, so the completion is
    // scheduled once even if closing is asked for twice.
    if (!std::exchange(_isDismissing, true)) {
        Child<UIPropTipView>("TopNode/GameObject")->CheckCloseTipView();
        HideNormal();
        Tween::After(kDismissSeconds, Bind(this, &DecorationView::OnDismissCompleted));
    }
}

void DecorationView::OnDismissCompleted() {
    RemoveGuideView();
    BaseView::OnDismissCompleted();
}

void DecorationView::Update() {
    BaseView::Update();
    // The timer runs down only while the normal panels are up, and ShowNormal refills it, so the
    // first shine comes a full two seconds after they appear.
    if (_isNormalShown && (_shineTimer -= Time::Delta()) <= 0) {
        _shineTimer = kShineSeconds;
        _clearItem->ShowLight();
        std::ranges::for_each(_taskItems, [](const Ref<BuildItem>& item) { item->ShowLight(); });
    }
}

Tween DecorationView::Slide(const Ref<GameObject>& panel, Edge edge, bool in) {
    constexpr float kDesignHeight = 1920;
    constexpr float kAway = 1100;
    const Ref<BaseView> view = panel->GetInParents<BaseView>();
    // Distances are laid out for a height of 1920 and scaled to the real one. At 2400 the factor
    // is 1.25, so a top panel comes to rest at 1037.5 and a bottom one at -875.
    const float stretch = view->Node().GetRectTransform()->Height() / kDesignHeight;
    const float away = static_cast<float>(edge) * kAway * stretch;
    Tween::KillOf(panel, true);
    if (!in) {
        return Tween::LocalMoveY(panel, away, 0.4f).Ease(Ease::InOutBack);
    }
    panel->SetActive(true);
    // The panel is put beyond its edge before the tween starts, so it comes in from there wherever
    // it stood before.
    panel->SetLocalY(away);
    return Tween::LocalMoveY(panel, (edge == Edge::Top ? 830.f : -700.f) * stretch, 0.3f).Ease(Ease::OutBack);
}

void DecorationView::MovePanel(std::string_view path, Edge edge, bool in, Action<> done) {
    const Ref<GameObject> panel = Child(path);
    // The count goes down again in the completion callback, so each slide has to complete:
    // FinishBuild waits for zero.
    ++_slides;
    Slide(panel, edge, in).OnComplete(Bind(this, [this, panel, in, done = std::move(done)] {
        --_slides;
        // A leaving panel stays active until its slide is over, or it would vanish at once.
        panel->SetActive(in);
        if (done) {
            done();
        }
    }));
}

void DecorationView::ShowFinishRewards(const Ref<GameObject>& root) {
    if (_roomData) {
        PropFactory::ShowTipGiftListWithBand(root, _roomData->ListRow().Rewards);
    }
    _tipAreaId = DataManager::CurrentUser().CurMainRoomId;
}

int DecorationView::GetFinishRewardsCount() const {
    // The list holds two entries for each reward, so six entries count as 3.
    return _roomData ? static_cast<int>(_roomData->ListRow().Rewards.size() / 2) : 0;
}

int DecorationView::Funds() const {
    return DataManager::GetBagData().GetPropCount(_roomData->Currency());
}

void DecorationView::ShowNormal() {
    _isNormalShown = true;
    _shineTimer = kShineSeconds;
    MovePanel(kTopNode, Edge::Top, true);
    MovePanel(kBuildRoot, Edge::Bottom, true);
    // Clearing comes before building: the task bubbles are set up once the room no longer needs
    // it.
    if (_roomData->NeedsClearing()) {
        _clearItem->Init(0, _roomData->ListRow().ClearStar, {});
        _clearItem->PlayAnimationOpen(Funds() >= 1);
    } else {
        InitTaskItems();
    }
}

void DecorationView::HideNormal() {
    // Several paths hide the panels one after another, such as paying and then dismissing. Only
    // the first call after ShowNormal moves anything.
    if (std::exchange(_isNormalShown, false)) {
        MovePanel(kTopNode, Edge::Top, false);
        MovePanel(kBuildRoot, Edge::Bottom, false);
        _clearItem->PlayHide();
        std::ranges::for_each(_taskItems, [](const Ref<BuildItem>& item) { item->PlayHide(); });
    }
}

void DecorationView::InitTaskItems() {
    for (const Ref<BuildItem>& item : std::exchange(_taskItems, {})) {
        // Used bubbles go back to the stack, and their running actions are stopped first so that
        // none carries over into the next use.
        item->Get<ZDButton>()->StopAllActions();
        item->Node().SetActive(false);
        _itemStack.push_back(item);
    }
    const RoomResources* room = RoomResources::Current();
    for (const auto& [id, task] : _roomData->Tasks()) {
        // Bubbles are made for open tasks alone, and none without a loaded room, which supplies
        // their icons.
        if (!room || !task.IsOpen()) {
            continue;
        }
        const Ref<BuildItem> item = TakeItem();
        item->Node().SetName(fmt::format("Task{}", id));
        item->Init(id, _roomData->GetRoomConfig().GetCost(id), room->GetIconName(id));
        PlaceOverTask(item->Node(), id);
        item->PlayAnimationOpen(Funds() >= item->Cost);
        _taskItems.push_back(item);
    }
}

Ref<BuildItem> DecorationView::TakeItem() {
    if (!_itemStack.empty()) {
        const Ref<BuildItem> item = _itemStack.back();
        _itemStack.pop_back();
        return item;
    }
    const auto item = Instantiate<BuildItem>(
        _roomData->IsHelpRoom() ? "Common/Item/HelpBuildItem" : "Common/Item/BuildItem", _container);
    // The handler is added at creation and not on reuse, where a second one would make a single
    // tap pay twice. It reads the bubble's task when tapped, so Init can give the bubble a new
    // one.
    item->Get<ZDButton>()->OnClickedEvent.Add(Bind(this, [this, item] { OnBuildClicked(item); }));
    return item;
}

void DecorationView::PlaceOverTask(GameObject& marker, int taskId) const {
    if (const BuildConf* positions = _roomData->GetBuildConf()) {
        // Task ids start at 1 and positions at 0, so task 3 takes position 2.
        marker.SetPosition(Vec2(positions->ReturnBuildPos(taskId - 1)));
    }
}

void DecorationView::OnHideUIClicked(GameObject& view) {
    const bool isShown = !view.Child("Container")->IsActiveSelf();
    // The button turns transparent instead of inactive, because the next tap on it has to bring
    // the panels back.
    view.Child<CanvasGroup>("HideUI")->Alpha = isShown ? 1 : 0;
    view.Child("Container")->SetActive(isShown);
    if (const Ref<GameObject> top = view.Find(kTopNode)) {
        top->SetActive(isShown);
    }
}

void DecorationView::OnBuildClicked(const Ref<BuildItem>& item) {
    // Bubbles on their way out can still be tapped, so the panels must count as shown as well.
    if (!IsButtonEnable() || !_isNormalShown) {
        return;
    }
    Log::Info("taskData: {} {}", ToInt(_roomData->BuildingType), _roomData->RoomID);
    RemoveGuideView();
    if (Funds() < item->Cost) {
        OfferToEarn();
    } else {
        StartRoutine(Pay(item));
    }
}

void DecorationView::OfferToEarn() {
    const bool isHelp = _roomData->IsHelpRoom();
    Log::Info("No Enough {}!!!", isHelp ? "MagicStick" : "Star");
    const AlertType type = isHelp ? AlertType::EarnMagicStickView : AlertType::EarnStartView;
    if (const auto view = AlertManager::Instance().PopView<EarnStartsView>(type)) {
        view->PlayOnEvent.Add(Bind(this, [this] {
            // The wait runs on HomeView because this view is dismissed right after it starts.
            HomeView::Instance()->StartRoutine(StartLevelOnceHome());
            PlayDismissAnimaton();
        }));
    }
}

Routine DecorationView::Pay(Ref<BuildItem> item) {
    _isBusy = true;
    if (const TaskData* task = _roomData->GetTaskData(item->TaskID)) {
        Log::Info("OnBuildClicked----{} {}", item->TaskID, ToInt(task->Status));
    }
    _owed = item->Cost;
    // The place is noted now, since the bubble is hidden and may be reused before FlyStarToPro
    // needs it.
    _curbuildItemPos = item->Node().Position();
    // Lowers the number on the bar alone; TakePayment does the real subtraction.
    _bar->FakeSubNum(_owed);
    // The flag is shared, so the landing callback can still set it if this routine has ended
    // first.
    const auto hasLanded = std::make_shared<bool>(false);
    const auto play = _roomData->IsHelpRoom() ? &TopBar::PlayUseMagicStick : &TopBar::PlayUseStar;
    ((*_bar).*play)(_owed, item->DoitStarGo(), SelfContained([hasLanded] { *hasLanded = true; }));
    co_await Until([hasLanded] { return *hasLanded; });
    item->PlayHide();
    co_await Seconds(kItemHideSeconds);
    HideNormal();
    if (item == _clearItem) {
        ClearClutter();
    } else {
        OnTaskPaid(item->TaskID);
    }
}

void DecorationView::TakePayment() {
    // Clearing the debt as it is read means that one payment is charged once. Restyling owes
    // nothing, so it passes through here free.
    if (const int owed = std::exchange(_owed, 0); owed > 0) {
        DataManager::GetBagData().Sub(_roomData->Currency(), owed);
        DataManager::SaveUserData();
        ZDEventCenter::Instance().PostEvent(DataConstant::CustomEvent_UpdatedStars);
    }
}

void DecorationView::ClearClutter() {
    // The room is marked as cleared and paid for before the animation, which then has no say in
    // the outcome.
    _roomData->FinishClear();
    TakePayment();
    const Action<> resume = Bind(this, [this] {
        RoomResources::Current()->SetUnClearGrayNode(true);
        _isBusy = false;
        ShowNormal();
    });
    if (const auto clutter = RoomResources::Current()->Root()->Find<ClearAnimationCtrl>("101")) {
        clutter->SetCallBack(resume);
        clutter->PlayClearAnimation();
    } else {
        // With no clutter animation to wait for, the panels return straight away.
        resume();
    }
}

void DecorationView::CompleteTask(int taskId, int skinId) {
    // Has to be read before TakePayment sets _owed to 0. It keeps a restyling in a completed room
    // from reporting the room as completed again.
    const bool wasPaid = _owed > 0;
    _roomData->GetTaskData(taskId)->Status = TaskStatus::Completed;
    TakePayment();
    Log::Info("OnConfirmSkin: {} {}", skinId, _roomData->DataFileName());
    _roomData->GetSlotData(taskId)->SelectedSkinID = skinId;
    // Runs after the task is marked as completed and before the save, so that what it unlocks is
    // stored along with the task.
    _roomData->CheckUnlockTasks();
    _roomData->Save();
    if (wasPaid && _roomData->CheckCompletedAllTasks()) {
        (_roomData->IsHelpRoom() ? TAManager::HelpDesignCompleted : TAManager::DesignCompleted)(_roomData->RoomID);
    }
}

Routine DecorationView::PlayArrival(int taskId, int skinId) const {
    const Ref<RoomNodeInfo> node = RoomResources::Current()->GetRoomNode(taskId, skinId);
    if (!node) {
        co_return;
    }
    const SkinBuildType kind = _roomData->GetRoomConfig().GetSkinBuildType(taskId);
    const bool hasOwnClip = kind == SkinBuildType::Custom || kind == SkinBuildType::OldAndNewAni;
    // A skin with its own clip is followed to the end of that clip, or until it is destroyed. If
    // the clip does not start, the controller takes over and says how long to wait.
    if (const auto clips = node->Get<Animation>(); hasOwnClip && clips && clips->Play()) {
        co_await Until([clips] { return !clips || !clips->IsPlaying(); });
    } else if (const auto controller = node->Get<BuildAnimationController>()) {
        co_await Seconds(controller->PlayBuildShow(kind));
    }
    if (const Ref<GameObject> sparks = node->Find("Sparks")) {
        RoomResources::PlayBuildSparks(*sparks, node->Node());
        SoundManager::PlayEffect(SoundEffect::BuildSlotParticle);
    }
}

Routine DecorationView::PlayPlot(int plot) {
    // The story shows the room between its dialogue and its lower band, where the eye that hides this view's panels
    // would stand out. It comes back when the story is over, or when the view goes first.
    struct EyeAway {
        Ref<GameObject> eye;
        // Running in the destructor brings the eye back on both ways out: the normal end of the
        // routine and its early destruction.
        ~EyeAway() {
            if (eye) {
                eye->SetActive(true);
            }
        }
    };
    const EyeAway away{Find("HideUI")};
    if (away.eye) {
        away.eye->SetActive(false);
    }
    const RoomConfig& config = _roomData->GetRoomConfig();
    if (plot < 1) {
        Log::Info("No Plot!!");
    }
    co_await PlotView::Play(_roomData->BuildingType, _roomData->RoomID, plot);
    // Seeing the last node's story marks the room's story as finished, provided that all tasks are
    // completed. FinishRoom then does not play it a second time.
    if (plot == config.GetSlot(config.GetLastNodeId()) && _roomData->CheckCompletedAllTasks()) {
        _roomData->FinishLastPlot();
    }
}

Routine DecorationView::FinishBuild(int taskId) {
    constexpr float kBarSeconds = 0.3f;
    co_await PlayPlot(_roomData->GetRoomConfig().GetSlot(taskId));
    ShowNormal();
    // The star aims at the bar's position as read at take-off, so the panels must have come to
    // rest first.
    co_await Until([this] { return _slides == 0; });
    co_await FlyStarToPro();
    // The last task locks all touch from the moment the bar starts to fill until the gift is open.
    TouchHold hold;
    if (_roomData->CheckCompletedAllTasks()) {
        hold.Retake();
    }
    // The exchange hands over the old value and stores the new one: with 40 shown and 60 reached,
    // the bar grows from 40 and the next build starts from 60.
    RoomProgress::Grow(Child(kProgress), std::exchange(_shownProgress, _roomData->Progress()), *_roomData, kBarSeconds);
    co_await Seconds(kBarSeconds);
    _isBusy = false;
    // The hold is taken for the last task alone, so it also tells whether the room is done. Moving
    // it on keeps touch locked without a gap.
    if (hold.IsHeld()) {
        co_await FinishRoom(0, std::move(hold));
    }
}

Routine DecorationView::FlyStarToPro() {
    constexpr float kFlightSeconds = 0.8f;
    constexpr float kLingerSeconds = 0.2f;
    const Ref<GameObject> star = Child("Container/FlyStar");
    const Vec3 start = _curbuildItemPos;
    const Vec3 end = Child(kProgress)->Position();
    // The flight bows towards the middle of the screen. From (-4, 0) to (0, 8), inwards is +1 and
    // the control points are (-3, 0) and (0, 4).
    const Vec3 inwards(start.x < 0 ? 1 : -1, 0, 0);
    SoundManager::PlayEffect(SoundEffect::BuildSlotProgress);
    star->SetPosition(start);
    star->SetActive(true);
    Tween::Path(star, {end, start + inwards, (start + end) * 0.5f + inwards * 2.f}, kFlightSeconds,
                PathType::CubicBezier)
        .Ease(Ease::OutSine);
    co_await Seconds(kFlightSeconds);
    // The trail fades on the bar before the star goes.
    Tween::After(kLingerSeconds, Bind(star, [star] { star->SetActive(false); }));
}

Routine DecorationView::FinishRoom(float delay, TouchHold hold) {
    // Stays set until the end, since the view is dismissed here; ReinvokeInOnEnable clears it for
    // the next showing.
    _isBusy = true;
    co_await Seconds(delay);
    if (!_roomData->IsFinishPlot()) {
        // The story is tapped through.
        hold.Release();
        const RoomConfig& config = _roomData->GetRoomConfig();
        const int plot = config.GetSlot(config.GetLastNodeId());
        co_await PlayPlot(plot);
        // Touch is locked again between the story and the gift, so no tap lands on the view in
        // between.
        hold.Retake();
        if (plot < 1 && _roomData->IsHelpRoom()) {
            // A rescue without a last story still lets a moment pass before its gift.
            constexpr float kBeforeGiftSeconds = 0.2f;
            co_await Seconds(kBeforeGiftSeconds);
        }
    }
    Log::Info("Finish This Room!!!!");
    const AlertType type = _roomData->IsHelpRoom() ? AlertType::HelpBuildGiftView : AlertType::BuildGiftView;
    if (const auto gift = AlertManager::Instance().PopView<BuildGiftView>(type)) {
        gift->SetRewardsList(_roomData->ListRow().Rewards);
    }
    hold.Release();
    PlayDismissAnimaton();
}

GuideMainView& DecorationView::GuideOverlay() {
    // The overlay is made on first use and shared by the steps that follow, until RemoveGuideView
    // ends it.
    if (!_guideView) {
        _guideView = UIMgr::AddGuideView(AlertManager::Instance().TopTransform());
    }
    return *_guideView;
}

void DecorationView::RemoveGuideView() {
    if (_guideView) {
        // The member is cleared before the guide ends, so a call to GuideOverlay from then on
        // makes a new overlay.
        std::exchange(_guideView, nullptr)->EndGuide();
    }
}

}  // namespace Game
