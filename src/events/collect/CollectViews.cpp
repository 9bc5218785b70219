/*
 * Builds the popups of the collect event and settles their rewards. A popup gets its activity
 * through Init, draws title, ground and progress from it, and pays what has been reached when a
 * claim or close button is pressed. The order is the same in each claim: pay, mark as claimed,
 * save, and only then play the show. A finished activity is dropped from its popup, and the
 * activities that opened meanwhile follow one after another. OnMainTaskRewardCallBack is copied
 * along to the end of that walk, since the popup that holds it may be gone by then.
 */
#include "events/collect/CollectViews.h"

#include "app/config/ConfigManager.h"
#include "app/data/DataConstant.h"
#include "app/data/DataManager.h"
#include "app/time/TimeUtil.h"
#include "app/views/AlertManager.h"
#include "app/views/EventSystemHelper.h"
#include "assets/atlases/DynamicAtlasMgr.h"
#include "economy/presentation/Stagecraft.h"
#include "economy/presentation/effects/EffectMgr.h"
#include "economy/presentation/layer/PlayRewardData.h"
#include "economy/presentation/layer/RewardsEffect.h"
#include "economy/presentation/popups/NormalGift.h"
#include "economy/presentation/props/PropFactory.h"
#include "economy/presentation/tips/UIPropTipView.h"
#include "economy/wallet/BagData.h"
#include "economy/wallet/EventRewards.h"
#include "economy/wallet/PropClassify.h"
#include "engine/render/Sprite.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Outline.h"
#include "engine/ui/Text.h"
#include "events/collect/CollectData.h"
#include "events/collect/CollectHelper.h"
#include "events/collect/CollectRewardConf.h"
#include "framework/runtime/ZDEventCenter.h"
#include "framework/widgets/buttons/ZDButton.h"
#include "framework/widgets/text/ZDLocalizedText.h"
#include "home/guides/GuideMainView.h"
#include "home/guides/UIMgr.h"
#include "home/tasks/EventPopups.h"
#include "services/analytics/TAManager.h"

namespace Game {

using namespace Stagecraft;

namespace {

constexpr float kTouchRelease = 30;
/// The three-step bar: its length, and the least that shows once anything is gathered.
constexpr float kStepBar = 245;
// This is the largest inset from the right end: 245 - 210 leaves at least 35 visible. The single
// bar keeps 825 - 795 = 30.
constexpr float kStepBarLeast = 210;
constexpr float kSingleBar = 825;
constexpr float kSingleBarLeast = 795;

/// "#RRGGBB", or nothing for any other text.
std::optional<Color> HtmlColor(const std::string& html) {
    return html.size() == 7 && html[0] == '#' ? Color::Parse(html) : std::nullopt;
}

CollectData& Collect() {
    return CollectData::Current();
}

// The list runs id, amount, id, amount. Gold entries with a positive amount are reported, each on
// its own; a trailing id without an amount is skipped.
void ReportCoins(const std::vector<int>& pairs) {
    for (size_t at = 0; at + 1 < pairs.size(); at += 2) {
        if (pairs[at] == ToInt(PropID::Gold) && pairs[at + 1] > 0) {
            TAManager::CoinsChanged(TAEventCoins(TACoinBonus::Collect, pairs[at + 1]));
        }
    }
}

/// Sets the right end of a bar's fill: empty at 0, and never thinner than `length - least` once anything is in.
void SetBar(GameObject& handle, int num, int target, float length, float least) {
    // A target of 0 counts as empty rather than dividing by zero, and overshoot is cut to a full
    // bar.
    const float ratio = target == 0 ? 0.f : std::min(1.f, static_cast<float>(num) / static_cast<float>(target));
    const float gap = length - length * ratio;
    handle.SetActive(ratio > 0);
    const auto rect = handle.Get<RectTransform>();
    Vec2 offset = rect->OffsetMax();
    // The right edge moves inwards by the gap, up to `least`. On the three-step bar 1 of 10 gives
    // a gap of 220.5, cut to 210, so 35 shows; 5 of 10 gives 122.5 and is used as it is. At 0 the
    // full gap of 245 is set and the handle is hidden.
    offset.x = gap > least && ratio != 0 ? -least : -gap;
    rect->SetOffsets(rect->OffsetMin(), offset);
}

void ShowFirstReward(const GameObject& root, std::string_view path, const std::vector<int>& rewards) {
    const std::vector<int> shown = PropFactory::GoldToPileOfGold(rewards);
    if (shown.size() < 2 || !root.Child(path)) {
        return;
    }
    if (const auto view =
            PropFactory::NewUIPropView(root.Child(path), static_cast<PropID>(shown[0]), shown[1], false)) {
        view->SetActive(true);
    }
}

/// From the props atlas, which the start task fills as the home screen loads, or else on its own.
SpritePtr IconOf(CollectType type) {
    const std::string name = CollectHelper::GetMainViewCollectIconName(type);
    const SpritePtr packed = DynamicAtlasMgr::Instance().GetDynamicAtlasByType(DynamicAtlasType::Props).GetSprite(name);
    return packed ? packed : Sprite::Load(fmt::format("Collect/{}.bytes", name));
}

// Returns null for an activity with neither three steps nor one target, and passes on a null from
// PopView. The popup comes back without its activity, so the caller still has to call Init.
Ref<CollectMainView> PopActivityView(const CollectActivityData& activity) {
    AlertManager& alerts = AlertManager::Instance();
    if (activity.IsMore()) {
        return alerts.PopView<CollectMainView_More>(AlertType::CollectMainView_More);
    }
    if (activity.IsSingle()) {
        return alerts.PopView<CollectMainView_Single>(AlertType::CollectMainView_Single);
    }
    return nullptr;
}

/// Shows the activities of the list from `at` on, each when the one before has gone, and then calls `chain` (the
/// callback of the popup that began it, which may be gone by then). Each shown view's dismissal carries the rest of
/// the walk, so nothing outlives the last view.
void ShowActivitiesFrom(std::vector<CollectActivityData*> list, size_t at, Action<> chain, bool withButtons) {
    // One popup per call: a list of two shows entry 0, whose dismissal calls this with 1, whose
    // dismissal calls it with 2; that is past the end, so `chain` runs. A popup that cannot be
    // opened ends the walk the same way, and the entries after it are not shown.
    const Ref<CollectMainView> view = at < list.size() ? PopActivityView(*list[at]) : nullptr;
    if (!view) {
        if (chain) {
            chain();
        }
        return;
    }
    if (withButtons) {
        EventPopups::ShowButton(CollectHelper::GetButtonType(list[at]->collectType));
    }
    view->Init(list[at]);
    view->OnAlertDidDismiss += SelfContained([list = std::move(list), at, chain = std::move(chain), withButtons](
                                                 BaseView*) { ShowActivitiesFrom(list, at + 1, chain, withButtons); });
}

/// After a finished activity has paid: the activities that opened meanwhile, while the collection still runs, then
/// `chain`.
void ShowNewActivities(Action<> chain) {
    CollectData& collect = Collect();
    std::vector<CollectActivityData*> list = collect.IsOpen && collect.EndTime >= TimeUtil::Now()
                                                 ? collect.GetNewCollectActivityList()
                                                 : std::vector<CollectActivityData*>{};
    // The list was taken above, so it survives the clearing. Clearing and saving come before the
    // first popup, and also happen when the collection is over and nothing is shown.
    collect.ClearNewCollectActivityList();
    DataManager::SaveUserData();
    ShowActivitiesFrom(list, 0, std::move(chain), true);
}

}  // namespace

void CollectMainView::StartInit() {
    BaseView::StartInit();
    _popupStyle = PopupStyle::Bounce;
    BindButton("Container/HelpBtn", Bind(this, &CollectMainView::OnHelpBtnClick));
    // The lambda asks the event for the time left and not the activity, so the clock does not
    // depend on `_collectActivityData`, which a claim sets to null.
    _clock.Bind(*this, "Container/Time", [] { return Collect().GetShownLeft(); });
}

void CollectMainView::Init(CollectActivityData* collectActivityData) {
    _collectActivityData = collectActivityData;
    // The three helpers below read the activity without a check of their own, so a null one must
    // stop here.
    if (!_collectActivityData) {
        return;
    }
    InitTitle();
    InitViewBg();
    InitHelpBtn();
}

void CollectMainView::InitTitle() {
    const CollectType type = _collectActivityData->collectType;
    if (const auto title = Child<ZDLocalizedText>("Container/Title")) {
        // The text key is numbered by the type: number 2 reads Collect.Title2.
        title->SetLocalized(fmt::format("Collect.Title{}", ToInt(type)), LocalizedFileTag::Collect);
    }
    // The title's edge and shadow take the colour of the type.
    const Ref<GameObject> title = Child("Container/Title");
    if (!title) {
        return;
    }
    if (const Ref<Outline> outline = title->Get<Outline>()) {
        if (const auto color = HtmlColor(CollectHelper::GetCollectMainViewTitleOutlineName(type))) {
            outline->EffectColor = *color;
        }
    }
    if (Shadow* const shadow = Outline::PlainShadowOn(*title)) {
        if (const auto color = HtmlColor(CollectHelper::GetCollectMainViewTitleShadowName(type))) {
            shadow->EffectColor = *color;
        }
    }
}

void CollectMainView::InitViewBg() {
    const auto background = Child<Image>("Container/Bg");
    if (!background) {
        return;
    }
    const std::string name = CollectHelper::GetCollectMainViewBgName(_collectActivityData->collectType);
    if (const SpritePtr sprite = Sprite::Load("Collect/" + name + ".bytes")) {
        background->SetSprite(sprite);
    }
}

/// The red pieces need no help; the other kinds do.
void CollectMainView::InitHelpBtn() {
    Show(Node(), "Container/HelpBtn", _collectActivityData->collectType != CollectType::Red);
}

void CollectMainView::OnShowCompleted() {
    BaseView::OnShowCompleted();
    CheckGuide();
}

// The first bomb, top or rainbow activity that a player sees points at its help.
void CollectMainView::CheckGuide() {
    if (!_collectActivityData || _collectActivityData->collectType == CollectType::Red || Collect().IsFinishGuide) {
        return;
    }
    ShowClickHelpGuide();
    // The guide is marked as done as soon as it is put up, not when help is pressed. One flag in
    // the event data covers the bomb, top and rainbow kinds together.
    Collect().FinishGuide();
    DataManager::SaveUserData();
}

void CollectMainView::ShowClickHelpGuide() {
    constexpr Vec2 kArrowOffset{200, 0};
    const Ref<GameObject> help = Child("Container/HelpBtn");
    if (!help) {
        return;
    }
    if (!_guideView) {
        _guideView = UIMgr::AddGuideView(EffectMgr::GetTopTransform());
    }
    _guideView->Node().SetActive(true);
    _guideView->SetBlackBg();
    _guideView->SetGuideBtnWithArrow(help, kArrowOffset);
}

bool CollectMainView::OnKeyBackClicked() {
    // While the guide is up this returns true without asking BaseView, so BaseView's own back
    // handling does not run until RemoveGuideView has cleared the reference.
    return _guideView || BaseView::OnKeyBackClicked();
}

void CollectMainView::RemoveGuideView() {
    if (_guideView) {
        _guideView->EndGuide(true);
        _guideView = nullptr;
    }
}

void CollectMainView::OnHelpBtnClick() {
    if (!_collectActivityData || _collectActivityData->collectType == CollectType::Red) {
        return;
    }
    // The guide asks for this press, so it ends here, before the help popup opens; this also hands
    // the back key to BaseView again.
    RemoveGuideView();
    const CollectType type = _collectActivityData->collectType;
    const AlertType help = type == CollectType::Top       ? AlertType::HelpCollectView_Top
                           : type == CollectType::Rainbow ? AlertType::HelpCollectView_Rainbow
                                                          : AlertType::HelpCollectView_Bomb;
    if (const auto view = AlertManager::Instance().PopView<HelpCollectView>(help)) {
        view->Init(type);
    }
}

void CollectMainView::InvokeOnMainTaskRewardCallBack() const {
    // The callback is optional: OpenView in RegisterCollect.cpp, for one, opens popups without
    // setting it.
    if (OnMainTaskRewardCallBack) {
        OnMainTaskRewardCallBack();
    }
}

void CollectMainView::CheckShowNextCollectView() {
    CollectData& collect = Collect();
    if (collect.IsOpen && collect.EndTime >= TimeUtil::Now()) {
        std::vector<CollectActivityData*> list = collect.GetNewCollectActivityList();
        if (!list.empty()) {
            // Taken, cleared and saved before showing, as in ShowNewActivities. Here, though, an
            // empty list or a closed event skips the clearing and goes straight to the callback.
            collect.ClearNewCollectActivityList();
            DataManager::SaveUserData();
            ShowNextCollectView(std::move(list), 0);
            return;
        }
    }
    InvokeOnMainTaskRewardCallBack();
}

// The chain runs on the view that started it, also once that view has gone, and ends with its reward callback.
void CollectMainView::ShowNextCollectView(std::vector<CollectActivityData*> list, size_t index) {
    if (index >= list.size()) {
        InvokeOnMainTaskRewardCallBack();
        return;
    }
    CollectActivityData* activity = list[index];
    EventPopups::ShowButton(CollectHelper::GetButtonType(activity->collectType));
    const Ref<CollectMainView> view = PopActivityView(*activity);
    if (!view) {
        InvokeOnMainTaskRewardCallBack();
        return;
    }
    view->Init(activity);
    view->OnAlertDidDismiss += SelfContained([chain = OnMainTaskRewardCallBack, list, index](BaseView*) {
        // The popup that started the chain may be gone: carry its callback along.
        ShowActivitiesFrom(list, index + 1, chain, false);
    });
}

std::vector<int> CollectMainView::CardReward(const CollectActivityData& activity) {
    const EventRewards::CardPacks& packs = EventRewards::Instance().Packs;
    // IsOpen is a callable that may be unset, so it is tested before it is called. Unset or false
    // means no card packs.
    if (!packs.IsOpen || !packs.IsOpen()) {
        return {};
    }
    // The index comes from the type and the target type together. Index 0 stands for a combination
    // without card packs, and an index without a configured reward also gives an empty list, which
    // the callers read as no cards.
    const int index = CollectHelper::GetCollectNameIndex(activity.collectType, activity.collectTargetType);
    return index == 0 ? std::vector<int>{}
                      : ConfigManager::GetConfig<CollectRewardConf>().GetCardReward(index).value_or(std::vector<int>{});
}

// The bag has drawn the card packs of the grant already; what they came to shows once the rewards have flown.
void CollectMainView::PlayRewardsThen(const std::vector<int>& rewards, const Action<>& then) {
    // This is only the show: the rewards have to be paid before it is called. The card packs, and
    // after them `then`, wait for the end of the flight.
    const Action<> packs = SelfContained([then] { EventRewards::ShowCardPacks(then); });
    RewardsEffect& layer = RewardsEffect::Instance();
    layer.SetRoot(EffectMgr::GetTopTransform());
    // Coins are played as coins, so that they fly into the coin counters, which the grant has left as they were.
    if (const auto play = rewards.empty()
                              ? nullptr
                              : layer.PlayRewards(PropClassify(rewards, 1), RewardsEffect::PosGroupType::Group1)) {
        play->OnPlayFinished += packs;
    } else {
        packs();
    }
}

void CollectMainView::GiftThen(const std::vector<int>& rewards, const Action<>& then) {
    const Action<> packs = SelfContained([then] {
        // The gift holds the input while its props fly.
        EventSystemHelper::SetTouchEnable(true, kTouchRelease);
        EventRewards::ShowCardPacks(then);
    });
    const auto gift =
        rewards.size() < 2 ? nullptr : AlertManager::Instance().PopView<NormalGift>(AlertType::NormalGiftView);
    // Fewer than two numbers make no pair of id and amount, so no box opens. The same `packs` step
    // runs then, touch release included, and `then` is still reached.
    if (!gift) {
        packs();
        return;
    }
    gift->SetRewardsList(rewards);
    gift->OnGiftEndCallBack = packs;
}

// Three steps.

void CollectMainView_More::StartInit() {
    CollectMainView::StartInit();
    for (int step = 0; step < 3; ++step) {
        if (const auto button = Child<ZDButton>(fmt::format("Container/CollectItem{}/GetRewardRoot", step + 1))) {
            // The items in the scene are numbered from 1 while the handler counts from 0:
            // CollectItem1 calls OnGetRewardBtnClick(0).
            button->OnClickedEvent += Bind(this, [this, step] { OnGetRewardBtnClick(step); });
        }
    }
}

void CollectMainView_More::Init(CollectActivityData* collectActivityData) {
    CollectMainView::Init(collectActivityData);
    InitCollectItem();
}

void CollectMainView_More::InitCollectItem() {
    if (!_collectActivityData) {
        return;
    }
    CollectActivityData& activity = *_collectActivityData;
    const std::vector<int> cards = CardReward(activity);
    for (int index = 0; index < 3; ++index) {
        const int step = index + 1;
        const Ref<GameObject> item = Child(fmt::format("Container/CollectItem{}", step));
        // Exactly one of three states shows: claimed, reached but not claimed, or still
        // collecting. Claimed is tested first and wins over reached.
        const bool claimed = activity.IsGetReward_More(step);
        const bool reached = activity.IsFinishCollect_More(step);
        Show(*item, "ClaimedRoot", claimed);
        Show(*item, "GetRewardRoot", !claimed && reached);
        Show(*item, "CollectRoot", !claimed && !reached);
        if (claimed) {
            continue;
        }
        const int target = activity.GetCollectTarget_More(step);
        const GameObject& root = *item->Child(reached ? "GetRewardRoot" : "CollectRoot");
        // A reached step shows its target twice, so gathering past it is hidden: 26 gathered for a
        // target of 20 reads 20/20, while 12 reads 12/20.
        Write(root, "Progress/Text", fmt::format("{}/{}", reached ? target : activity.CurrentCollectNum, target));
        if (!reached) {
            SetBar(*root.Child("Progress/Handle"), activity.CurrentCollectNum, target, kStepBar, kStepBarLeast);
            Paint(root, "Text/Icon", IconOf(activity.collectType));
        }
        const std::vector<int>& rewards = *activity.GetReward_More(step);
        // The box replaces the plain reward at the last step only, and only while there are card
        // packs to give; otherwise step 3 looks like the others.
        const bool isGift = step == 3 && !cards.empty();
        Show(root, "RewardRoot/Reward", !isGift);
        Show(root, "RewardRoot/Gift", isGift);
        if (!isGift) {
            ShowFirstReward(root, "RewardRoot/Reward", rewards);
        } else if (const auto tip = root.Child<UIPropTipView_CollectGift>("RewardRoot/Gift")) {
            std::vector<int> shown = PropFactory::GoldToPileOfGold(rewards);
            shown.insert(shown.end(), cards.begin(), cards.end());
            tip->SetRewards(std::move(shown));
        }
    }
}

void CollectMainView_More::OnGetRewardBtnClick(int index) {
    if (!_collectActivityData || !_collectActivityData->IsMore() || index < 0 || index > 2) {
        return;
    }
    CollectActivityData& activity = *_collectActivityData;
    const int step = index + 1;
    const std::vector<int> rewards = *activity.GetReward_More(step);
    if (activity.IsGetReward_More(step) || !activity.IsFinishCollect_More(step) || rewards.empty()) {
        return;
    }
    // `granted` is what is paid, card packs included; `rewards` stays without them for the coin
    // report and the flight from the item.
    std::vector<int> granted = rewards;
    const std::vector<int> cards = step == 3 ? CardReward(activity) : std::vector<int>{};
    granted.insert(granted.end(), cards.begin(), cards.end());
    // The second argument is true only for a claim without packs, whose props fly up from the item
    // below. The claims that play a gift or a flight from the middle pass false.
    CollectData::Pay(granted, cards.empty());
    // Marking and saving come right after paying and before the show, so that the save holds the
    // payment and the claim together.
    activity.ClaimReward_More(step);
    DataManager::SaveUserData();
    ReportCoins(rewards);
    // Has to follow the claim: ShowClaimedUI does nothing for a step that is not marked as
    // claimed.
    ShowClaimedUI(index);
    ZDEventCenter::Instance().PostEvent(DataConstant::CollectButtonSplash, activity.collectType, 0);
    if (!cards.empty()) {
        Log::Info("领取卡包奖励");
        // The last step with card packs comes in a gift, and the popup stays.
        GiftThen(granted, SelfContained([] {}));
        // Claiming the last step does not finish the activity; OnCloseClicked does that once all
        // three steps are claimed.
        return;
    }
    if (const Ref<GameObject> from = Child(fmt::format("Container/CollectItem{}/RewardFlyRoot", step))) {
        RewardsEffect::Instance().SetRoot(EffectMgr::GetTopTransform());
        RewardsEffect::Instance().PlayPropListFlyUpFade(PropFactory::GoldToPileOfGold(rewards), PositionOf(from), 1,
                                                        {});
    }
}

void CollectMainView_More::ShowClaimedUI(int index) {
    if (!_collectActivityData || !_collectActivityData->IsGetReward_More(index + 1)) {
        return;
    }
    const Ref<GameObject> item = Child(fmt::format("Container/CollectItem{}", index + 1));
    Show(*item, "ClaimedRoot", true);
    Show(*item, "GetRewardRoot", false);
    Show(*item, "CollectRoot", false);
}

void CollectMainView_More::CliamAllRemainRewards() {
    // Closing claims through here: with nothing to claim, the opener still gets its callback, or it would wait.
    if (!_collectActivityData || _collectActivityData->IsGetAllReward_More()) {
        InvokeOnMainTaskRewardCallBack();
        return;
    }
    CollectActivityData& activity = *_collectActivityData;
    std::vector<int> remaining = activity.GetAllRemainReward_More();
    if (remaining.empty()) {
        InvokeOnMainTaskRewardCallBack();
        return;
    }
    // Read before ClaimAllReward_More below, while the third step still counts as unclaimed. The
    // packs belong to that step, so they are added only when it is being claimed now, not when the
    // player took it earlier.
    const bool withCards = activity.IsFinishCollect_More_3() && !activity.IsGetMoreReward_3;
    if (withCards) {
        const std::vector<int> cards = CardReward(activity);
        if (!cards.empty()) {
            Log::Info("领取卡包奖励");
        }
        remaining.insert(remaining.end(), cards.begin(), cards.end());
    }
    CollectData::Pay(remaining, false);
    ReportCoins(remaining);
    // Claiming comes before finishing, and both before the save. Then the pointer is cleared, so a
    // further press on a claim or close button finds no activity and pays nothing more.
    activity.ClaimAllReward_More();
    Collect().FinishCollectActivity(&activity);
    _collectActivityData = nullptr;
    DataManager::SaveUserData();
    // This popup is gone by then; the next activities are shown for it.
    PlayRewardsThen(remaining, SelfContained([chain = OnMainTaskRewardCallBack] { ShowNewActivities(chain); }));
}

void CollectMainView_More::OnCloseClicked() {
    if (IsAnimating()) {
        return;
    }
    if (_collectActivityData) {
        CollectActivityData& activity = *_collectActivityData;
        const CollectData& collect = Collect();
        const bool ended = !collect.IsOpen || collect.EndTime < TimeUtil::Now();
        // Closing claims in two cases: the event is over and something is left, or the third step
        // is reached and something is left. If the first step is reached while the event runs and
        // the third is not, neither holds, and the first stays claimable on its own button.
        if ((ended && activity.HaveRemainReward()) ||
            (activity.IsFinishCollect_More_3() && !activity.IsGetAllReward_More() && activity.HaveRemainReward())) {
            CliamAllRemainRewards();
        } else if (activity.IsGetAllReward_More()) {
            Collect().FinishCollectActivity(&activity);
            _collectActivityData = nullptr;
            DataManager::SaveUserData();
            CheckShowNextCollectView();
        } else {
            InvokeOnMainTaskRewardCallBack();
        }
    }
    BaseView::OnCloseClicked();
}

// One target.

void CollectMainView_Single::StartInit() {
    CollectMainView::StartInit();
    BindButton("Container/ClaimUI/ClaimButton", Bind(this, &CollectMainView_Single::OnClaimBtnClick));
}

void CollectMainView_Single::Init(CollectActivityData* collectActivityData) {
    CollectMainView::Init(collectActivityData);
    InitViewUI();
}

void CollectMainView_Single::InitViewUI() {
    if (!_collectActivityData) {
        Log::Error("collectActivityData is null");
        return;
    }
    const CollectActivityData& activity = *_collectActivityData;
    const int target = activity.GetCollectTarget_Single();
    const bool reached = activity.IsFinishCollect_Single();
    Show(Node(), "Container/ClaimUI", reached);
    Show(Node(), "Container/CollectUI", !reached);
    if (reached) {
        Write(Node(), "Container/ClaimUI/Progress/Text", fmt::format("{}/{}", target, target));
    } else {
        Write(Node(), "Container/CollectUI/Progress/Text", fmt::format("{}/{}", activity.CurrentCollectNum, target));
        SetBar(*Child("Container/CollectUI/Progress/Handle"), activity.CurrentCollectNum, target, kSingleBar,
               kSingleBarLeast);
        Paint(Node(), "Container/CollectUI/CollectTxt/Icon", IconOf(activity.collectType));
    }
    if (const auto gift = Child<UIPropTipView_CollectGift>("Container/CollectUI/Gift")) {
        // The tip lists the rewards that OnClaimBtnClick would pay, since both read
        // GetFinishRewards; it is filled whether or not the target is reached.
        gift->SetRewards(GetFinishRewards());
    }
}

std::vector<int> CollectMainView_Single::GetFinishRewards() const {
    std::vector<int> rewards;
    // Without a single-target activity the list stays empty, so a claim must call this before it
    // clears `_collectActivityData`.
    if (_collectActivityData && _collectActivityData->IsSingle()) {
        rewards = _collectActivityData->SingleReward;
        const std::vector<int> cards = CardReward(*_collectActivityData);
        rewards.insert(rewards.end(), cards.begin(), cards.end());
    }
    Log::Info("GetFinishRewards: {}", rewards.size());
    return rewards;
}

void CollectMainView_Single::OnClaimBtnClick() {
    // A second press stops here, since a claim leaves the pointer null. IsGetSingleReward stops a
    // popup whose activity has been paid elsewhere.
    if (!_collectActivityData || !_collectActivityData->IsSingle() || _collectActivityData->IsGetSingleReward ||
        !_collectActivityData->IsFinishCollect_Single()) {
        return;
    }
    CollectActivityData& activity = *_collectActivityData;
    const std::vector<int> rewards = GetFinishRewards();
    CollectData::Pay(rewards, false);
    ReportCoins(rewards);
    activity.GetSingleReward();
    Collect().FinishCollectActivity(&activity);
    _collectActivityData = nullptr;
    DataManager::SaveUserData();
    const Action<> chain = OnMainTaskRewardCallBack;
    // Calls the base version and not the override: with the activity cleared, the override would
    // run the callback at once, before the gift and the new activities. The callback has been
    // copied first because the popup is closing.
    BaseView::OnCloseClicked();
    // A reached target with nothing to pay still closes the popup and moves on.
    GiftThen(rewards, SelfContained([chain] { ShowNewActivities(chain); }));
}

void CollectMainView_Single::OnCloseClicked() {
    if (IsAnimating()) {
        return;
    }
    if (!_collectActivityData) {
        Log::Error("collectActivityData is null");
    } else if (_collectActivityData->IsFinishCollect_Single() && !_collectActivityData->IsGetSingleReward) {
        Log::Info("OnCloseClicked OnClaimBtnClick");
        // OnClaimBtnClick closes the popup and carries the callback to the end of its walk, so
        // this path must not do either again.
        OnClaimBtnClick();
        return;
    }
    Log::Info("OnCloseClicked OnCloseClicked");
    // Nothing to claim here (the target is not reached, or another popup of the same activity has paid it): the
    // opener still gets its callback, or it would wait.
    InvokeOnMainTaskRewardCallBack();
    BaseView::OnCloseClicked();
}

void HelpCollectView::Init(CollectType collectType) {
    _collectType = collectType;
    if (const auto title = Child<ZDLocalizedText>("Container/Title/Text")) {
        // The same text key as in the activity popup, so a changed text shows in both.
        title->SetLocalized(fmt::format("Collect.Title{}", ToInt(collectType)), LocalizedFileTag::Collect);
    }
}

}  // namespace Game
