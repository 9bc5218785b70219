/*
 * Drives the season pass popups: start and end notices, task lists, box rewards and the offers
 * that sell the paid tracks. A caller opens a view and hands it its data through an Init method;
 * the view fills its nodes by path, then runs timed tween sequences. While such a sequence runs,
 * _isShowing is set, and the close handlers of the animated views turn taps away through
 * IsAnimating. The selling popups share one base that binds buttons, writes prices and recognises
 * purchases from the product list each subclass supplies. The look of task rows and titles follows
 * the UIType of the current pass data.
 */
#include "events/mergepass/MergePassViews.h"

#include <cmath>

#include "app/data/DataManager.h"
#include "app/time/SecClock.h"
#include "app/time/TimeUtil.h"
#include "app/util/CommonUtil.h"
#include "app/views/AlertManager.h"
#include "app/views/EventSystemHelper.h"
#include "assets/atlases/DynamicAtlasMgr.h"
#include "economy/presentation/Stagecraft.h"
#include "economy/presentation/effects/EffectMgr.h"
#include "economy/presentation/layer/RewardsEffect.h"
#include "economy/presentation/props/PropFactory.h"
#include "economy/purchases/IAPManager.h"
#include "engine/animation/Animation.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/ScrollRect.h"
#include "events/mergepass/MergePassData.h"
#include "events/mergepass/MergePassHelper.h"
#include "framework/language/ZDLocalizedString.h"
#include "framework/runtime/ZDEventCenter.h"
#include "framework/widgets/text/ZDLocalizedText.h"
#include "home/tasks/ControllerManager.h"

namespace Game {
namespace {

// The largest number of finished tasks for which the list does not take drags; one more row turns
// dragging on.
constexpr int kDraggableRows = 12;
/// The count-up of the deluxe points: 26 frames at 60 a second.
constexpr float kCountUpSeconds = 26.0f / 60;
// Seconds from the start of the gift popup's clip to the reveal of the props, before the group
// delay is added.
constexpr float kGiftReveal = 1.95f;
// Seconds, used twice: once on top of the reveal time, and once per prop after the first to hold
// back the continue hint.
constexpr float kGiftGroupDelay = 0.1f;

// Asks for the current pass on each use, so no view holds on to a reference of its own.
MergePassData& Pass() {
    return MergePassData::Current();
}

/// A bar filled to its share of the track.
void SetHandle(const GameObject& root, std::string_view path, float fill) {
    // A missing node is skipped. The clamp keeps progress beyond the target at a full bar: 15 of
    // 12 gives 1.25 and is drawn as 1.
    if (const Ref<Image> handle = root.Find<Image>(path)) {
        handle->FillAmount = std::clamp(fill, 0.0f, 1.0f);
    }
}

void Titled(const Component& view, std::string_view path, const std::string& key, const std::string& color) {
    Stagecraft::Write(view.Node(), path, MergePassHelper::TitledText(key, Pass().UIType, color));
}

// The root is shown before its clips are started. The standby clip is queued, so it follows the
// opening clip instead of cutting it off.
void PlayContinue(const GameObject& root) {
    Stagecraft::Show(root, "Container/Continueroot");
    if (const Ref<Animation> clips = root.Find<Animation>("Container/Continueroot")) {
        clips->Play("Ani_Continue_Open");
        clips->PlayQueued("Ani_Continue_Standby");
    }
}

}  // namespace

// Edits the caller's string, so the text to display is the one left after the call. The size is
// chosen by the length after the cut: "$1,234.00" becomes "$1,234", 6 long, and takes sizes[3].
int MergePassPriceSize(std::string& price, const std::array<int, 4>& sizes) {
    // Only the first ".00", else the first ",00", and only where it ends the price.
    for (const std::string_view ending : {".00", ",00"}) {
        // Both conditions matter where a dot groups thousands: in "12.000,00" the first ".00" is
        // at 2 and ends at 5, not 9, so nothing is cut there; the second pass finds ",00" at 6,
        // ending at 9, and leaves "12.000".
        if (const size_t at = price.find(ending); at != std::string::npos && at + ending.size() == price.size()) {
            price.erase(at);
            break;
        }
    }
    const size_t length = price.size();
    return length >= 13 ? sizes[0] : length == 12 ? sizes[1] : length >= 10 ? sizes[2] : sizes[3];
}

// ---- The season's clock.

// ---- Small popups.

void MergePassStartView::StartInit() {
    BaseView::StartInit();
    _popupStyle = PopupStyle::Bounce;
    BindButton("Container/StartButton", Bind(this, &MergePassStartView::OnCloseClicked));
    Titled(*this, "Container/Text", "MergePass.start", "#FE7314");
}

void MergePassFinishView::StartInit() {
    BaseView::StartInit();
    _popupStyle = PopupStyle::Bounce;
    BindButton("Container/Title/Close", Bind(this, &MergePassFinishView::OnCloseClicked));
    BindButton("Container/FinishButton", Bind(this, &MergePassFinishView::OnCloseClicked));
    Titled(*this, "Container/Text", "MergePass.finish", "#FE7314");
}

void MergePassRemainView::StartInit() {
    BaseView::StartInit();
    _popupStyle = PopupStyle::Bounce;
    BindButton("Container/ConfirmBtn", Bind(this, &MergePassRemainView::OnConfirmClicked));
    BindButton("Container/CancleBtn", Bind(this, &MergePassRemainView::OnCloseClicked));
}

void MergePassRemainView::OnConfirmClicked() {
    // Runs before the close, because recycling this view clears OnConfirmAction and a close that
    // came first could drop the subscribers.
    OnConfirmAction.Run();
    OnCloseClicked();
}

// ---- Task rows.

void MergePassTask::Init(const MergePassTaskItemData& taskData) {
    // Keeps its own copy, so InitTask can lay the row out again without the caller's list.
    _taskData = taskData;
    InitTask();
}

// One prefab holds both layouts. The one not in use is hidden, and Fill then works only below the
// chosen root.
void MergePassTask::InitTask() {
    const bool loop = _taskData.Type == MergePassTaskType::Loop;
    Stagecraft::Show(Node(), "LoopRoot", loop);
    Stagecraft::Show(Node(), "DailyRoot", !loop);
    loop ? InitLoopTask() : InitDailyTask();
    InitIcon();
}

// Both roots use the same child names, so one routine serves them; only the daily one has a Time
// node. A finished task swaps points, bar and time for its finished mark, while the task text is
// written in either case.
void MergePassTask::Fill(std::string_view rootPath, bool daily) {
    const Ref<GameObject> root = Find(rootPath);
    if (!root) {
        return;
    }
    const bool finished = _taskData.IsFinish();
    Stagecraft::Show(*root, "Finish", finished);
    Stagecraft::Show(*root, "Points", !finished);
    Stagecraft::Show(*root, "Progress", !finished);
    if (daily) {
        Stagecraft::Show(*root, "Time", !finished);
    }
    if (!finished) {
        Stagecraft::Write(*root, "Progress/ProgressTxt", fmt::format("{}/{}", _taskData.CurNum, _taskData.TargetNum));
        // A target of 0 or less gives an empty bar rather than a division by zero. With 3 of 12
        // the fill is 0.25; the cast to float keeps the fraction that integer division would drop.
        const float fill = _taskData.TargetNum > 0
                               ? static_cast<float>(_taskData.CurNum) / static_cast<float>(_taskData.TargetNum)
                               : 0.0f;
        SetHandle(*root, "Progress/Handle", fill);
        Stagecraft::Write(*root, "Points/Num", std::to_string(_taskData.RewardNum));
    }
    if (daily && !finished) {
        // Drops the subscription of an earlier Init first, so a row filled again does not listen
        // twice.
        StopClock();
        // Set before ClockTime is called below, since that reads the end time from the field.
        _endTime = _taskData.EndTime;
        if (MergePassHelper::GetTaskShownSecondsLeft(_endTime) > 0) {
            SecClock::AddListener(Bind(this, &MergePassTask::ClockTime));
            _isListening = true;
            Stagecraft::Show(*root, "Time/FinishTxt", false);
            Stagecraft::Show(*root, "Time/Text", true);
            // Writes the remaining time at once; otherwise the label would keep its old text until
            // the next tick.
            ClockTime();
        }
    }
    // The last branch takes every target other than Merge and Coin, not just Order.
    const char* key = _taskData.Target == MergePassTaskTarget::Merge  ? "MergePass.main3"
                      : _taskData.Target == MergePassTaskTarget::Coin ? "MergePass.main2"
                                                                      : "MergePass.main1";
    Stagecraft::Write(*root, "TaskTxt",
                      Strings::Format(ZDLocalizedString::Localized(key, MergePassHelper::TextFile),
                                      CommonUtil::NumberFormatting(_taskData.TargetNum)));
}

void MergePassTask::InitIcon() {
    const std::pair<MergePassTaskTarget, const char*> icons[] = {{MergePassTaskTarget::Order, "TaskIcon_Order"},
                                                                 {MergePassTaskTarget::Coin, "TaskIcon_Coin"},
                                                                 {MergePassTaskTarget::Merge, "TaskIcon_Merge"}};
    // The comparison relies on Order being the lowest and Merge the highest of the targets. A
    // value outside that range leaves the icons as they are.
    if (_taskData.Target < MergePassTaskTarget::Order || _taskData.Target > MergePassTaskTarget::Merge) {
        return;
    }
    // Sets all three icons, not just the matching one, so a row that gets another task loses its
    // former icon.
    for (const auto& [target, icon] : icons) {
        Stagecraft::Show(Node(), icon, target == _taskData.Target);
    }
}

// The paths name DailyRoot outright because Fill starts the clock for daily rows only. When the
// time runs out, the row unsubscribes itself and swaps the countdown for the finished label.
void MergePassTask::ClockTime() {
    const int64_t left = MergePassHelper::GetTaskShownSecondsLeft(_endTime);
    Stagecraft::Write(Node(), "DailyRoot/Time/Text", TimeUtil::SecStringFormat_Activity(left));
    if (left <= 0) {
        StopClock();
        Stagecraft::Show(Node(), "DailyRoot/Time/FinishTxt", true);
        Stagecraft::Show(Node(), "DailyRoot/Time/Text", false);
    }
}

void MergePassTask::StopClock() {
    // The flag is cleared as it is read, so repeated calls are harmless: the countdown's end and a
    // later OnDisable remove the listener once between them. The removal passes the same object
    // and method as AddListener did.
    if (std::exchange(_isListening, false)) {
        SecClock::RemoveListener(Bind(this, &MergePassTask::ClockTime));
    }
}

// Keeps a hidden row from being ticked. Enabling the row does not start the clock again; only
// another Init or InitTask does.
void MergePassTask::OnDisable() {
    StopClock();
}

void MergePassTask::ShowOpenAnimation() {
    Stagecraft::PlayClip(Node(), ".", "ani_MergePassTask_01");
}

void MergePassTask::ShowCloseAnimation() {
    Stagecraft::PlayClip(Node(), ".", "ani_MergePassTask_02");
}

// ---- The day's tasks.

void MergePassTaskStartView::StartInit() {
    BaseView::StartInit();
    _popupStyle = PopupStyle::Bounce;
    BindButton("Container/Title/Close", Bind(this, &MergePassTaskStartView::OnCloseClicked));
    BindButton("Container/StartButton", Bind(this, &MergePassTaskStartView::OnCloseClicked));
}

void MergePassTaskStartView::InitTask(const std::vector<MergePassTaskItemData>& taskDataList) {
    const Ref<GameObject> content = Find("Container/TaskRoot/ScrollView/Viewport/Content");
    if (!content) {
        return;
    }
    // Old rows go first, so a second call replaces the list instead of adding to it.
    content->DestroyChildren();
    const std::string key = MergePassHelper::GetMergePassTaskIconAddressableKey(Pass().UIType);
    for (const MergePassTaskItemData& task : taskDataList) {
        if (const Ref<MergePassTask> row = Stagecraft::Spawn(key, content)->Get<MergePassTask>()) {
            row->Init(task);
        }
    }
}

// ---- Finished tasks and their points.

void MergePassTaskFinishView::InitPointData(int oldPoints, int newPoints, bool isBuyDeluxePass) {
    // Has to come before InitView, which picks the points panel and its first number from these
    // fields.
    _oldPoints = oldPoints;
    _newPoints = newPoints;
    _isBuyDeluxePass = isBuyDeluxePass;
}

void MergePassTaskFinishView::InitView(const std::vector<MergePassTaskItemData>& tasks) {
    // Leaves before the atlas call below, so that call and its counterpart at the end stay paired.
    // No animation starts either, and _animationIndex stays 0, which lets the first tap close the
    // view.
    if (tasks.empty()) {
        return;
    }
    DynamicAtlasMgr::Instance().StartDelayApple();
    const Ref<GameObject> content = Find("Container/FInishTaskRoot/TaskScrollRect/Viewport/Content");
    const std::string key = MergePassHelper::GetMergePassTaskIconAddressableKey(Pass().UIType);
    for (const MergePassTaskItemData& task : tasks) {
        const Ref<GameObject> object = Stagecraft::Spawn(key, content);
        // Hidden before Init, not after: disabling a row stops its clock, so the reverse order
        // would end a countdown that had just begun. ShowAnimation1 turns the rows on.
        object->SetActive(false);
        if (const Ref<MergePassTask> row = object->Get<MergePassTask>()) {
            row->Init(task);
            _taskList.push_back(row);
        }
    }
    // One of the two panels is shown. The deluxe one holds the old points twice: OldNum stays as
    // written, while PointsNum is counted up later by ShowAnimation2.
    Stagecraft::Show(Node(), "Container/PrizeRoot/DoublingPoints", _isBuyDeluxePass);
    Stagecraft::Show(Node(), "Container/PrizeRoot/Points", !_isBuyDeluxePass);
    const std::string points = std::to_string(_oldPoints);
    if (_isBuyDeluxePass) {
        Stagecraft::Write(Node(), "Container/PrizeRoot/DoublingPoints/PointsNum", points);
        Stagecraft::Write(Node(), "Container/PrizeRoot/DoublingPoints/OldNum", points);
    } else {
        Stagecraft::Write(Node(), "Container/PrizeRoot/Points/PointsNum", points);
    }
    if (const Ref<Image> drag = content ? content->Get<Image>() : nullptr) {
        // With 12 rows the content ignores touches; with 13 it takes them and can be dragged.
        drag->RaycastTarget = _taskList.size() > kDraggableRows;
    }
    ShowAnimation1();
    DynamicAtlasMgr::Instance().AppleChangeAtlas();
}

// Rows appear after 1/12 second, the list is set to its top after 2/12, and about 0.67 seconds in,
// the view accepts taps. The index turns 1 only then, so the next tap starts the second animation.
void MergePassTaskFinishView::ShowAnimation1() {
    _isShowing = true;
    Stagecraft::PlayClip(Node(), ".", "ani_MergePassTaskFinishView_01");
    PlayContinue(Node());
    Tween::Sequence(this)
        .AppendInterval(1.0f / 12)
        .AppendCallback(Bind(this,
                             [this] {
                                 for (const Ref<MergePassTask>& row : _taskList) {
                                     row->Node().SetActive(true);
                                     row->ShowOpenAnimation();
                                 }
                             }))
        .AppendInterval(1.0f / 12)
        .AppendCallback(Bind(this,
                             [this] {
                                 if (const Ref<ScrollRect> list =
                                         Find<ScrollRect>("Container/FInishTaskRoot/TaskScrollRect")) {
                                     // Comes a step after the rows are switched on, as they add to
                                     // the content this position is relative to; 1 is the top.
                                     list->SetVerticalNormalizedPosition(1);
                                 }
                             }))
        .AppendInterval(0.5f)
        .AppendCallback(Bind(this, [this] {
            _isShowing = false;
            _animationIndex = 1;
        }));
}

void MergePassTaskFinishView::OnCloseClicked() {
    if (IsAnimating()) {
        return;
    }
    // The index decides what a tap does: 1 plays the closing animation and moves on to 2, while 0
    // or 2 closes the view. It is advanced before the animation starts, so that animation cannot
    // be played twice.
    if (_animationIndex == 1) {
        _animationIndex = 2;
        ShowAnimation2();
        return;
    }
    BaseView::OnCloseClicked();
}

// The back key takes the same steps as a tap, and is reported as handled even if a running
// animation made the tap void.
bool MergePassTaskFinishView::OnKeyBackClicked() {
    OnCloseClicked();
    return true;
}

void MergePassTaskFinishView::ShowAnimation2() {
    _isShowing = true;
    Stagecraft::PlayClip(Node(), ".", "ani_MergePassTaskFinishView_02");
    // Counts only for the deluxe track and only upwards; otherwise the number stays at the old
    // points.
    if (_isBuyDeluxePass && _newPoints > _oldPoints) {
        // Runs beside the sequence below, not before it. The count starts at 35/60 second and
        // lasts 26/60, so it ends at 61/60, about 1.0167, just as the other sequence clears
        // _isShowing. A change to one of these times needs the others adjusted.
        Tween::Sequence(this)
            .AppendInterval(0.5833334f)
            .Append(Tween::Value(this, static_cast<float>(_oldPoints), static_cast<float>(_newPoints), kCountUpSeconds,
                                 [this](float value) {
                                     // Rounds to the nearest whole point, where a plain cast would
                                     // cut down and show each number late.
                                     Stagecraft::Write(Node(), "Container/PrizeRoot/DoublingPoints/PointsNum",
                                                       std::to_string(static_cast<int>(std::nearbyint(value))));
                                 })
                        .Ease(Ease::OutQuad));
    }
    for (const Ref<MergePassTask>& row : _taskList) {
        row->ShowCloseAnimation();
    }
    Tween::Sequence(this).AppendInterval(1.0166668f).AppendCallback(Bind(this, [this] { _isShowing = false; }));
}

// ---- Box rewards.

void MergePassGiftView::Init(const std::vector<int>& giftRewards) {
    // The sorted list is kept, as it serves both to build the props and to describe the flight on
    // close.
    _giftRewards = MergePassHelper::SortPassRewardsList(giftRewards);
    InitRewards();
    ShowAnimation();
}

void MergePassGiftView::InitView() {
    InitRewards();
    ShowAnimation();
}

void MergePassGiftView::InitRewards() {
    const Ref<GameObject> root = Find("Container/RewardRoot");
    if (_giftRewards.empty() || !root) {
        return;
    }
    // Played again, the list is laid anew rather than doubled.
    for (const auto& view : std::exchange(_propViewList, {})) {
        if (view && view->Go()) {
            view->Go()->Destroy();
        }
    }
    for (const Prop& prop : PropFactory::ToProps(_giftRewards)) {
        const Ref<GameObject> object = PropFactory::NewRewardProp(prop.Id, root);
        auto view = PropFactory::NewUIPropView(object, prop.Id, prop.Num);
        // Stays hidden until ShowAnimation reveals it, in time with the popup's clip.
        view->SetActive(false);
        _propViewList.push_back(std::move(view));
    }
}

void MergePassGiftView::CreatePropFlyLight(const Ref<GameObject>& prop) {
    const Ref<GameObject> light = Stagecraft::Spawn("Other/Eff_UI_PropFlyLight", prop);
    light->SetLocalPosition(Vec3());
    light->SetLocalScale(1.2f);
    // The first sibling is drawn first, which puts the light behind the rest of the prop.
    light->SetAsFirstSibling();
    light->SetName("PropFlyLight");
    light->SetActive(true);
}

// The props all appear in one callback at 1.95 + 0.1 = 2.05 seconds. The wait after it grows with
// their number: 5 props give 0.1 * 5 - 0.1 = 0.4 seconds, so the continue hint comes at 2.45.
// Without props the term would be -0.1, which the max turns into 0.
void MergePassGiftView::ShowAnimation() {
    _isShowing = true;
    Stagecraft::PlayClip(Node(), ".", "ani_MergePassGiftView");
    const auto count = static_cast<float>(_propViewList.size());
    Tween::Sequence(this)
        .AppendInterval(kGiftReveal + kGiftGroupDelay)
        .AppendCallback(Bind(this,
                             [this] {
                                 for (const auto& view : _propViewList) {
                                     view->SetActive(true);
                                     CreatePropFlyLight(view->Go());
                                     Stagecraft::PlayClip(*view->Go(), ".");
                                 }
                             }))
        .AppendInterval(std::max(0.0f, kGiftGroupDelay * count - kGiftGroupDelay))
        .AppendCallback(Bind(this, [this] {
            _isShowing = false;
            ShowContinue();
        }));
}

void MergePassGiftView::ShowContinue() {
    PlayContinue(Node());
}

void MergePassGiftView::OnCloseClicked() {
    if (IsAnimating()) {
        return;
    }
    // Input is locked while the props fly, and the callback unlocks it. The time passed here is
    // the limit should that callback not come; subclasses can change it.
    EventSystemHelper::SetTouchEnable(false, FlightTouchLockSeconds());
    RewardsEffect& layer = RewardsEffect::Instance();
    layer.SetRoot(EffectMgr::GetTopTransform());
    // The flight outlasts this view, which closes right below, so the callback captures no view
    // pointer and carries what it needs. Taking OnGiftEndCallBack out by exchange leaves the
    // member empty, so it runs for one flight only. Touch is given back before the callback runs,
    // and the events follow it.
    layer.FlayManyRewards(_propViewList, _giftRewards, SelfContained([callBack = std::exchange(OnGiftEndCallBack, {})] {
                              EventSystemHelper::SetTouchEnable(true);
                              if (callBack) {
                                  callBack();
                              }
                              ZDEventCenter::Instance().PostEvent("MergeEvent_SplashTopRewards");
                              ZDEventCenter::Instance().PostEvent("MergePass_Button_Splash_Tip");
                          }));
    BaseView::OnCloseClicked();
}

bool MergePassGiftView::OnKeyBackClicked() {
    OnCloseClicked();
    return true;
}

std::vector<int> UIPropTipView_MergePassGift::GetRewards() const {
    return MergePassHelper::GiftRewardTipLists;
}

std::string UIPropTipView_MergePassGift::GetRewardTipTxt() const {
    return ZDLocalizedString::Localized("MergePass.main12", MergePassHelper::TextFile);
}

// ---- Buy popups.

void MergePassSellingView::BindProducts() {
    for (const Product& product : Products()) {
        const IAPProductID id = product.Id;
        // Captures id and button by value, because the product belongs to a temporary list that is
        // gone when the tap comes.
        BindButton(fmt::format("Container/{}", product.Button), Bind(this, [this, id, button = product.Button] {
                       // Looked up at the tap, not at binding, so a product the store delivers
                       // after the popup opened can still be bought.
                       if (!IAPManager::Instance().GetProduct(id)) {
                           Log::Error("{}", std::string_view(button) == "BuyBtn"
                                                ? "NoFind product OnBuyUpgradePassClick"
                                                : "NoFind product OnBuyPassClick");
                           return;
                       }
                       Buy(id);
                   }));
    }
    // The member pointer is dispatched virtually, so in the season-end offer this button reaches
    // the override that asks first.
    BindButton("Container/Title/Close", Bind(this, &MergePassSellingView::OnCloseClicked));
}

// Prices are written on enable, once the view is shown and when a price request completes, since
// the store's answer may come before or after the popup.
void MergePassSellingView::ReinvokeInOnEnable() {
    SellingView::ReinvokeInOnEnable();
    UpdateShopPrice();
}

void MergePassSellingView::OnShowCompleted() {
    SellingView::OnShowCompleted();
    UpdateShopPrice();
}

void MergePassSellingView::UpdateShopPrice() {
    for (const Product& product : Products()) {
        const IAPProductPtr store = IAPManager::Instance().GetProduct(product.Id);
        const std::string path = fmt::format("Container/{}", product.Price);
        const Ref<Text> label = Find<Text>(path);
        // Without a store product or a label this entry keeps its present text, and the loop goes
        // on to the next one.
        if (!store || !label) {
            Log::Info("null!!!");
            continue;
        }
        // A copy, because the next line may cut its ending.
        std::string price = store->Price();
        const int size = MergePassPriceSize(price, PriceSizes());
        label->SetText(price);
        // A label that also carries a ZDLocalizedText gets its size through that component, the
        // others directly.
        if (const Ref<ZDLocalizedText> localized = Find<ZDLocalizedText>(path)) {
            localized->SetDesignFontSize(size);
        } else {
            label->SetFontSize(size);
        }
    }
}

// A popup answers only for the products it sells: the upgrade popup, for instance, turns down a
// MergePass_Vip purchase.
bool MergePassSellingView::Takes(const IAPTransaction& transaction) const {
    const std::vector<Product> products = Products();
    return std::ranges::any_of(products, [&](const Product& product) { return product.Id == transaction.ProductID; });
}

// A bought track is what the player came for: the popups still queued are dropped, and this one makes room for the
// purchase's presentation at once.
void MergePassSellingView::Present(const IAPTransactionPtr& transaction) {
    ControllerManager::ClearMainTaskQueue();
    Log::Info("BuyPassView: PurchaseCompleted: transaction");
    Node().SetActive(false);
    SellingView::Present(transaction);
}

void MergePassSellingView::ShowRewards(const Ref<GameObject>& content, const std::vector<int>& pairs) {
    if (!content) {
        return;
    }
    // The selling popups are recycled, so props from an earlier showing may still be here.
    content->DestroyChildren();
    // The list is flat: id, count, id, count. The bound at + 1 drops an id without a count, so {5,
    // 2, 7} shows one prop, id 5 with count 2.
    for (size_t at = 0; at + 1 < pairs.size(); at += 2) {
        const Ref<GameObject> prop = Stagecraft::Spawn("Other/MergeVipPassProp", content);
        PropFactory::NewUIPropView(prop, static_cast<PropID>(pairs[at]), pairs[at + 1], false)->SetActive(true);
    }
}

void MergePassBuyView::StartInit() {
    MergePassSellingView::StartInit();
    _popupStyle = PopupStyle::Bounce;
    // Bound here and not in a constructor, as it calls the virtual Products, which the base leaves
    // pure.
    BindProducts();
}

// Paths are relative to Container, and the price label lies inside its button: "BuyBtn1/Text" is
// looked up as "Container/BuyBtn1/Text".
std::vector<MergePassSellingView::Product> MergePassBuyView::Products() const {
    return {{IAPProductID::MergePass_Vip, "BuyBtn1", "BuyBtn1/Text"},
            {IAPProductID::MergePass_Deluxe, "BuyBtn2", "BuyBtn2/Text"}};
}

// Both columns show the same list, each built from its own props.
void MergePassBuyTipView::InitRewards(const std::vector<int>& rewardList) {
    ShowRewards(Find("Container/VipPass/Rewards/Viewport/Content"), rewardList);
    ShowRewards(Find("Container/DeluxePass/Rewards/Viewport/Content"), rewardList);
}

void MergePassBuyUpgradeView::StartInit() {
    MergePassSellingView::StartInit();
    _popupStyle = PopupStyle::Bounce;
    BindProducts();
}

std::vector<MergePassSellingView::Product> MergePassBuyUpgradeView::Products() const {
    return {{IAPProductID::MergePass_Upgrade, "BuyBtn", "BuyBtn/Text"}};
}

void MergePassBuyInEndView::StartInit() {
    MergePassSellingView::StartInit();
    _popupStyle = PopupStyle::Bounce;
    BindProducts();
    Titled(*this, "Container/Info", "MergePass.lastChance", "#FE7314");
}

std::vector<MergePassSellingView::Product> MergePassBuyInEndView::Products() const {
    return {{IAPProductID::MergePass_Vip, "BuyBtn", "BuyBtn/Text"}};
}

void MergePassBuyInEndView::InitRewards(const std::vector<int>& rewardList) {
    ShowRewards(Find("Container/RewardRoot/Rewards/Viewport/Content"), rewardList);
}

// Puts the question popup in front instead of closing; this offer stays open beneath it until the
// player confirms.
void MergePassBuyInEndView::OnCloseClicked() {
    if (IsAnimating()) {
        return;
    }
    const auto remain = AlertManager::Instance().PopView<MergePassRemainView>(AlertType::MergePassRemainView);
    // If the question popup cannot be had, the offer closes directly, so the player is not stuck
    // in it.
    if (!remain) {
        MergePassSellingView::OnCloseClicked();
        return;
    }
    // Names the base method outright. A virtual call would land in this override again and ask
    // without end. The subscription goes when the question popup is recycled, so handlers do not
    // pile up.
    remain->OnConfirmAction += Bind(this, [this] { MergePassSellingView::OnCloseClicked(); });
}

void MergePassBuySuccessView::StartInit() {
    BaseView::StartInit();
    _popupStyle = PopupStyle::Bounce;
    BindButton("Container/Title/Close", Bind(this, &MergePassBuySuccessView::OnCloseClicked));
    BindButton("Container/ContinueBtn", Bind(this, &MergePassBuySuccessView::OnCloseClicked));
}

void MergePassBuyDeluxeSuccessView::StartInit() {
    BaseView::StartInit();
    _popupStyle = PopupStyle::Bounce;
    BindButton("Container/Title/Close", Bind(this, &MergePassBuyDeluxeSuccessView::OnCloseClicked));
    BindButton("Container/ContinueBtn", Bind(this, &MergePassBuyDeluxeSuccessView::OnCloseClicked));
}

// Turns on its own block and leaves UpgradeRoot alone, as InitBuyUpgradePass does the other way
// round; call the one that fits the purchase.
void MergePassBuyDeluxeSuccessView::InitBuyDeluxePass() {
    Stagecraft::Show(Node(), "Container/Rewards/DeluxeRoot");
}

void MergePassBuyDeluxeSuccessView::InitBuyUpgradePass() {
    Stagecraft::Show(Node(), "Container/Rewards/UpgradeRoot");
}

}  // namespace Game
