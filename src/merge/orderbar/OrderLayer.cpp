/*
 * Builds the strip of the order bar and keeps it in step with the merge state. Init lets the
 * schedule open and close orders, fills the bar and then subscribes to events, whose handlers
 * mostly run the same Splash methods again; these create, refresh or remove their item by the
 * current state. Nothing stores a child index: it is counted from the items and orders present at
 * the time. Scrolling moves the content's x, which is 0 at the front and negative further along.
 * The tips share one finger, which points at a ready card, the build item or the reward box.
 */
#include "merge/orderbar/OrderLayer.h"

#include "app/data/DataManager.h"
#include "app/data/UserData.h"
#include "app/scenes/GameSceneManager.h"
#include "app/scenes/SceneParam.h"
#include "app/util/Cache.h"
#include "app/widgets/RedPoint.h"
#include "economy/presentation/Stagecraft.h"
#include "engine/ui/controls/ScrollRect.h"
#include "engine/ui/layout/LinearLayoutGroup.h"
#include "framework/runtime/ZDEventCenter.h"
#include "framework/widgets/buttons/ZDButton.h"
#include "merge/orderbar/OrderItem.h"
#include "merge/orderbar/TopRewardItem.h"
#include "merge/orders/OrderSchedule.h"
#include "merge/state/MergeData.h"
#include "merge/state/MergeEvents.h"

namespace Game {
namespace {

constexpr float kScrollSeconds = 0.5f;
constexpr int kTownPage = 3;

/// Takes an item off the bar at once, so that the indices of the others hold in this very frame.
void Discard(const Ref<GameObject>& item) {
    // An empty reference is accepted, so callers can hand over a member without testing it.
    if (item) {
        item->SetActive(false);
        item->SetParent(nullptr);
        item->Destroy();
    }
}

}  // namespace

// Must run before the other methods, which rely on the nodes found here. The schedule steps come
// before the items because GetOrderIndexForPlace counts the orders that the merge state holds.
void OrderLayer::Init() {
    _itemRoot = Child("Viewport/Content");
    _scrollRect = Get<ScrollRect>();
    _horizontalGroup = _itemRoot->Get<HorizontalLayoutGroup>();
    MergeData::Current().InitBeginOrderData();

    // A step that fails must not leave the player without the rest of the bar.
    Log::Guard("CheckLimitOrderOpenTime error", OrderSchedule::CheckLimitOrderOpenTime);
    Log::Guard("CheckLimitOrderClose error", OrderSchedule::CheckLimitOrderClose);
    // If the check throws, the flag keeps the false it was declared with, and no limit order is
    // reported as new.
    Log::Guard("CheckLimitOrderOpen error", [this] { _isCreateLimitOrder = OrderSchedule::CheckLimitOrderOpen(); });
    Log::Guard("CheckDailyOrderOpen error", OrderSchedule::CheckDailyOrderOpen);
    Log::Guard("CheckExpiredOrder error", OrderSchedule::CheckExpiredOrder);
    Log::Guard("InitBuildItem error", [this] { SplashBuildItem(); });
    Log::Guard("InitRewardsListItem error", [this] { InitRewardsListItem(); });
    // Each item has its own guard, so the failure of one event costs only that event's item.
    for (size_t index = 0; index < OrderBarHooks::Instance().TopItems.size(); ++index) {
        Log::Guard("an event's item of the order bar", [&] { SplashEventItem(index); });
    }
    Log::Guard("InitOrderItems error", [this] { InitOrderItems(); });
    // Comes last, so that events raised by the steps above do not reach a half-filled bar.
    ListenToEvents();
}

// Each listener is bound to this bar, which lets OnDestroy remove them together.
void OrderLayer::ListenToEvents() {
    using namespace MergeEvents;
    ZDEventCenter& events = ZDEventCenter::Instance();
    events.AddListener(kAddOrder, Bind(this, &OrderLayer::AddOrderItem));
    events.AddListener(kSplashTopRewards, Bind(this, &OrderLayer::SplashRewardList));
    events.AddListener(kSplashBuildItem, Bind(this, &OrderLayer::SplashBuildItem));
    events.AddListener(kRestoreRefresh, Bind(this, &OrderLayer::SplashAllRequireStatus));
    events.AddListener(kSplashSellTime, Bind(this, &OrderLayer::SplashAllRequireStatus));
    events.AddListener(kBuyChessSuccess, Bind(this, &OrderLayer::OnBuyChessSuccess));
    for (const OrderBarHooks::EventOrder& kind : OrderBarHooks::Instance().EventOrders) {
        if (!kind.AddEvent.empty()) {
            // `kind` is captured by reference, so the hooks' list must stay in place as long as
            // the bar listens. Create may return null, and then no card comes in.
            events.AddListener(kind.AddEvent, Bind(this, [this, &kind] {
                                   if (const OrderPtr order = kind.Create()) {
                                       BringInCard(order);
                                   }
                               }));
        }
    }
    const auto& items = OrderBarHooks::Instance().TopItems;
    for (size_t index = 0; index < items.size(); ++index) {
        if (!items[index].RefreshEvent.empty()) {
            // The index is captured by value, and SplashEventItem looks up the hook and the item
            // anew on each event.
            events.AddListener(items[index].RefreshEvent, Bind(this, [this, index] { SplashEventItem(index); }));
        }
    }
    for (const std::string& name : OrderBarHooks::Instance().RewardRefreshEvents) {
        events.AddListener(name, Bind(this, [this] {
                               for (const Ref<OrderItem>& card : Cards()) {
                                   card->SplashRewards();
                               }
                           }));
    }
}

void OrderLayer::OnDestroy() {
    ZDNode::OnDestroy();
    // The event centre is shared and would otherwise go on calling a bar that is gone.
    ZDEventCenter::Instance().RemoveListeners(*this);
}

Ref<GameObject> OrderLayer::TopItem(int place) const {
    if (place == OrderPlace::Build) {
        return _buildItem;
    }
    if (place == OrderPlace::Reward) {
        return _rewardItem ? &_rewardItem->Node() : nullptr;
    }
    // Entries can be empty: SplashEventItem leaves an empty reference behind for an event that has
    // nothing to show.
    for (const auto& [index, item] : _eventItems) {
        if (item && OrderBarHooks::Instance().TopItems[index].Place == place) {
            return item;
        }
    }
    return nullptr;
}

Ref<GameObject> OrderLayer::GuideItem(GuideButtonID id) const {
    for (const auto& [index, item] : _eventItems) {
        if (item && std::ranges::find(OrderBarHooks::Instance().TopItems[index].GuideButtons, id) !=
                        OrderBarHooks::Instance().TopItems[index].GuideButtons.end()) {
            return item;
        }
    }
    return nullptr;
}

/// One for each item or kind of card that stands before the place: the bar's own, the events' items, the limited
/// order and the events' order kinds.
int OrderLayer::GetOrderIndexForPlace(int place) const {
    const MergeData& merge = MergeData::Current();
    const OrderBarHooks& hooks = OrderBarHooks::Instance();
    // For `OrderPlace::Orders`, with the build item, the reward box and one event item standing
    // before it and no limit or event order held, the result is 1 + 1 + 1 = 3.
    int index = 0;
    for (const int own : {OrderPlace::Build, OrderPlace::Reward}) {
        // The comparison is strict, so an item does not count itself, and its index is the same
        // before and after it is created.
        index += own < place && TopItem(own);
    }
    // This asks the merge state and not the cards, so a limit order counts from the moment it is
    // held, even if its card is still to come.
    index += OrderPlace::LimitOrder < place && merge.IsHaveLimitOrder();
    for (const auto& [slot, item] : _eventItems) {
        index += item && hooks.TopItems[slot].Place < place;
    }
    // A kind counts once however many of its orders are held; the inner loop stops at the first.
    for (const OrderBarHooks::EventOrder& kind : hooks.EventOrders) {
        bool held = false;
        for (int order = 0; order < merge.GetCurOrderNum() && !held; ++order) {
            held = merge.GetOrderData(order)->Type == kind.Type;
        }
        index += kind.Place < place && held;
    }
    return index;
}

int OrderLayer::GetEventOrderIndex(OrderType type) const {
    const OrderBarHooks::EventOrder* kind = OrderBarHooks::Instance().EventOrderOf(type);
    return GetOrderIndexForPlace(kind ? kind->Place : OrderPlace::Orders);
}

// The new item is not yet stored in its member or in `_eventItems`, so the index counts only what
// stood there before.
Ref<GameObject> OrderLayer::AddTopItem(std::string_view key, int place) {
    const Ref<GameObject> item = Instantiate(key, _itemRoot);
    item->SetSiblingIndex(GetOrderIndexForPlace(place));
    return item;
}

// An empty template key means that the event has nothing to show. Otherwise the item is created
// once, but the hook's Init runs on every call and so must cope with an item that is already set
// up.
void OrderLayer::SplashEventItem(size_t index) {
    const OrderBarHooks::TopItem& kind = OrderBarHooks::Instance().TopItems[index];
    const std::string key = kind.TemplateKey();
    // The subscript adds an empty entry on first use, which is why readers of `_eventItems` test
    // the reference.
    Ref<GameObject>& item = _eventItems[index];
    if (key.empty()) {
        // The member is emptied before the item is destroyed, so no lookup finds an item on its
        // way out.
        return Discard(std::exchange(item, nullptr));
    }
    if (!item) {
        item = AddTopItem(key, kind.Place);
    }
    kind.Init(*item);
}

void OrderLayer::SplashBuildItem() {
    if (MergeData::Current().IsHaveBuildTask100Pro()) {
        InitBuildItem();
    } else {
        Discard(std::exchange(_buildItem, nullptr));
    }
}

void OrderLayer::InitBuildItem() {
    // The click handler is added only on creation; adding it on each refresh would run it several
    // times for one press.
    if (!_buildItem) {
        _buildItem = AddTopItem("Merge/UI/BuildItem", OrderPlace::Build);
        _buildItem->Get<ZDButton>()->OnClickedEvent += Bind(this, [] { OnClickBuildItemBtn(); });
    }
    MergeData& merge = MergeData::Current();
    _buildItem->Child<RedPoint>("RedPoint")->SetNum(merge.HaveBuildTask100ProNum());
    // Level 1 of the lowest allowed building shows the lock in place of the normal content, so one
    // of the two is visible at a time.
    const bool isNewBuilding = merge.GetBuildLevelById(merge.GetMinAllowBuildId()) == 1;
    Stagecraft::Show(*_buildItem, "Lock", isNewBuilding);
    Stagecraft::Show(*_buildItem, "root", !isNewBuilding);
}

void OrderLayer::OnClickBuildItemBtn() {
    if (!Cache::IsTown()) {
        DataManager::CurrentUser().SetPageIndex(kTownPage);
        DataManager::SaveUserData();
    }
    // Set before the scene is loaded, so that the flag is in place when the next scene starts.
    Cache::Instance().StopMainTaskRun = true;
    GameSceneManager::LoadScene(SceneParamRoom(MainSource::MergeBackTown, true));
}

void OrderLayer::InitRewardsListItem() {
    const MergeData& merge = MergeData::Current();
    // Does not test for an existing box, so the caller must know that there is none;
    // SplashRewardList checks this first.
    if (merge.GetTopRewardsNum() > 0) {
        _rewardItem = AddTopItem("Merge/UI/TopRewardItem", OrderPlace::Reward)->Add<TopRewardItem>();
        _rewardItem->Init(merge.GetNewRewardId());
        _rewardItem->OnChessFlyToMap += Bind(this, [this](int slotId) { OnClaimTopRewards.Run(slotId); });
    }
}

// Without a box it tries to create one, which happens only if rewards wait. With a box it shows
// the next item, and an id of -1 means that none is left and the box goes.
void OrderLayer::SplashRewardList() {
    if (!_rewardItem) {
        InitRewardsListItem();
    } else if (const int chessId = MergeData::Current().GetNewRewardId(); chessId != -1) {
        _rewardItem->UpdateRewardImg(chessId);
    } else {
        // GetTopRewardTF finds the node through `_rewardItem`, so the member can be cleared only
        // after this call.
        Discard(GetTopRewardTF());
        _rewardItem = nullptr;
    }
}

Vec3 OrderLayer::GetRewardItemPos() const {
    return Stagecraft::PositionOf(GetTopRewardTF());
}

void OrderLayer::SetScrollEnabled(bool enabled) const {
    _scrollRect->Enable(enabled);
}

void OrderLayer::SetActiveScroll(bool active) const {
    SetScrollEnabled(active);
    _horizontalGroup->Enable(active);
}

// Sums the width and one gap for each item before the limit order's place, as a negative offset.
// Widths of 100 and 120 with a spacing of 10 give -(110 + 130) = -240.
float OrderLayer::GetOrderFrontPosX() const {
    std::vector<Ref<GameObject>> items = {TopItem(OrderPlace::Build), TopItem(OrderPlace::Reward)};
    for (const auto& [index, item] : _eventItems) {
        if (OrderBarHooks::Instance().TopItems[index].Place < OrderPlace::LimitOrder) {
            items.push_back(item);
        }
    }
    float x = 0;
    for (const Ref<GameObject>& item : items) {
        if (item) {
            x -= item->GetRectTransform()->Width() + _horizontalGroup->Spacing;
        }
    }
    return x;
}

/// As far as the strip's ends allow.
void OrderLayer::ScrollTo(float x) {
    // The target is held between -overhang and 0. With a content of 900 in a viewport of 600, a
    // target of -450 becomes -300. If the content is narrower than the viewport, -overhang is
    // positive and the outer minimum yields 0.
    const float overhang = _itemRoot->GetRectTransform()->Width() - Child<RectTransform>("Viewport")->Width();
    // Ends a move that is still running, so that two tweens do not pull at the strip.
    Tween::KillOf(_itemRoot, true);
    Tween::AnchorMoveX(_itemRoot, std::min(std::max(x, -overhang), 0.0f), kScrollSeconds);
}

void OrderLayer::DoBackFront() {
    ScrollTo(GetOrderFrontPosX());
}

// Adds up the widths of the children from the left. Shortcuts have no OrderItem but take up room,
// so they count as well. If no order fits, the strip stays where it is.
void OrderLayer::ScrollToFirstCard(const std::function<bool(const OrderData&)>& which) {
    float passed = 0;
    for (const Ref<GameObject>& child : _itemRoot->Children()) {
        const Ref<OrderItem> card = child->Get<OrderItem>();
        if (card && which(*card->GetOrderData())) {
            return ScrollTo(-passed);
        }
        passed += child->GetRectTransform()->Width() + (child->SiblingIndex() > 0 ? _horizontalGroup->Spacing : 0);
    }
}

/// Shows the reward box, where the purchase waits.
void OrderLayer::OnBuyChessSuccess(const std::any& chessId) {
    // The event must carry an int; any other type makes the cast throw.
    CheckOrderItemsIsRequire(std::any_cast<int>(chessId));
    Tween::KillOf(_itemRoot, true);
    // Off for the length of the tween, so that neither a drag nor the layout works against it; the
    // completion callback turns both on again.
    SetActiveScroll(false);
    Tween::AnchorMoveX(_itemRoot, 0, kScrollSeconds).Ease(Ease::InOutBack).OnComplete(Bind(this, [this] {
        SetActiveScroll(true);
    }));
}

// A ready card comes before the build item, and that before the reward box; only the first that
// exists gets the finger.
bool OrderLayer::ShowWhitchTip() {
    if (const Ref<OrderItem> card = RandomFinishOrderItem()) {
        ShowFinishOrderTip(card);
    } else if (_buildItem) {
        ShowBuildItemTip();
    } else if (_rewardItem) {
        ShowTopRewardsTip();
    } else {
        return false;
    }
    return true;
}

Ref<OrderItem> OrderLayer::RandomFinishOrderItem() const {
    std::vector<Ref<OrderItem>> ready = Cards();
    std::erase_if(ready, [](const Ref<OrderItem>& card) { return !card->IsFinish(); });
    return ready.empty() ? nullptr : Random::Decor().Pick(ready);
}

// Null is accepted, because RandomFinishOrderItem returns it when no card is ready.
void OrderLayer::ShowFinishOrderTip(const Ref<OrderItem>& card) {
    if (!card) {
        return Log::Info("NoFinishOrder!!!");
    }
    _finger.Show(&card->Node(), OrderItem::kFingerPlace);
}

// Takes `_buildItem` as it is, so the caller checks first that it exists, as ShowWhitchTip does.
void OrderLayer::ShowBuildItemTip() {
    constexpr Vec2 kPlace{80, -70};
    _finger.Show(_buildItem, kPlace);
}

void OrderLayer::ShowTopRewardsTip() {
    constexpr Vec2 kPlace{70, -80};
    _finger.Show(GetTopRewardTF(), kPlace);
}

}  // namespace Game
