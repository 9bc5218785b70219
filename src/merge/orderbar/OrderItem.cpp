/*
 * Draws an order's card and keeps it in step with what the player holds. `Init` fills the card
 * from the order, then `SplashRequireStatus` matches the requirements against the board and the
 * storehouse and sets the button, the glow and the place on the bar. A click passes through the
 * confirmation view to `OnClickFinishButton`, which the layer handles. `SetFinishStatus` freezes
 * the card before it leaves, and `PlayDestoryAni` ends by destroying its node. The timed clips
 * share `_sequence`, so starting one cancels what the last was still to do.
 */
#include "merge/orderbar/OrderItem.h"

#include <tuple>

#include "app/time/TimeUtil.h"
#include "app/widgets/ClockController.h"
#include "assets/AddressableRes.h"
#include "assets/sound/SoundManager.h"
#include "economy/presentation/Stagecraft.h"
#include "economy/wallet/PropID.h"
#include "engine/animation/Animation.h"
#include "framework/runtime/ZDEventCenter.h"
#include "framework/widgets/buttons/ZDButton.h"
#include "merge/board/BoardSlotPage.h"
#include "merge/orderbar/FinishOrderView.h"
#include "merge/orderbar/OrderLayer.h"
#include "merge/state/MergeData.h"
#include "merge/state/MergeHooks.h"
#include "merge/view/ChessWebpImage.h"

namespace Game {
namespace {

using Stagecraft::Show;
using Stagecraft::Write;
using Status = EOrderRequireStatus;

constexpr float kAppearSeconds = Stagecraft::Frames(37);
constexpr float kExitSeconds = 0.6f;

void SetNumTxt(const GameObject& slot, int count) {
    constexpr int kLongestCount = 9999;
    // Thousands are cut, not rounded: 12999 becomes "+12k". The plus sign counts towards the
    // length below, so 99 gets size 36, 999 gets 30 and 9999 gets 26.
    const std::string text = count > kLongestCount ? fmt::format("+{}k", count / 1000) : fmt::format("+{}", count);
    Write(slot, "Num", text);
    Stagecraft::SetFontSize(slot, "Num", text.size() <= 3 ? 36 : text.size() == 4 ? 30 : 26);
}

}  // namespace

void OrderItem::ShowReward(GameObject& slot, int id, int count) {
    const bool isBuildGold = id == ToInt(PropID::BuildGold);
    slot.SetActive(true);
    Show(slot, "BuildGold", isBuildGold);
    Show(slot, "Icon", !isBuildGold);
    if (!isBuildGold) {
        slot.Child<ChessWebpImage>("Icon")->SetChessId(id);
    }
    SetNumTxt(slot, count);
}

namespace {

/// Each pair has the slot of its own position, but one that an event shows itself goes with the other extras.
void SetRewardItem(const GameObject& card, std::string_view root, const std::vector<int>& pairs) {
    // Every slot is hidden first, so a refresh with fewer rewards leaves no old one showing, and a
    // reward that is shown apart leaves its slot empty.
    for (int index = 0; index < OrderItem::kSlots; ++index) {
        Show(card, fmt::format("{}/Reward{}", root, index), false);
    }
    // The list is flat, an id and then its count: 11, 2, 15, 1 puts two of 11 in slot 0 and one of
    // 15 in slot 1. A fourth pair is logged and ends the loop, with the first three already
    // handled.
    for (size_t index = 0; index < pairs.size() / 2; ++index) {
        if (index >= OrderItem::kSlots) {
            return Log::Error("index >= _rewardsItemsTF.Length {}", Strings::Join(pairs, ","));
        }
        const int id = pairs[index * 2];
        if (!OrderBarHooks::Instance().IsShownApart(id)) {
            OrderItem::ShowReward(*card.Child(fmt::format("{}/Reward{}", root, index)), id, pairs[index * 2 + 1]);
        }
    }
}

}  // namespace

// Call this once for each card, as it adds a click handler every time. The layer must be set
// before `InitItem`, because a limit card asks it for a place on the bar.
void OrderItem::Init(OrderPtr orderData, const Ref<OrderLayer>& orderLayer) {
    _orderData = std::move(orderData);
    _orderLayer = orderLayer;
    Child<ZDButton>("Finish")->OnClickedEvent += Bind(this, &OrderItem::OnClickFinishBtn);
    InitItem();
}

void OrderItem::RemoveEvent() {
    ZDEventCenter::Instance().RemoveListeners(*this);
}

void OrderItem::InitItem() {
    // With no portrait in the catalogue for the role, the template's own picture stays.
    if (const std::string portrait = fmt::format("Merge/MergeRole/role{}.bytes", _orderData->RoleId);
        Catalogue::Contains(portrait)) {
        Stagecraft::Paint(Node(), "Roleroot/Role", Sprite::Load(portrait));
    }
    const std::vector<int>& requirements = _orderData->Requirements;
    for (int index = 0; index < std::min<int>(kSlots, requirements.size()); ++index) {
        GetRequireTF(index)->SetActive(true);
        GetOrderRequireItem(index)->Init(requirements[index]);
    }
    // The tray is laid out for two items.
    constexpr float kCrowdedScale = 0.76f;
    Child("ItemBgroot/ItemBg/Content")->SetLocalScale(requirements.size() < kSlots ? 1 : kCrowdedScale);
    SplashRewards();
    if (IsOfType(OrderType::Limit)) {
        InitLimitParts();
    }
    InitLapsingLook();
}

// Orders that buy back or clear out what the player holds leave again once the items do, so they look apart from the
// ones that wait.
void OrderItem::InitLapsingLook() const {
    for (const auto& [type, name, tray] : {std::tuple(OrderType::Recycle, "Recycle", "merge_tray_recycle"),
                                           std::tuple(OrderType::Expired, "Expired", "merge_tray_expired")}) {
        // Both marks are set on every card, so an ordinary card has the two of them hidden.
        Show(Node(), name, IsOfType(type));
        if (IsOfType(type)) {
            Stagecraft::Paint(Node(), "ItemBgroot/ItemBg", Sprite::Load(fmt::format("Merge/MergeGame/{}.bytes", tray)));
        }
    }
}

void OrderItem::InitLimitParts() {
    Stagecraft::Paint(Node(), "ItemBgroot/ItemBg", Sprite::Load("Merge/MergeGame/merge_bg59.bytes"));
    Show(Node(), "Rewards/LimitRewardRoot");
    SetRewardItem(Node(), "Rewards/LimitRewardRoot", _orderData->LimitRewards);
    InitTimeClock();
    SetSiblingIndexToOrderFirst();
}

void OrderItem::InitTimeClock() {
    Show(Node(), "Time");
    const Ref<ClockController> clock = Child<ClockController>("Time");
    clock->OnReload = Bind(this, &OrderItem::UpdataTimeTxt);
    clock->OnSecTickCallback = clock->OnReload;
    // Fills in the text at once rather than at the first tick. If the order has already lapsed,
    // this also asks for its deletion, while `Init` is still running.
    UpdataTimeTxt();
}

void OrderItem::SplashRewards() {
    // Handlers may change the order here, so this comes before its rewards are read.
    OrderBarHooks::Instance().ShowingExtras.Run(_orderData.get());
    SetRewardItem(Node(), "Rewards/RewardRoot", _orderData->Rewards);
    ShowExtras();
}

void OrderItem::ShowExtras() {
    Child("ActivityRewardRoot/RewardRoot")->SetActive(_orderData->HaveActivityReward());
    OrderBarHooks::Instance().ShowExtras.Run(*_orderData, Node());
}

void OrderItem::UpdataTimeTxt() {
    const int64_t now = TimeUtil::Now();
    Write(Node(), "Time/Text", TimeUtil::SecStringFormat_Activity(_orderData->LimitShownLeft(now)));
    // The order lapses only after its end time has passed: with an end of 1000 it still stands at
    // 1000 and goes at 1001.
    if (_orderData->LimitEndTime - now < 0) {
        Child<ClockController>("Time")->ResetClock();
        Show(Node(), "Time", false);
        HideFinishBtn();
        OnDeleteLimitOrder.Run(this);
    }
}

void OrderItem::StopLimitOrderClock() const {
    const Ref<ClockController> clock = Child<ClockController>("Time");
    // With both callbacks empty, no tick can ask to delete a card that is already being delivered
    // or removed.
    clock->OnReload = {};
    clock->OnSecTickCallback = {};
}

Ref<GameObject> OrderItem::GetRequireTF(int index) const {
    return Find(fmt::format("ItemBgroot/ItemBg/Content/Item{}", index));
}

Ref<OrderRequireItem> OrderItem::GetOrderRequireItem(int index) const {
    const Ref<GameObject> slot = GetRequireTF(index);
    return slot ? slot->Get<OrderRequireItem>() : nullptr;
}

/// No item is counted for two requirements, and the board goes before the storehouse.
std::vector<EOrderRequireStatus> OrderItem::FindRequirements() const {
    const MergeData& merge = MergeData::Current();
    // These hold the places already claimed, which the searches then pass over. If 5 is asked for
    // twice and there is one on the board and one in the storehouse, the answers are `Get` and
    // `InStore`. Without the stored one, the second is `ShopSell` or `None`.
    std::vector<int> cells;
    std::vector<int> stored;
    std::vector<Status> statuses;
    for (const int chessId : _orderData->Requirements) {
        if (const int cell = merge.GetIdInMapNoRepeat(chessId, cells); cell != -1) {
            cells.push_back(cell);
            statuses.push_back(Status::Get);
        } else if (const int entry = merge.GetIdInStoreNoRepeat(chessId, stored); entry != -1) {
            stored.push_back(entry);
            statuses.push_back(Status::InStore);
        } else {
            statuses.push_back(merge.IsStoreSell(chessId) ? Status::ShopSell : Status::None);
        }
    }
    return statuses;
}

std::vector<int> OrderItem::GetInStoreChessList() const {
    // Searches afresh rather than using the last statuses shown, so the player is asked about what
    // is stored now. An item needed twice from the storehouse is listed twice.
    const std::vector<Status> statuses = FindRequirements();
    std::vector<int> chessList;
    for (size_t index = 0; index < statuses.size(); ++index) {
        if (statuses[index] == Status::InStore) {
            chessList.push_back(_orderData->Requirements[index]);
        }
    }
    return chessList;
}

void OrderItem::SplashRequireStatus() {
    // A frozen card must not get its button back from an update that comes while it leaves.
    if (_clickFinish || MergeHooks::IsWaiting(*_orderData)) {
        return;
    }
    // One bad id stops the whole update before anything is changed, so the card keeps its earlier
    // look.
    if (std::ranges::any_of(_orderData->Requirements, [](int chessId) { return chessId < 1; })) {
        return Log::Error("SplashRequireStatus Error!!");
    }
    const std::vector<Status> statuses = FindRequirements();
    const bool isReady =
        std::ranges::all_of(statuses, [](Status status) { return status == Status::Get || status == Status::InStore; });
    // A requirement beyond the third has no slot to update, but it still counts towards `isReady`.
    for (int index = 0; index < std::min<int>(kSlots, statuses.size()); ++index) {
        const bool isOnBoard = statuses[index] == Status::Get;
        if (isOnBoard) {
            BoardSlotPageMgr::Page()->ShowAllFinishChess(_orderData->Requirements[index]);
        }
        // Only items on the board are raised to `AllGet`. A ready order with `Get` and `InStore`
        // shows `AllGet` and `InStore`, while `Get` and `None` stay as they are.
        GetOrderRequireItem(index)->UpdateStatus(isOnBoard && isReady ? Status::AllGet : statuses[index]);
    }

    // Read before `SetOrderFinish` overwrites it. The event below fires only on the change to
    // ready, though a ready card is put in its place at every look.
    const bool wasReady = _isFinish;
    SetOrderFinish(isReady);
    if (isReady) {
        SetSiblingIndexToOrderFirst();
        if (!wasReady) {
            OnChangeOrderFinished.Run();
        }
    } else if (wasReady && !IsOfType(OrderType::Limit) && !IsOfType(OrderType::Hairy)) {
        Node().SetAsLastSibling();
    }
}

void OrderItem::SetOrderFinish(bool value) {
    _isFinish = value;
    Show(Node(), "Finish", value);
    HidenTip();
    ShowRoleBgGlow(value);
}

void OrderItem::SetFinishStatus() {
    // No method clears this again, so a card must be frozen only when it is about to leave.
    _clickFinish = true;
    StopLimitOrderClock();
    HidenTip();
    HideFinishBtn();
    for (int index = 0; index < kSlots; ++index) {
        GetOrderRequireItem(index)->UpdateStatus(Status::None);
    }
}

void OrderItem::SetSiblingIndexToOrderFirst() {
    Node().SetSiblingIndex(IsOfType(OrderType::Limit) ? _orderLayer->GetLimitOrderIndex()
                                                      : _orderLayer->GetEventOrderIndex(_orderData->Type));
}

void OrderItem::OnClickFinishBtn() {
    // With nothing to take from the storehouse the list is empty, and `FinishOrder` runs straight
    // away.
    FinishOrderView::Confirm(GetInStoreChessList(), Bind(this, &OrderItem::FinishOrder));
}

/// The bar freezes the card, if it accepts the delivery.
void OrderItem::FinishOrder() {
    OnClickFinishButton.Run(this);
}

void OrderItem::ShowRoleBgGlow(bool value) {
    constexpr Vec2 kBehindHead{0, 144};
    // Made only when first wanted, so hiding a glow that was never shown does nothing.
    if (!_glowGo && value) {
        _glowGo = Instantiate(AddressableRes::Merge_RoleBgGlowUI, Child("Roleroot"));
        _glowGo->SetName("Glow");
        _glowGo->SetLocalPosition(kBehindHead);
        _glowGo->SetAsFirstSibling();
    }
    if (_glowGo) {
        _glowGo->SetActive(value);
    }
}

void OrderItem::Play(std::string_view clip, float seconds, Action<> then) {
    _sequence.Kill();
    Get<Animation>()->Play(clip);
    // The interval, not the clip, decides when `then` runs, so it has to match the clip's length.
    // Killing the old sequence above keeps a card that leaves while still appearing from settling
    // halfway through its exit.
    _sequence = Tween::Sequence(this).AppendInterval(seconds).OnComplete(std::move(then));
}

void OrderItem::Settle() {
    SplashRequireStatus();
    PlayLoopAni();
}

void OrderItem::PlayStartAni() {
    Play("Ani_Merge_OrderItem_Start", kAppearSeconds, Bind(this, &OrderItem::Settle));
}

void OrderItem::PlayLoopAni() {
    _sequence.Kill();
    Get<Animation>()->Play("Ani_Merge_OrderItem_Standby");
}

void OrderItem::PlayLimitAni() {
    if (IsOfType(OrderType::Limit)) {
        // `OrderLayer::InitOrderItems` hides the rewards of a newly made limit card, and this
        // brings them back.
        Show(Node(), "Rewards");
        Play("Ani_Merge_OrderItem_Limit", kAppearSeconds, Bind(this, &OrderItem::Settle));
    }
}

void OrderItem::PlayDestoryAni(Action<> callback) {
    SoundManager::PlayEffect(SoundEffect::Merge_Get);
    ShowRoleBgGlow(false);
    Play("Ani_Merge_OrderItem_Exit", kExitSeconds, Bind(this, [this, callback = std::move(callback)] {
             // The callback comes first because it needs the node still on the bar:
             // `PlayDismissItem` reads its index and width.
             callback();
             Node().Destroy();
         }));
}

}  // namespace Game
