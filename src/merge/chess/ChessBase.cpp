/*
 * Gives an item its looks and the behaviour that all kinds share: picture, status overlays, order
 * mark, level-up and bubble. What is shown is derived from Data, and InitChess and MergeOnLevelUp
 * redraw it through OnChangeSprite and then UpdateChessItem. Overlays are compared with Data at
 * each redraw, so redrawing again does not double them. The cell is found through the item's
 * parents, so whatever uses Slot needs the item to hang in one. A bubble also runs a countdown,
 * which replaces the item at its deadline.
 */
#include "merge/chess/ChessBase.h"

#include "app/time/TimeUtil.h"
#include "engine/animation/Animation.h"
#include "engine/render/Material.h"
#include "engine/render/SortingGroup.h"
#include "framework/runtime/ZDEventCenter.h"
#include "merge/board/BoardFeedback.h"
#include "merge/board/BoardSlotPage.h"
#include "merge/config/ChessIds.h"
#include "merge/config/MergeBubbleConf.h"
#include "merge/guides/MergeGuides.h"
#include "merge/state/MergeChessManager.h"
#include "merge/state/MergeData.h"
#include "merge/state/MergeEvents.h"
#include "merge/view/ChessWebpRenderer.h"

namespace Game {
namespace {

// In world units.
constexpr float kPictureSize = 1.7f;
// Four fifths of the full picture: 1.7 × 0.8 = 1.36.
constexpr float kSizeInBubble = 1.36f;

// Also the delay before ShowDischargeBubble enlarges the picture, so growth starts when the burst
// skin is due to go.
constexpr float kBurstSeconds = 0.21666668f;
constexpr Color kLockedTint = Color::Hex(0xCCC7C4);

}  // namespace

BoardSlotPage& ChessBase::Board() {
    return *BoardSlotPageMgr::Page();
}

BoardSlot& ChessBase::Slot() const {
    // Looked up on each call rather than kept, so the answer stays right after the item moves to
    // another cell.
    return *Node().GetInParents<BoardSlot>();
}

ChessWebpRenderer& ChessBase::Picture() const {
    return *Child<ChessWebpRenderer>("Picture");
}

void ChessBase::OnEnable() {
    ZDEventCenter& events = ZDEventCenter::Instance();
    events.AddListener(MergeEvents::kInitMap, Bind(this, &ChessBase::JudgeBubbleBroken));
    events.AddListener(MergeEvents::kBubbleStopCountDown, Bind(this, &ChessBase::StopBubbleCountdown));
    events.AddListener(MergeEvents::kBubbleResumeCountDown, Bind(this, &ChessBase::JudgeBubbleBroken));
}

void ChessBase::OnDisable() {
    // Takes off everything this item has registered at the event centre, including what a subclass
    // added in its own OnEnable.
    ZDEventCenter::Instance().RemoveListeners(*this);
}

void ChessBase::InitChess() {
    OnChangeSprite();
    UpdateChessItem();
}

Vec3 ChessBase::GetTipPos() const {
    return MergeHelper::GetTipPos(Node().Position(), Slot().SlotId());
}

void ChessBase::SingleClick() {
    PlayShakeAni();
    if (Data->IsBubble()) {
        MergeGuides::FinishStepOf({GuideID::MergeBubble});
    }
}

void ChessBase::ClickFinishOrder(int slotId) const {
    if (_finishObj.IsShown()) {
        Board().FinishOrderBySlotId(slotId);
    }
}

void ChessBase::RaiseLevel(Action<> onShown) {
    constexpr float kShrunkScale = 0.5f;
    constexpr float kShrinkSeconds = 0.15f;
    // The data are raised and saved at once, while the picture changes only after the shrinking.
    // For those 0.15 seconds ID() already names the new item under the old picture.
    Data->MergeOnLevelUp();
    Data->LevelUpUpdate();
    MergeData::Current().SaveChessInfo(ID(), ChessStatus::Created);

    // A flight still running on this object would work against the position and scale set next.
    Tween::KillOf(Node());
    Node().SetLocalPosition(Vec3(0));
    ResetSortingLayer();
    Tween::Scale(Node(), kShrunkScale, kShrinkSeconds).Ease(Ease::OutQuad);
    // The board hears of it even if the item is gone by then.
    Tween::After(kShrinkSeconds, Bind(&Board(), [self = Ref<ChessBase>(this), onShown = std::move(onShown)] {
                     if (self && self->IsActiveAndEnabled()) {
                         self->Node().SetLocalScale(1.f);
                         self->PlayProduceAni();
                         self->Slot().ShowMergeEffect();
                         self->MergeOnLevelUp();
                     }
                     onShown();
                 }));
}

void ChessBase::MergeOnLevelUp() {
    // The mark belonged to the old id. It is only taken away here; ShowFinishOrder is what puts
    // one up.
    if (!MergeData::Current().IsHaveChessInOrder(ID())) {
        HideFinishOrder();
    }
    OnChangeSprite();
    UpdateChessItem();
}

void ChessBase::InitChessSprite() {
    SetChessSprite(ID());
}

void ChessBase::SetChessSprite(int chessId) const {
    Picture().SetChessId(chessId);
}

void ChessBase::SetPictureSize(float size) const {
    Picture().GetSpriteRenderer()->SetSize(Vec2(size));
}

bool ChessBase::HasMaxLevelMark() const {
    return IsMaxLevel() && !Data->IsNeedCostPower() && !MergeHelper::IsProductChess(ID());
}

void ChessBase::OnChangeSprite() {
    // Under its cover the item's picture is not loaded; ShowWhichStatus makes up for that when the
    // cover comes off.
    if (Data->Status != ChessItemStatus::Hide) {
        InitChessSprite();
    }
    SetPictureSize(Data->IsBubble() ? kSizeInBubble : kPictureSize);
    ShowWhichStatus();
}

void ChessBase::ShowWhichStatus() {
    constexpr float kBreathScale = 0.9f;
    if (Data->Status == ChessItemStatus::Hide) {
        ShowHideStatus();
        return;
    }
    // Remove is true only if there was a cover, so the box effect plays once, on uncovering, and
    // not at later redraws.
    if (_hideObj.Remove()) {
        InitChessSprite();
        Overlay::Spawn("Merge_RemoveBox", Slot().Node());
    }
    const bool isLocked = Data->Status == ChessItemStatus::Lock;
    Picture().GetSpriteRenderer()->SetColor(isLocked ? kLockedTint : Color::White());
    if (isLocked) {
        _lockObj.Show(Slot().Node());
    } else {
        _lockObj.Remove();
    }
    // The test for an existing skin keeps a redraw from starting a second breathing tween.
    if (Data->IsBubble() && !_bubbleObj) {
        // The bubble's skin breathes rather than the item, whose object carries the flight, drag and merge tweens.
        _breathingSequence =
            Tween::Scale(_bubbleObj.Show(Node()), kBreathScale, 1).Ease(Ease::Linear).Loops(kForever, LoopType::Yoyo);
    } else if (!Data->IsBubble() && _bubbleObj) {
        // The tween is killed before the skin it scales is destroyed.
        _breathingSequence.Kill();
        _bubbleObj.Remove();
        SetPictureSize(kPictureSize);
    }
    if (HasMaxLevelMark()) {
        _maxLevelObj.Show(Node());
    } else {
        _maxLevelObj.Remove();
    }
}

void ChessBase::ShowHideStatus() {
    // A CaseId of 0 or less uses the first cover: 0 gives notunlocked01 and 3 gives notunlocked03.
    const std::string cover = fmt::format("Merge/ChessStatus/notunlocked0{0}.bytes", std::max(Data->CaseId, 1));
    _hideObj.Show(Node()).Child<SpriteRenderer>(".")->SetSprite(Sprite::Load(cover));
}

void ChessBase::SetSorting(std::string_view layer, int order) const {
    const auto group = Child<SortingGroup>(".");
    group->SetSortingLayerName(layer);
    group->SetSortingOrder(order);
}

void ChessBase::TopSortingLayer() const {
    // Over the interface too, since items fly out of the order bar and are dragged onto the storehouse.
    constexpr int kTopOrder = 10;
    SetSorting("OverGameUI", kTopOrder);
}

void ChessBase::Play(std::string_view clip) const {
    Child<Animation>(".")->Play(clip);
}

void ChessBase::ShowClockFill(const Overlay& clock, float share) {
    // The clock must have been shown before, as its object is used directly. The clamp turns a
    // negative share, from a deadline just passed, into 0.
    clock->Child<SpriteRenderer>("Fill")->GetMaterial()->SetFloat("_FillAmount", Clamp01(share));
}

int ChessBase::FindRoom() const {
    const int slotId = Board().ReturnCloseSlotID(Slot().SlotId());
    // The player is told here, so callers need only test for -1.
    if (slotId == -1) {
        BoardFeedback::BoardFull(GetTipPos());
    }
    return slotId;
}

void ChessBase::Emit(int slotId, int chessId) const {
    Board().CreateItemFlyToBoardByProduct(Node().Position(), slotId, chessId);
}

void ChessBase::DestoryChess() const {
    BoardSlot& cell = Slot();
    // Read before the cell is emptied, so that the info bar is reset only if this item was the
    // chosen one.
    const bool wasSelected = cell.IsChosen;
    cell.ShowDestoryEff();
    Board().CancelBoardLine(cell.SlotId());
    cell.TurnToEmpty();
    if (wasSelected) {
        Board().ShowDefaultButtomInfo();
    }
    Board().SplashOrderStatus(ID());
    MergeData::Current().Save();
}

void ChessBase::JudgeBubbleBroken() {
    // Stopping first means that map and resume events can repeat without leaving two countdowns
    // running.
    StopBubbleCountdown();
    if (!Data->IsBubble() || !IsActiveAndEnabled()) {
        return;
    }
    // The deadline is a point in time, so a pause does not extend it: a bubble resumed too late
    // bursts at once.
    if (TimeUtil::Now() >= Data->BubbleDeadLine) {
        BubbleBroken();
    } else {
        _bubbleRoutine = StartRoutine(BubbleCountdown());
    }
}

Routine ChessBase::BubbleCountdown() {
    co_await Until([this] { return TimeUtil::Now() >= Data->BubbleDeadLine; });
    BubbleBroken();
}

void ChessBase::BubbleBroken() {
    const int left = MergeBubbleConf::Get().GetBubbleBrokenChess(PowerOf(ID()));
    BoardSlot& cell = Slot();
    // A configured result of 0 or less means a build coin. From here on only the cell is used,
    // since this item has been replaced.
    cell.ChangeChess(left > 0 ? left : ChessIds::kBuildCoin);
    cell.HidenTip();
    ZDEventCenter::Instance().PostEvent(MergeEvents::kEndBubbleGuide);
}

void ChessBase::ShowBubbleBrokenAni() {
    _breathingSequence.Kill();
    _bubbleObj.Show(Node()).Child<Animation>(".")->Play("Ani_Merge_Chess_Break");
    // Releasing leaves _bubbleObj empty at once, so a redraw cannot cut the burst short while the
    // skin plays itself out.
    _bubbleObj.Release()->Destroy(kBurstSeconds);
}

void ChessBase::ShowDischargeBubble() {
    constexpr float kGrowSeconds = 0.5f;
    StopBubbleCountdown();
    ShowBubbleBrokenAni();
    // The picture waits about 0.22 seconds and then grows from 1.36 to 1.7 in half a second,
    // reaching full size after about 0.72.
    Tween::Value(Picture(), kSizeInBubble, kPictureSize, kGrowSeconds, [this](float size) { SetPictureSize(size); })
        .Delay(kBurstSeconds)
        .OnStart(Bind(&Slot(), &BoardSlot::SHowBigMergeCreate));
}

bool ChessBase::ShowFinishOrder() {
    const MergeData& merge = MergeData::Current();
    if (!merge.IsHaveChessInOrder(ID())) {
        HideFinishOrder();
        return false;
    }
    const bool completes = merge.IsHaveAllFinishOrderByChessId(ID());
    _finishObj.Show(Node());
    _finishObj->Child("AllFinish")->SetActive(completes);
    _finishObj->Child("Finish")->SetActive(!completes);
    // True only if the order can be completed; an item that is wanted while others are lacking
    // shows "Finish" and gives false.
    return completes;
}

bool ChessBase::IsShowAllFinish() const {
    // IsShown is asked first because the mark has no object until it is first shown.
    return _finishObj.IsShown() && _finishObj->Child("AllFinish")->IsActiveSelf();
}

void ChessBase::HideFinishOrder() const {
    // Hidden rather than destroyed, so the next showing reuses the object.
    _finishObj.SetVisible(false);
    Slot().HideFinishBg();
}

}  // namespace Game
