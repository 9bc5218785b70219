/*
 * Runs one cell of the activity board: it holds the item's node and component together and
 * animates items that arrive, return or pop out. InitMergeData and InitLayer must come first, as
 * the other methods use the record, page and layers without setting them up. A moving item hangs
 * under the drag layer and goes back to the chess layer when it lands. The record is keyed by slot
 * id, and arrivals write to it at once, while the tween is still running. The page finds the empty
 * cells and is asked to check the whole board after a landing.
 */
#include "events/activity/board/ActivityBoardSlot.h"

#include "assets/sound/SoundManager.h"
#include "economy/presentation/effects/EffectMgr.h"
#include "economy/presentation/layer/RewardsEffect.h"
#include "events/activity/ActivityMergeData.h"
#include "events/activity/board/ActivityBoardSlotPage.h"
#include "events/activity/board/ActivityChessBase.h"
#include "merge/board/BoardFeedback.h"
#include "merge/view/FingerTip.h"

namespace Game {
namespace {

constexpr std::string_view kItemTemplate = "Merge/UIMerge/UIChess";
constexpr std::string_view kBoardLine = "Merge/UIMerge/UIBoardLine";
constexpr float kGlideSeconds = 0.2f;
constexpr float kFlightSeconds = 0.5f;

/// The one selection frame that every cell of the board shares.
Ref<GameObject>& SharedBoardLine() {
    return Global<Ref<GameObject>>();
}

/// Items that pop out of a merge enter the gallery as made, seen or not yet seen, by the status they land in.
ChessStatus GalleryStatusOf(ChessItemStatus status) {
    switch (status) {
        case ChessItemStatus::Lock: return ChessStatus::Appear;
        // The two enums use Lock differently: a hidden item enters the gallery as Lock, while a
        // locked one enters as Appear.
        case ChessItemStatus::Hide: return ChessStatus::Lock;
        default: return ChessStatus::Created;
    }
}

}  // namespace

void ActivityBoardSlot::InitMergeData(class ActivityMergeData& record, class ActivityBoardSlotPage& page) {
    _activityMergeData = &record;
    _activityBoardSlotPage = &page;
}

void ActivityBoardSlot::InitLayer(const Ref<GameObject>& chessLayer, const Ref<GameObject>& dragParent,
                                  const Ref<GameObject>& topLayer, const Ref<GameObject>& downEffectLayer,
                                  const Ref<GameObject>& topEffectLayer, const Ref<GameObject>& rewardTarget) {
    _chessLayer = chessLayer;
    _dragParent = dragParent;
    _topLayer = topLayer;
    _downEffectLayer = downEffectLayer;
    _topEffectLayer = topEffectLayer;
    _rewardTarget = rewardTarget;
}

// An empty cell, or an item without data, has no status, so the answer is false.
bool ActivityBoardSlot::HasStatus(ChessItemStatus status) const {
    return Chess && Chess->Data && Chess->Data->Status == status;
}

Ref<GameObject> ActivityBoardSlot::NewItemNode(const Ref<GameObject>& parent) const {
    const Ref<GameObject> node = Instantiate(kItemTemplate, parent);
    node->SetPosition(Position());
    node->SetLocalScale(1.f);
    return node;
}

// Binds a node to this cell and gives the item its data and slot, but does not draw it. The caller
// picks the drawing step afterwards, because a locked item in flight needs a different one.
void ActivityBoardSlot::TakeView(const Ref<GameObject>& node, const ActivityChessPtr& data, int chessId,
                                 ConfigID table) {
    ChessObj = node;
    Chess = ChessFactory::CreateActivityChessItem(*node, chessId, table);
    Chess->InitChessData(data);
    Chess->InitBoardSlot(*this);
}

// Puts an item in place without animation and writes nothing to the record, unlike FlyToBoard.
void ActivityBoardSlot::InitChessOnBoard(const ActivityChessPtr& data, int chessId, ConfigID activityChessConfId) {
    _isEmpty = false;
    TakeView(NewItemNode(_chessLayer), data, chessId, activityChessConfId);
    Chess->InitChess();
}

// Brings a new item from startPosition to this cell. The data must not be null, since its status
// is read unchecked. The cell counts as taken from the start of the flight, so it is not free for
// another item in the meantime.
void ActivityBoardSlot::FlyToBoard(const ActivityChessPtr& data, Vec3 startPosition, int chessId, Action<> callback) {
    constexpr float kStartScale = 0.5f;
    constexpr float kPeakScale = 1.2f;
    _isEmpty = false;
    const Ref<GameObject> node = Instantiate(kItemTemplate, _dragParent ? _dragParent : _chessLayer);
    node->SetPosition(startPosition);
    node->SetLocalScale(Vec3(kStartScale, kStartScale, 1));
    TakeView(node, data, chessId, ActivityMergeData::GetCurMergeActivityChessConfId());
    // A locked item flies with its own look, and FlyShowLockCallBack finishes it on landing. Both
    // branches must agree with the test in the landing callback, so the state is read once and
    // captured.
    const bool isLocked = data->Status == ChessItemStatus::Lock;
    if (isLocked) {
        Chess->InitChessNoChangeStatus();
        Chess->FlyShowLock();
    } else {
        Chess->InitChess();
    }
    // The landing works on the item that took off, even if the cell's Chess has changed by then.
    const Ref<ActivityChessBase> chess = Chess;
    // The size goes from 0.5 to 1.2 in the first quarter second and down to 1 in the second, so it
    // ends together with the half-second move.
    Tween::Sequence(node)
        .Append(Tween::Scale(node, Vec3(kPeakScale, kPeakScale, 1), kFlightSeconds / 2))
        .Append(Tween::Scale(node, Vec3(1), kFlightSeconds / 2));
    // The caller's callback runs first, then the item joins the chess layer and shakes. The check
    // for a dead board comes last, when the item is settled in its place.
    Tween::Move(node, Position(), kFlightSeconds)
        .OnComplete(Bind(this, [this, node, chess, isLocked, callback = std::move(callback)] {
            if (callback) {
                callback();
            }
            SHowMergeCreate();
            node->SetParent(_chessLayer, Keep::World);
            chess->PlayShakeAni();
            if (isLocked) {
                chess->FlyShowLockCallBack();
            }
            CheckBoardDead();
        }));
    SoundManager::PlayEffect(SoundEffect::Merge_Generate);
    // Saved at take-off, not on landing, so the record holds the item even if the flight is cut
    // short.
    _activityMergeData->SaveChessDataInMap(_slotId, data);
}

// Takes over an existing item node, for instance one dragged from another cell, and glides it
// here. A null node leaves the cell as it was.
void ActivityBoardSlot::MoveToBoard(const Ref<GameObject>& obj) {
    if (!obj) {
        Log::Error("MoveToBoard obj is null");
        return;
    }
    _isEmpty = false;
    ChessObj = obj;
    obj->SetActive(true);
    Chess = obj->Get<ActivityChessBase>();
    if (Chess) {
        Chess->InitBoardSlot(*this);
    }
    // An older tween on the node would pull against the new move, and could leave it at a wrong
    // size, so it is stopped before scale and parent are set.
    Tween::KillOf(obj);
    obj->SetLocalScale(1.f);
    obj->SetParent(_dragParent, Keep::World);
    Tween::Move(obj, Position(), kGlideSeconds).OnComplete(Bind(this, [this, obj] {
        if (obj) {
            obj->SetParent(_chessLayer, Keep::World);
        }
    }));
    // The node has moved in either way, but without a component and its data there is nothing to
    // store, so the record stays unchanged.
    if (!Chess) {
        Log::Error("MoveToBoard Chess is null");
    } else if (!Chess->Data) {
        Log::Error("MoveToBoard Chess.Data is null");
    } else {
        _activityMergeData->SaveChessDataInMap(_slotId, Chess->Data);
    }
}

// Glides the cell's own item home after a drag that led nowhere. The node is captured because the
// cell may be emptied during the glide; the item and its data are tested again on landing, and
// only then shaken and saved.
void ActivityBoardSlot::ChessReturnSlot() {
    if (!ChessObj) {
        return;
    }
    const Ref<GameObject> node = ChessObj;
    Tween::KillOf(node);
    node->SetParent(_dragParent, Keep::World);
    Tween::Move(node, Position(), kGlideSeconds).OnComplete(Bind(this, [this, node] {
        node->SetParent(_chessLayer, Keep::World);
        if (Chess && Chess->Data) {
            Chess->PlayShakeAni();
            _activityMergeData->SaveChessDataInMap(_slotId, Chess->Data);
        }
    }));
}

// Snaps the item back at once, with no tween and no write to the record.
void ActivityBoardSlot::ResetChessPos() {
    if (ChessObj) {
        ChessObj->SetParent(_chessLayer, Keep::World);
        ChessObj->SetPosition(Position());
    }
}

// Sends stored products from this cell's item to empty cells. A full board shows a message and
// takes nothing out of the data, so the products wait for a later try.
void ActivityBoardSlot::FlyProductChess(ActivityChessBaseData& data, int flyChessNum) {
    if (!data.HaveProductChess()) {
        return;
    }
    const std::vector<int> empty = _activityBoardSlotPage->ReturnCloseEmptySlotIds(_slotId);
    if (empty.empty()) {
        RewardsEffect::Instance().SetRoot(EffectMgr::GetTopTransform());
        RewardsEffect::Instance().CreateFadeTxt(BoardFeedback::Text("Checkerboard.boradfull"));
        SoundManager::PlayEffect(SoundEffect::Merge_BoardFull);
        return;
    }
    // Asks for no more than there are free cells: with two cells free and flyChessNum at 5, two
    // products are requested and the others stay in the item. Each index then pairs a product with
    // a cell.
    const std::vector<int> products = data.DeleteProductChess(std::min<int>(empty.size(), flyChessNum));
    for (size_t index = 0; index < products.size(); ++index) {
        const ConfigID table = ActivityMergeData::GetCurMergeActivityChessConfId();
        if (ActivityBoardSlot* target = _activityBoardSlotPage->GetBoardSlot(empty[index])) {
            target->FlyToBoard(ChessFactory::CreateActivityChessData(products[index], table), Position(),
                               products[index], {});
        }
    }
}

// Works like FlyProductChess, but for rewards that pop without a tap, so a full board passes
// silently. With three free cells and four rewards, three fly now and the fourth stays in the
// data.
void ActivityBoardSlot::FlyAutoPopRewards(ActivityChessBaseData& data) {
    const std::vector<int> empty = _activityBoardSlotPage->ReturnCloseEmptySlotIds(_slotId);
    if (!data.HaveAutoPopRewards() || empty.empty()) {
        return;
    }
    const int count = std::min<int>(empty.size(), data.AutoPopRewards.size());
    const std::vector<int> rewards = data.DeleteAutoPopRewards(count);
    // States run parallel to the rewards, so the same count is taken from both lists to keep them
    // in step.
    const std::vector<int> states = data.DeleteAutoPopRewardsState(count);
    for (int index = 0; index < count; ++index) {
        const ActivityChessPtr item =
            ChessFactory::CreateActivityChessData(rewards[index], ActivityMergeData::GetCurMergeActivityChessConfId());
        if (!item) {
            continue;
        }
        // A state is applied only if the two lists match in length; otherwise the item keeps the
        // status it was created with. It has to be set before FlyToBoard, which picks the locked
        // or the normal look from it.
        if (states.size() == rewards.size()) {
            item->Status = static_cast<ChessItemStatus>(states[index]);
        }
        if (ActivityBoardSlot* target = _activityBoardSlotPage->GetBoardSlot(empty[index])) {
            target->FlyToBoard(item, Position(), item->Id, {});
        }
        // The gallery is found by the item's own type, and an item whose type has no record is
        // left out of it.
        if (class ActivityMergeData* gallery = ActivityMergeData::OfChessType(item->Type)) {
            gallery->SaveChessInfo(item->Id, GalleryStatusOf(item->Status));
        }
    }
}

// Lets go of the item without destroying its node, which may live on in another cell, and deletes
// the slot from the record. TurnToEmpty does the reverse: it destroys the node and the lock but
// leaves the record alone, so a caller that needs both must see to the other half.
void ActivityBoardSlot::SetEmpty() {
    _isEmpty = true;
    ChessObj = nullptr;
    Chess = nullptr;
    _activityMergeData->DeleteChessInMap(_slotId);
}

void ActivityBoardSlot::TurnToEmpty() {
    _isEmpty = true;
    HideChessLock();
    // The field is cleared before the node is destroyed, so the cell never points at a node on its
    // way out.
    if (const Ref<GameObject> node = std::exchange(ChessObj, nullptr)) {
        node->Destroy();
    }
    Chess = nullptr;
}

// The shared frame is created when there is none and otherwise moved here, which takes it off the
// cell picked before.
void ActivityBoardSlot::SetPickOn() {
    Ref<GameObject>& line = SharedBoardLine();
    if (!line) {
        line = Instantiate(kBoardLine, _topLayer);
    }
    _boardLine = line;
    line->SetParent(_topLayer, Keep::World);
    line->SetPosition(Position());
    line->SetActive(true);
}

// The cell keeps its reference to the shared frame, so cancelling an old cell after picking a new
// one would hide the new cell's frame. Cancel first, then pick.
void ActivityBoardSlot::CancelPickOn() {
    if (_boardLine) {
        _boardLine->SetActive(false);
    }
    _isChosen = false;
}

void ActivityBoardSlot::ShowMergeSign() {
    // Stopping the timer also stops the removal it was to do, so the end effect is destroyed by
    // hand here. Without that it would stay on the board.
    _coroutine.Kill();
    if (const Ref<GameObject> end = std::exchange(_mergeSignDelay, nullptr)) {
        end->Destroy();
    }
    if (!_mergeSign) {
        _mergeSign = Instantiate("Merge/Effects/UIEffect/Merge_Sign_UI", _topEffectLayer);
        _mergeSign->SetPosition(Position());
    }
    _mergeSign->SetActive(true);
}

// Swaps the sign for its end effect, which removes itself after half a second. Without a sign, or
// while that timer runs, the call does nothing.
void ActivityBoardSlot::DelayDestorySign() {
    constexpr float kEndSeconds = 0.5f;
    if (!_mergeSign || _coroutine.IsActive()) {
        return;
    }
    std::exchange(_mergeSign, nullptr)->Destroy();
    _mergeSignDelay = Instantiate("Merge/Effects/UIEffect/Merge_Sign_End_UI", _topEffectLayer);
    _mergeSignDelay->SetPosition(Position());
    _coroutine = Tween::Sequence(this).AppendInterval(kEndSeconds).AppendCallback(Bind(this, [this] {
        if (const Ref<GameObject> end = std::exchange(_mergeSignDelay, nullptr)) {
            end->Destroy();
        }
    }));
}

// Removes the sign at once, with no end effect.
void ActivityBoardSlot::DestoryMergeSign() {
    if (_mergeSign) {
        _coroutine.Kill();
        std::exchange(_mergeSign, nullptr)->Destroy();
    }
}

void ActivityBoardSlot::ShowMergeEffect() {
    if (ChessObj) {
        ChessObj->SetActive(true);
    }
    SHowMergeCreate();
}

void ActivityBoardSlot::SHowMergeCreate() const {
    const Ref<GameObject> effect = Instantiate("Merge/Effects/UIEffect/Merge_Create_UI", _topEffectLayer);
    effect->SetPosition(Position());
}

// The lock hangs in the top layer and not under the item, so it does not go away with the item's
// node and has to be removed through HideChessLock. Repeated calls keep the one that exists.
void ActivityBoardSlot::ShowChessLock() {
    if (!_lockObj) {
        _lockObj = Instantiate(ActivityMergeData::GetCurMergeActivityChessLockName(), _topLayer);
        _lockObj->SetPosition(Position());
    }
}

void ActivityBoardSlot::HideChessLock() {
    if (const Ref<GameObject> lock = std::exchange(_lockObj, nullptr)) {
        lock->Destroy();
    }
}

void ActivityBoardSlot::ShowTip(std::string_view layerName) {
    _figerTipGo.Show(Node()).Child<FingerTip>(".")->ChangeSortLayer(layerName);
}

void ActivityBoardSlot::HidenTip() const {
    _figerTipGo.SetVisible(false);
}

// Changes the status in the item's data and redraws it; the method itself makes no save call.
void ActivityBoardSlot::UnlcokChess() {
    if (Chess && Chess->Data) {
        Chess->Data->Status = ChessItemStatus::Normal;
        Chess->ShowWhichStatus();
    }
}

void ActivityBoardSlot::CheckAutoPopRewards() const {
    _activityBoardSlotPage->CheckAutoPopRewards();
}

void ActivityBoardSlot::CheckBoardDead() const {
    _activityBoardSlotPage->CheckBoardDead();
}

// A tween may be halfway when the board is hidden. It is stopped and the item is put straight into
// its resting state, in the chess layer, on the cell and at full size, so it does not reappear
// stuck between cells.
void ActivityBoardSlot::OnDisable() {
    if (ChessObj && Chess && _chessLayer) {
        Tween::KillOf(ChessObj);
        ChessObj->SetParent(_chessLayer, Keep::Local);
        ChessObj->SetPosition(Position());
        ChessObj->SetLocalScale(1.f);
    }
}

}  // namespace Game
