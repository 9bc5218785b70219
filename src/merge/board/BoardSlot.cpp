/*
 * Keeps one cell's item in step in three places: the view in _chess, the saved board under
 * _slotId, and the marks drawn around it. An item comes in by being created, flown in or taken
 * over from another cell, and goes out through RemoveChessView or SetEmpty. _isInMove and _isFly
 * tell that the item has not arrived yet, so every way of ending a flight has to clear what it
 * set. Listeners of OnEmptySlotDid hear of a free cell only through InvokeOnEmptySlotDid, which
 * lets callers finish their own work first.
 */
#include "merge/board/BoardSlot.h"

#include "assets/sound/SoundManager.h"
#include "framework/runtime/ZDEventCenter.h"
#include "merge/board/BoardFeedback.h"
#include "merge/chess/BatteryChessItem.h"
#include "merge/chess/ChessBase.h"
#include "merge/config/ChessConf.h"
#include "merge/items/ChessFactory.h"
#include "merge/scene/MergeGamePage.h"
#include "merge/state/MergeData.h"
#include "merge/state/MergeEvents.h"
#include "merge/state/MergeHelper.h"
#include "merge/view/FingerTip.h"

namespace Game {
namespace {

constexpr float kGlideSeconds = 0.2f;
constexpr float kFlightSeconds = BoardSlot::ProductFlightSeconds;

}  // namespace

ChessPtr BoardSlot::Data() const {
    return _chess ? _chess->Data : nullptr;
}

bool BoardSlot::HasStatus(ChessItemStatus status) const {
    return _chess && _chess->Data->Status == status;
}

void BoardSlot::InitChessOnBoard(const ChessPtr& data) {
    _chess = ChessBase::CreateChessItem(Instantiate("Merge/Chess/Chess", Node()), data->Id);
    _chess->InitChessData(data);
    _chess->InitChess();
}

void BoardSlot::CreateChessOnBoard(const ChessPtr& data) {
    MergeData::Current().SaveChessDataInMap(_slotId, data);
    InitChessOnBoard(data);
}

void BoardSlot::CreateChessOnBoardByWithDrawSell(const ChessPtr& data) {
    CreateChessOnBoard(data);
    // The item is in the saved board already but stays hidden while a flying picture stands in for
    // it. _isInMove holds back the finish glow, and _isFly makes a drop on this cell bounce.
    _isInMove = _isFly = true;
    _chess->Node().SetActive(false);
    const auto arrive = [this, chess = _chess] {
        if (chess) {
            chess->Node().SetActive(true);
            _isInMove = _isFly = false;
            AfterMoveChess();
        }
    };
    BoardFeedback::Flights().WithDrawChessFly(MergeGamePage::Instance()->BuildGoldBarTF()->Position(), Node(), data->Id,
                                              Bind(this, arrive));
}

void BoardSlot::MoveToBoard(Ref<ChessBase> chess) {
    _isFly = false;
    // Has to come before _chess is replaced, because it gives the old item its own looks back.
    StopFlight();
    _chess = std::move(chess);
    GameObject& item = _chess->Node();
    item.SetActive(true);
    // The caller has put the item under this cell where it is to start its glide.
    item.SetParent(Node(), Keep::Local);
    // A glide begun in the former cell would otherwise pull against the new one. The scale is
    // reset too, as a flight cut short can leave it anywhere between 0.5 and 1.2.
    Tween::KillOf(item);
    item.SetLocalScale(1.f);
    Tween::LocalMove(item, Vec3(0), kGlideSeconds).OnComplete(Bind(this, [this] {
        // The cell may have been emptied during the 0.2 seconds of the glide.
        if (_chess) {
            _chess->ResetSortingLayer();
        }
    }));
    MergeData::Current().SaveChessDataInMap(_slotId, _chess->Data);
}

void BoardSlot::StopFlight() {
    const Tween flight = std::exchange(_flight, Tween());
    if (!flight.IsActive()) {
        return;
    }
    flight.Kill();
    // A flight that never lands would leave the cell waiting for it for good.
    _isInMove = false;
    if (_chess) {
        _chess->OnChangeSprite();
        _chess->ShowEffectsInFlight(true);
    }
}

void BoardSlot::ChangeChess(int chessId) {
    if (IsEmpty()) {
        return;
    }
    // The view alone is removed: the new item then takes over the same entry of the saved board,
    // and the cell is never reported as free in between.
    RemoveChessView();
    CreateChessOnBoard(ChessFactory::CreateData(chessId));
    _chess->ShowBubbleBrokenAni();
    SoundManager::PlayEffect(SoundEffect::Merge_Generate);

    MergeData& merge = MergeData::Current();
    merge.SaveBuildObjByChessData(Data());
    merge.AddChessIdCurNewProductOrder(chessId);
    merge.SubInBoardBubbleNum();
    merge.Save();
    ZDEventCenter::Instance().PostEvent(MergeEvents::kJudgeSplashBottom, _slotId, 0);
}

// Enters the item in the saved board, the build records and the order records at the start of the
// flight, so the cell counts as taken before anything lands. Callers add their own scaling and the
// landing to _flight.
void BoardSlot::Launch(const ChessPtr& data, Vec3 startPosition) {
    _isInMove = true;
    CreateChessOnBoard(data);
    _chess->Node().SetPosition(startPosition);
    _chess->TopSortingLayer();
    SoundManager::PlayEffect(SoundEffect::Merge_Generate);
    _flight = Tween::Sequence(_chess).Append(Tween::LocalMove(_chess, Vec3(0), kFlightSeconds));

    MergeData::Current().SaveBuildObjByChessData(data);
    MergeData::Current().AddChessIdCurNewProductOrder(data->Id);
}

void BoardSlot::Land(const Action<>& onLanded) {
    // Cleared first, because ShowFinishBg does nothing for an item in move and AfterMoveChess
    // could then not light the glow. onLanded may change the cell, so AfterMoveChess looks at the
    // item afresh.
    _isInMove = false;
    _chess->ResetSortingLayer();
    _chess->PlayShakeAni();
    SHowMergeCreate();
    onLanded();
    AfterMoveChess();
}

void BoardSlot::FlyToBoard(const ChessPtr& data, Vec3 startPosition, Action<> onLanded) {
    constexpr float kStartScale = 0.5f;
    constexpr float kPeakScale = 1.2f;
    Launch(data, startPosition);
    _chess->Node().SetLocalScale(kStartScale);
    // Both scalings run beside the move: of the 0.5 seconds, the first 0.25 grow the item from 0.5
    // to 1.2 and the last 0.25 bring it back to 1.
    _flight.Insert(0, Tween::Scale(_chess, kPeakScale, kFlightSeconds / 2))
        .Insert(kFlightSeconds / 2, Tween::Scale(_chess, 1.f, kFlightSeconds / 2))
        .OnComplete(Bind(this, [this, onLanded = std::move(onLanded)] {
            Land(onLanded);
            if (const auto battery = _chess.As<BatteryChessItem>()) {
                battery->SplashCdClock();
            }
        }));
}

void BoardSlot::FlyToBoardByProduct(const ChessPtr& data, Vec3 startPosition, int shownChessId, bool isNewChess,
                                    Action<> onLanded) {
    Launch(data, startPosition);
    _chess->JudgeBubbleBroken();
    // Only the looks differ: the saved board already holds data->Id, while shownChessId decides
    // the picture in flight and the praise on landing.
    const bool isDisguised = shownChessId != data->Id;
    if (isDisguised) {
        _chess->SetChessSprite(shownChessId);
        _chess->ShowEffectsInFlight(false);
    }
    _flight.OnComplete(Bind(this, [=, this, onLanded = std::move(onLanded)] {
        if (isDisguised) {
            _chess->OnChangeSprite();
            _chess->ShowEffectsInFlight(true);
        }
        // Praise reads the item of this cell, so it goes before onLanded has a chance to change
        // it.
        PraiseProduct(shownChessId, isNewChess);
        Land(onLanded);
    }));
}

// Picks at most one text. A new item gets its own text whatever its level; otherwise level 2 says
// nothing, level 3 is praised in pink and level 4 or more in yellow. Collect items are praised
// only when new.
void BoardSlot::PraiseProduct(int drawnChessId, bool isNewChess) const {
    constexpr int kLuckyLevel = 3;
    const Vec3 position = MergeHelper::GetTipPos(Position(), _slotId);
    const int level = ChessConf::Get().GetChessLevel(drawnChessId);
    if (isNewChess) {
        BoardFeedback::Tip("Checkerboard.newitem", position);
    } else if (Data()->As<CollectItemData>() || level < kLuckyLevel) {
        return;
    } else if (level == kLuckyLevel) {
        BoardFeedback::Tip("Checkerboard.super", position, MergeTextType::Pink);
    } else {
        BoardFeedback::Tip("Checkerboard.incredible", position, MergeTextType::Yellow);
    }
}

void BoardSlot::RemoveChessView() {
    // A killed flight does not land, so its flags are cleared here. The saved board is left alone,
    // which is the caller's part.
    _flight.Kill();
    _isInMove = _isFly = false;
    HideFinishBg();
    if (const Ref<ChessBase> chess = std::exchange(_chess, nullptr)) {
        chess->BeforeDestoryChess();
        chess->Node().SetActive(false);
        chess->Node().Destroy();
    }
}

void BoardSlot::TurnToEmptyNoCallBack() {
    MergeData::Current().DeleteChessInMap(_slotId);
    RemoveChessView();
}

void BoardSlot::TurnToEmpty() {
    TurnToEmptyNoCallBack();
    InvokeOnEmptySlotDid();
}

void BoardSlot::SetEmpty() {
    // Dropping the reference first keeps RemoveChessView from destroying an item that now lives in
    // another cell.
    _chess = nullptr;
    TurnToEmpty();
}

void BoardSlot::InvokeOnEmptySlotDid() const {
    // Asked again because the cell may have been filled between its emptying and this call, as
    // when cut pieces fly into it.
    if (IsEmpty()) {
        OnEmptySlotDid.Run(_slotId);
    }
}

void BoardSlot::ChessReturnSlot() {
    if (IsEmpty()) {
        return;
    }
    Tween::KillOf(_chess->Node());
    Tween::LocalMove(_chess, Vec3(0), kGlideSeconds).OnComplete(Bind(this, [this, chess = _chess] {
        chess->PlayShakeAni();
        chess->ResetSortingLayer();
        AfterMoveChess();
    }));
}

void BoardSlot::CancelPickOn() {
    IsChosen = false;
    if (_chess) {
        _chess->CancelPickOn();
    }
}

void BoardSlot::ShowMergeSign() {
    _mergeSignDelay.Remove();
    _mergeSign.Show(Node());
}

void BoardSlot::DelayDestorySign() {
    constexpr float kClosingSeconds = 0.5f;
    // Only a sign that was really showing gets a closing one. An older closing sign is removed
    // first, so that the new one has its full half second.
    if (_mergeSign.Remove()) {
        _mergeSignDelay.Remove();
        _mergeSignDelay.Show(Node()).Destroy(kClosingSeconds);
    }
}

void BoardSlot::ShowFromStoreChessEff() {
    constexpr float kSeconds = 0.9666667f;
    Overlay::Spawn("StoreBoardLine", Node())->Destroy(kSeconds);
}

void BoardSlot::ShowFinishBg() {
    // Not lost, only put off: Land clears the flag and AfterMoveChess comes back here if the item
    // still completes an order.
    if (_isInMove) {
        return;
    }
    _finishBg.Show(Node());
    // An empty cell or a hidden item keeps the glow invisible.
    _finishBg.SetVisible(_chess && _chess->Node().IsActiveSelf());
}

void BoardSlot::ShowMergeEffect() {
    _isFly = false;
    if (_chess) {
        _chess->Node().SetActive(true);
    }
    SHowMergeCreate();
}

void BoardSlot::ShowChessFinishOrder() {
    if (_chess && _chess->ShowFinishOrder()) {
        ShowFinishBg();
    } else {
        HideFinishBg();
    }
}

void BoardSlot::HideChessFinishOrder() const {
    if (_chess) {
        _chess->HideFinishOrder();
    }
}

void BoardSlot::AfterMoveChess() {
    if (_chess && _chess->Node().IsActiveSelf() && _chess->IsShowAllFinish()) {
        ShowFinishBg();
    }
}

void BoardSlot::ShowTip(std::string_view layerName) {
    constexpr Vec3 kFingerPlace{0.88f, -0.88f, 0};
    // The layer is the one of the guide that first asked for the finger.
    const bool isNew = !_figerTipGo;
    GameObject& finger = _figerTipGo.Show(Node());
    if (!isNew) {
        return;
    }
    finger.SetLocalPosition(kFingerPlace);
    if (const Ref<FingerTip> tip = finger.Find<FingerTip>(".")) {
        tip->ChangeSortLayer(layerName);
    }
}

}  // namespace Game
