/*
 * Draws one item on the activity board and keeps its picture, marks and status in step with the
 * record in Data. Setup first fills in the flags and marks, then shows the status, partly through
 * the cell in BoardSlot. Without a cell only the tint changes and taps do nothing. A tap that uses
 * the item up changes the board's map and saves it before the cell is emptied, so the picture
 * never leads the record. Collect items override the setup and the tap to pay a reward instead of
 * giving out items.
 */
#include "events/activity/board/ActivityChessBase.h"

#include "app/data/DataConstant.h"
#include "app/data/DataManager.h"
#include "app/data/UserData.h"
#include "economy/presentation/effects/EffectMgr.h"
#include "economy/presentation/layer/RewardsEffect.h"
#include "economy/wallet/BagData.h"
#include "economy/wallet/MergeEnergyData.h"
#include "engine/animation/Animation.h"
#include "events/activity/ActivityMergeData.h"
#include "events/activity/board/ActivityBoardSlot.h"
#include "events/activity/board/ActivityBoardSlotPage.h"
#include "framework/runtime/ZDEventCenter.h"
#include "merge/config/CollectChessConf.h"
#include "merge/state/MergeData.h"
#include "merge/view/ChessWebpImage.h"
#include "services/analytics/TAManager.h"

namespace Game {
namespace {

/// A locked item's picture is tinted with this.
constexpr std::string_view kLockedTint = "#C3B3A8";

}  // namespace

Ref<ChessWebpImage> ActivityChessBase::Picture() const {
    return Child<ChessWebpImage>("Icon");
}

// A view without a record shows id 0.
void ActivityChessBase::InitChessImg() const {
    Picture()->SetChessId(Data ? Data->Id : 0);
}

// If the tint string can't be parsed, a locked item falls back to mid grey.
void ActivityChessBase::Tint(bool locked) const {
    Picture()->GetImage()->SetColor(locked ? Color::Parse(kLockedTint).value_or(Color::Bytes(128, 128, 128))
                                           : Color::White());
}

void ActivityChessBase::Play(std::string_view clip) const {
    if (const Ref<Animation> animation = Node().Get<Animation>()) {
        animation->Play(clip);
    }
}

void ActivityChessBase::InitChess() {
    InitChessNoChangeStatus();
    ShowWhichStatus();
}

// The empty record made here lets the code below read Data without a check. A plain item takes
// taps only while it still has items to give.
void ActivityChessBase::InitChessNoChangeStatus() {
    if (!Data) {
        Data = std::make_shared<ActivityChessBaseData>();
    }
    InitChessImg();
    _isMerge = true;
    _isMove = true;
    _isClick = Data->HaveProductChess();
    JudgeShowChessLightBg();
    JudgeShowMaxLevel();
}

void ActivityChessBase::UpdateChessItem() {
    _isClick = Data->HaveProductChess();
    JudgeShowChessLightBg();
    JudgeShowMaxLevel();
}

// Any status other than Lock and Hide counts as normal, which clears both marks.
void ActivityChessBase::ShowWhichStatus() {
    switch (Data->Status) {
        case ChessItemStatus::Lock: ShowLockStatus(); break;
        case ChessItemStatus::Hide: ShowHideStatus(); break;
        default: ShowNormalStatus(); break;
    }
}

void ActivityChessBase::ShowHideStatus() const {
    if (BoardSlot) {
        BoardSlot->ShowMapItem();
    }
}

void ActivityChessBase::CloseHideStatus() const {
    if (BoardSlot) {
        BoardSlot->HideMapItem();
    }
}

// The lock belongs to the cell, the tint to this picture, so an item with no cell yet is only
// tinted.
void ActivityChessBase::ShowLockStatus() const {
    if (BoardSlot) {
        BoardSlot->ShowChessLock();
    }
    Tint(true);
}

void ActivityChessBase::CloseLockStatus() const {
    if (BoardSlot) {
        BoardSlot->HideChessLock();
    }
    Tint(false);
}

void ActivityChessBase::ShowNormalStatus() const {
    CloseHideStatus();
    CloseLockStatus();
}

// Data->Status must already hold the new status, because the marks are drawn again from it. If it
// still says Lock, the lock comes straight back.
void ActivityChessBase::ShowDischargeLock() {
    CloseLockStatus();
    ShowWhichStatus();
}

// The status under the cover decides what appears: an item that is now Lock gets its lock and
// tint, any other open item a plain picture.
void ActivityChessBase::ShowDischargeHide() {
    CloseHideStatus();
    ShowWhichStatus();
}

void ActivityChessBase::OnChangeImg() {
    InitChessImg();
    ShowWhichStatus();
}

// Reads the new level from Data, so the record must be raised before this call.
void ActivityChessBase::MergeOnLevelUp() {
    UpdateChessItem();
    InitChessImg();
    ShowWhichStatus();
}

// A lock of the item's own, as the cell's lock can't travel with it. The check keeps a repeated
// call from adding a second one.
void ActivityChessBase::FlyShowLock() {
    Tint(true);
    if (!_lockObj) {
        _lockObj = Instantiate(ActivityMergeData::GetCurMergeActivityChessLockName(), Node());
    }
}

// The status is shown before the flying lock goes, so a locked item is not left bare in between.
// The exchange clears the member first, and a second call finds nothing to destroy.
void ActivityChessBase::FlyShowLockCallBack() {
    ShowWhichStatus();
    if (const Ref<GameObject> lock = std::exchange(_lockObj, nullptr)) {
        lock->Destroy();
    }
}

void ActivityChessBase::ClickEvent() {
    if (!Data->HaveProductChess() || !BoardSlot) {
        return;
    }
    // Gives one item per tap, then checks whether that was the last.
    BoardSlot->FlyProductChess(*Data, 1);
    JudgeDestoryChess();
}

// Does nothing while items are left to give. Otherwise the map entry goes first and is saved, then
// the selection line and the view. The cell is kept in a local so that the last steps don't read
// it through this view.
void ActivityChessBase::JudgeDestoryChess() {
    if (Data->HaveProductChess() || !BoardSlot) {
        return;
    }
    BoardSlot->ActivityMergeData().DeleteChessInMap(BoardSlot->SlotId());
    DataManager::SaveMergeData();
    ActivityBoardSlot* cell = BoardSlot;
    cell->ActivityBoardSlotPage().CancelBoardLine(cell->SlotId());
    cell->TurnToEmpty();
}

void ActivityChessBase::FlyAutoPopRewards() {
    if (Data->HaveAutoPopRewards() && BoardSlot) {
        BoardSlot->FlyAutoPopRewards(*Data);
        // The light is judged again because the pop may have used up its reason. It stays if the
        // item can still produce on a tap.
        JudgeShowChessLightBg();
    }
}

void ActivityChessBase::JudgeShowChessLightBg() {
    if (Data->HaveAutoPopRewards() || Data->HaveProductChess()) {
        ShowLightBg();
    } else {
        HideLightBg();
    }
}

// Id 0 is an empty item and is ruled out before its level is asked for.
void ActivityChessBase::JudgeShowMaxLevel() {
    if (Data->Id != 0 && Data->IsMaxLevel()) {
        ShowMaxLevel();
    }
}

void ActivityChessBase::PlayShakeAni() {
    Play("Ani_Merge_Chess_Shake");
}

// ---- Collect items

bool ActivityCollectItem::IsSpecialCollect() const {
    // The cast gives null both for no record and for a record of another kind, and either counts
    // as not special.
    const auto* collect = dynamic_cast<const ActivityCollectItemData*>(Data.get());
    return collect && collect->IsSpecialCollect();
}

void ActivityCollectItem::InitChess() {
    InitChessNoChangeStatus();
    ShowWhichStatus();
}

void ActivityCollectItem::InitChessNoChangeStatus() {
    if (!Data) {
        // The record must be of the collect kind, or the cast in IsSpecialCollect would fail on
        // it.
        Data = std::make_shared<ActivityCollectItemData>();
    }
    InitChessImg();
    // A bubbled item can be moved and tapped but not merged.
    _isMerge = !IsSpecialCollect();
    _isClick = true;
    _isMove = true;
    JudgeShowCollectItemImg();
}

void ActivityCollectItem::UpdateChessItem() {
    _isClick = true;
    JudgeShowCollectItemImg();
}

// A bubbled item returns before the light and the top-level mark are touched. For the others the
// light means the top level, not items left to give as in the base class.
void ActivityCollectItem::JudgeShowCollectItemImg() {
    if (IsSpecialCollect()) {
        ShowBubbleImg();
        return;
    }
    if (Data->IsMaxLevel()) {
        ShowLightBg();
    } else {
        HideLightBg();
    }
    JudgeShowMaxLevel();
}

void ActivityCollectItem::ShowBubbleImg() {
    constexpr float kBubbledSide = 136;
    // Has to be read before Show, which fills the overlay. The picture is resized only with a new
    // bubble, while the standby clip starts again on each call.
    const bool isNew = !_bubble;
    GameObject& bubble = _bubble.Show(Node());
    if (isNew) {
        Picture()->Node().Get<RectTransform>()->SetSize(Vec2(kBubbledSide));
    }
    if (const Ref<Animation> animation = bubble.Get<Animation>()) {
        animation->Play("Ani_Merge_Chess_Standby");
    }
}

void ActivityCollectItem::OnEnable() {
    // The factory adds the view without a record, so it can be enabled before there is anything to
    // show.
    if (Data && IsSpecialCollect()) {
        ShowBubbleImg();
    }
}

// Sets the marks again once the shake is over. A second tap drops the first timer: with taps at 0
// and 0.3 seconds, the marks are judged once, at about 0.97.
void ActivityCollectItem::PlayShakeAni() {
    constexpr float kShakeSeconds = 0.6666667f;
    ActivityChessBase::PlayShakeAni();
    _delayJudgeShowAni.Kill();
    _delayJudgeShowAni = Tween::Sequence(this)
                             .AppendInterval(kShakeSeconds)
                             .AppendCallback(Bind(this, &ActivityCollectItem::JudgeShowCollectItemImg));
}

void ActivityCollectItem::ClickEvent() {
    if (!BoardSlot) {
        return;
    }
    // Taken now, because the cell is emptied before the method ends.
    const Vec3 start = Node().Position();
    const CollectChessConf& collect = CollectChessConf::Get();
    // The pair is a prop id and its count, so {p, 20} pays 20 of p. No entry, or one shorter than
    // two, leaves prop at 0 and sends the item itself to the top list.
    const std::vector<int> pair =
        collect.IsHaveCollectReward(Data->Id) ? collect.GetCollectItemRewards(Data->Id) : std::vector<int>{};
    const int prop = pair.size() >= 2 ? pair[0] : 0;
    const int count = pair.size() >= 2 ? pair[1] : 0;
    if (prop != 0) {
        if (prop == ToInt(PropID::Gold)) {
            TAManager::CoinsChanged(TAEventCoins(TACoinBonus::MergeMini, count));
        }
        // Energy has its own store and skips the bag. Gold is reported above and still goes into
        // the bag here.
        if (prop == ToInt(PropID::MergeEnergy)) {
            DataManager::CurrentUser().GetMergeEnergyData().Add(count);
        } else {
            DataManager::GetBagData().Add(pair, 1, false);
        }
    } else {
        MergeData::Current().SaveRewardToTopListA(Data->Id);
        ZDEventCenter::Instance().PostEvent(DataConstant::MergeEvent_SplashTopRewards);
    }
    ActivityBoardSlot* cell = BoardSlot;
    ActivityMergeData& record = cell->ActivityMergeData();
    // The reward is already booked, and the item now leaves the map before both saves, so the
    // reward and the removal are stored together. The flights below only show what has happened.
    record.DeleteChessInMap(cell->SlotId());
    DataManager::SaveUserData();
    DataManager::SaveMergeData();
    cell->ActivityBoardSlotPage().CancelBoardLine(cell->SlotId());

    RewardsEffect& flights = RewardsEffect::Instance();
    flights.SetRoot(EffectMgr::GetTopTransform());
    const Ref<GameObject> target = cell->RewardTarget() ? cell->RewardTarget() : flights.MergeMiniFlyEndTF();
    // Only these three props fly to the target. Another prop is paid without a flight, unless the
    // item is special, which flies as its own picture.
    if (prop == ToInt(PropID::Gold) || prop == ToInt(PropID::BuildGold) || prop == ToInt(PropID::MergeEnergy)) {
        flights.PlayMergePropFlyTopLayer(static_cast<PropID>(prop), start, target, count, false, false, {});
    } else if (IsSpecialCollect()) {
        flights.ChessRewardFlyToMergeGame(Vec2(flights.GetRewardPanelLocalPos(start)), target, Data->Id, false, {});
    }
    // The page is fetched before the cell is emptied, and the check for waiting rewards runs last,
    // when this cell is already free.
    ActivityBoardSlotPage& page = cell->ActivityBoardSlotPage();
    cell->TurnToEmpty();
    page.CheckAutoPopRewards();
}

namespace ChessFactory {

// Id 0 adds no component and returns an empty reference, so callers must check for it. The view
// comes back without a record or a cell; both have to be set before InitChess.
Ref<ActivityChessBase> CreateActivityChessItem(GameObject& node, int chessId, ConfigID activityChessConfId) {
    if (chessId == 0) {
        return {};
    }
    if (GetMergeActivityChessConfig(activityChessConfId).GetChessCategories(chessId) ==
        ToInt(ECategories::CollectChess)) {
        return node.Add<ActivityCollectItem>();
    }
    return node.Add<ActivityChessBase>();
}

}  // namespace ChessFactory

}  // namespace Game
