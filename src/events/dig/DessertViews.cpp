/*
 * Shows the dig event: the board with its shape panel, level bar and guide, a few small popups,
 * and the order bar's item, which all read the shared `MergeDessertData`. A tap spends a shovel,
 * digs the cell and, when that finishes the level, pays and moves the record on at once. The show
 * follows later, from `FlyShape` through `UpdateProgress` to `LevelEnd`, on values captured at the
 * tap, because the record may by then be a level ahead of the board on screen. Shovel, gift and
 * progress changes reach the widgets through `ZDEventCenter`.
 */
#include "events/dig/DessertViews.h"

#include <algorithm>

#include "app/data/DataConstant.h"
#include "app/data/DataManager.h"
#include "app/views/AlertManager.h"
#include "app/views/EventSystemHelper.h"
#include "app/widgets/RedPoint.h"
#include "economy/presentation/Stagecraft.h"
#include "economy/presentation/effects/EffectMgr.h"
#include "economy/presentation/layer/RewardsEffect.h"
#include "economy/shop/BuyFlows.h"
#include "engine/ui/Image.h"
#include "engine/ui/controls/ScrollRect.h"
#include "events/dig/DessertHelper.h"
#include "events/dig/MergeDessertData.h"
#include "framework/language/ZDLocalizedString.h"
#include "framework/runtime/ZDEventCenter.h"
#include "framework/widgets/buttons/ZDButton.h"
#include "home/guides/GuideMainData.h"
#include "merge/guides/MergeGuideLayer.h"
#include "merge/guides/MergeGuides.h"

namespace Game {
namespace {

constexpr const char* kTextFile = "MergeDessertText/MergeDessertText.xml";
// Sets both the life of the crumbling effect and the wait before a shape flies or a guide step is
// reported, so the follow-up starts as the effect goes.
constexpr float kDigClip = 1.1666667F;
constexpr float kPointDelay = 0.1666667F;
constexpr float kPointFade = 0.6666667F;
constexpr const char* kProgressRoot = "Container/ProgressRoot/ProgressScrollView/Viewport/Content/Root";
// The bar scrolls 210 a level behind its window, 880 from one end to the other.
constexpr float kLevelScroll = 210.0F / 880.0F;

MergeDessertData& Dig() {
    return MergeDessertData::Current();
}

std::string Localized(std::string_view key) {
    return ZDLocalizedString::Localized(key, kTextFile);
}

// The effect object is shared, so its root is set anew before each use.
void FadeText(std::string_view key) {
    RewardsEffect& effect = RewardsEffect::Instance();
    effect.SetRoot(EffectMgr::GetTopTransform());
    effect.CreateFadeTxt(Localized(key));
}

void SetFill(const Ref<GameObject>& handle, float fill) {
    if (const Ref<Image> image = handle ? handle->Get<Image>() : nullptr) {
        image->FillAmount = std::clamp(fill, 0.0F, 1.0F);
    }
}

// Counts finished levels: level 1 gives 0 and level 5 gives 4/8, or 0.5. The bar is full only once
// the record stands past the last level.
float LevelProgress() {
    return static_cast<float>(std::max(Dig().DessertLevel - 1, 0)) / DessertHelper::MaxDessertLevel;
}

/// The bar's window keeps the level being dug in sight from the fourth on.
float ProgressScroll() {
    // Level 4 gives about 0.24 and level 7 about 0.95. Level 8 gives about 1.19, past the end,
    // which is why `UpdateProgressPos` clamps it.
    const int level = Dig().DessertLevel;
    return level < 4 ? 0.0F : static_cast<float>(level - 3) * kLevelScroll;
}

bool IsGuiding() {
    return GuideMainData::Instance().HasMergeGuide(GuideID::MergeDessert);
}

}  // namespace

// ---- The main view.

void DessertMainView::StartInit() {
    BaseView::StartInit();
    _popupStyle = PopupStyle::Bounce;
    // Comes before `SplashGiftButton`, so that a gift closed here is already gone when the
    // button's visibility is decided.
    JudgeCloseGift();
    _progressScrollRect = Find<ScrollRect>("Container/ProgressRoot/ProgressScrollView");
    if (const Ref<GameObject> handle =
            Find("Container/ProgressRoot/ProgressScrollView/Viewport/Content/Root/Progress/Handle")) {
        _progressHandleRect = handle->GetRectTransform();
    }
    _giftRoot = Find(kProgressRoot);
    // Milestones 1 to 7 go in first and the chest last, so entry `i` belongs to level `i + 1`.
    // `InitProgress` and `ShowGiftCliam` count on that order, and a missing node would shift those
    // after it.
    for (int milestone = 1; milestone < DessertHelper::MaxDessertLevel && _giftRoot; ++milestone) {
        if (const Ref<GameObject> gift = _giftRoot->Find(std::to_string(milestone))) {
            _giftList.push_back(gift);
        }
    }
    if (const Ref<GameObject> chest = Find("Container/ProgressRoot/Target")) {
        _giftList.push_back(chest);
    }
    _clock.Bind(*this, Find("Container/Title/Time"), [] { return Dig().GetEndDate(); }, MergeDessertData::WeekLength);
    InitBoard();
    InitTarget();
    InitProgress();
    SplashGiftButton();
    BindButton("Container/Title/HelpBtn", Bind(this, &DessertMainView::OnHelpBtnClick));
    BindButton("Container/Title/Close", Bind(this, &DessertMainView::OnCloseClicked));
    BindButton("Container/ButtonRoot/DessertGiftButton", Bind(this, &DessertMainView::OnDessertGiftBtnClick));
    ZDEventCenter& bus = ZDEventCenter::Instance();
    // All three are dropped together in `OnDestroy`.
    bus.AddListener(DataConstant::MergeDessertUpdateShovel, Bind(this, &DessertMainView::SplashShovelNum));
    bus.AddListener(DataConstant::MergeDessertJudgeShowButton, Bind(this, &DessertMainView::SplashGiftButton));
    bus.AddListener(DataConstant::MergeDessertGiftBuy, Bind(this, &DessertMainView::SplashGiftButton));
}

void DessertMainView::OnDestroy() {
    ZDEventCenter::Instance().RemoveListeners(*this);
    BaseView::OnDestroy();
}

void DessertMainView::OnShowCompleted() {
    BaseView::OnShowCompleted();
    CheckGuide(GuideID::MergeDessert);
}

void DessertMainView::OnDismissCompleted() {
    if (_mergeGuideLayer) {
        _mergeGuideLayer->EndGuide();
    }
    BaseView::OnDismissCompleted();
    // Lets `TopMergeDessertItem` read the shovel count again, since digging calls this view's own
    // `SplashShovelNum` directly.
    ZDEventCenter::Instance().PostEvent(DataConstant::MergeDessertUpdateShovel);
}

bool DessertMainView::OnKeyBackClicked() {
    // The back key is swallowed while a sequence plays or the guide is up, so the view can't be
    // left halfway through either.
    if (!_allowEscBack || _mergeGuideLayer) {
        return true;
    }
    return BaseView::OnKeyBackClicked();
}

void DessertMainView::UpdataTimeTxt() {
    _clock.Update();
}

// Builds the board from the record, at the start and again for each next level. `ClearBoard` must
// have run before a second call: with the old object still there, no new prefab would be spawned
// and its buttons would get a second click handler.
void DessertMainView::InitBoard() {
    _curBoardSize = Dig().GetBoardSize();
    if (!_boardObj) {
        _boardObj = Stagecraft::Spawn(fmt::format("MergeDessert/Board/DessertBoard_{}", _curBoardSize),
                                      Find("Container/MainRoot"));
        if (!_boardObj) {
            return;
        }
        _boardObj->SetName("DessertBoard");
    }
    _targetRoot = _boardObj->Find("TargetRoot");
    _showAniRoot = _boardObj->Find("ShowAniRoot");
    _targetAniRoot = _boardObj->Find("TargetAniRoot");
    _slotList.clear();
    _shadowList.clear();
    _biscuitList.clear();
    _targetList.clear();
    _targetIdList.clear();
    for (int cell = 0; cell < _curBoardSize * _curBoardSize; ++cell) {
        const Ref<GameObject> slot = _boardObj->Find(fmt::format("SlotRoot/{}", cell));
        const Ref<GameObject> shadow = _boardObj->Find(fmt::format("ShadowRoot/{}", cell));
        const Ref<GameObject> biscuit = _boardObj->Find(fmt::format("BiscuitRoot/{}", cell));
        // Missing nodes are stored as null, not skipped, so that the index in these lists is the
        // cell id.
        _slotList.push_back(slot);
        _shadowList.push_back(shadow);
        _biscuitList.push_back(biscuit);
        if (const Ref<ZDButton> button = biscuit ? biscuit->Get<ZDButton>() : nullptr) {
            button->OnClickedEvent += Bind(this, [this, cell] { OnBiscuitClick(cell); });
        }
        const bool revealed = Dig().IsCellRevealed(cell);
        for (const Ref<GameObject>& cover : {shadow, biscuit}) {
            if (cover && revealed) {
                cover->SetActive(false);
            }
        }
    }
    if (const std::vector<DessertTargetShape>* shapes = Dig().GetTargetShapeList()) {
        for (size_t index = 0; index < shapes->size(); ++index) {
            const DessertTargetShape& shape = (*shapes)[index];
            // The picture is centred on the mean position of its slots: for a shape on cells 2, 7
            // and 12 that is slot 7, for a 2×2 the point where the four slots meet.
            Vec3 sum(0);
            int count = 0;
            for (const int cell : shape.TargetCellIDs) {
                if (cell >= 0 && cell < static_cast<int>(_slotList.size()) && _slotList[cell]) {
                    sum = sum + _slotList[cell]->Position();
                    ++count;
                }
            }
            const Ref<GameObject> picture = AddDessertTargettem(shape.ID);
            if (count > 0) {
                picture->SetPosition(sum / static_cast<float>(count));
            }
            // `FlyShape` later tells a turned shape by the non-zero z of this rotation.
            if (shape.Horizontal) {
                picture->SetLocalRotation(Vec3(180, 0, 90));
            }
            // Collected shapes get a hidden picture too, so the map has an entry for each index
            // that a dig can answer.
            picture->SetActive(!shape.IsCollected);
            _targetList[static_cast<int>(index)] = picture;
            _targetIdList[static_cast<int>(index)] = shape.ID;
        }
    }
    // Has to follow the loop that hides dug biscuits, because `CheckPoint` looks at which ones are
    // active.
    SplashBoardAllPoint();
    SplashShovelNum();
}

void DessertMainView::InitTarget() {
    _targetItemRoot = Find("Container/Target/TargetRoot");
    const std::vector<DessertTargetShape>* shapes = Dig().GetTargetShapeList();
    if (!_targetItemRoot || !shapes) {
        return;
    }
    _targetItemRoot->SetActive(true);
    for (size_t index = 0; index < shapes->size(); ++index) {
        const DessertTargetShape& shape = (*shapes)[index];
        // Keyed by the same index as `_targetList`, so one number finds both the picture on the
        // board and its place in the panel.
        _targetItemList[static_cast<int>(index)] =
            Stagecraft::Spawn(DessertHelper::GetTargetItemName(shape.ID), _targetItemRoot);
        SplashTargetItem(static_cast<int>(index), shape.IsCollected);
    }
}

Ref<GameObject> DessertMainView::AddDessertTargettem(int targetId) const {
    return Stagecraft::Spawn(DessertHelper::GetTargetName(targetId), _targetRoot);
}

Ref<GameObject> DessertMainView::GetTargetObj(int index) const {
    const auto found = _targetList.find(index);
    return found == _targetList.end() ? nullptr : found->second;
}

Ref<GameObject> DessertMainView::GetTargetItem(int index) const {
    const auto found = _targetItemList.find(index);
    return found == _targetItemList.end() ? nullptr : found->second;
}

void DessertMainView::SplashTargetItem(int targetIndex, bool isCollected) {
    const Ref<GameObject> item = GetTargetItem(targetIndex);
    if (!item) {
        return;
    }
    if (isCollected) {
        ShowCollectTargetItem(*item);
    } else {
        ShowNormalTargetItem(*item);
    }
}

void DessertMainView::ShowCollectTargetItem(const GameObject& item) {
    Stagecraft::Show(item, "Shadow", false);
    Stagecraft::Show(item, "Icon", true);
}

void DessertMainView::ShowNormalTargetItem(const GameObject& item) {
    Stagecraft::Show(item, "Shadow", true);
    Stagecraft::Show(item, "Icon", false);
}

// Moves only the right edge: progress 0 sets it back by the full `MaxProgressHandle`, 0.5 by half
// of it, and 1 puts it at 0.
void DessertMainView::SetProgressHandle(float progress) const {
    if (_progressHandleRect) {
        const Vec2 max = _progressHandleRect->OffsetMax();
        _progressHandleRect->SetOffsets(_progressHandleRect->OffsetMin(),
                                        {-(MaxProgressHandle - progress * MaxProgressHandle), max.y});
    }
}

// Sets the bar without animation and stores the value that the next `UpdateProgress` starts from.
// Gifts of levels below the current one are ticked: at level 4, the first three.
void DessertMainView::InitProgress() {
    SplashLevelTxt();
    _oldProgress = LevelProgress();
    SetProgressHandle(_oldProgress);
    for (size_t index = 0; index < _giftList.size(); ++index) {
        Stagecraft::Show(*_giftList[index], "GetIt", static_cast<int>(index) + 1 < Dig().DessertLevel);
    }
    if (_progressScrollRect) {
        _progressScrollRect->SetHorizontalNormalizedPosition(ProgressScroll());
    }
}

// The start is read from the scroll view itself, so the move begins wherever the player has
// dragged the bar.
void DessertMainView::UpdateProgressPos() {
    if (const Ref<ScrollRect> scroll = _progressScrollRect) {
        Tween::Value(
            this, [scroll] { return scroll->HorizontalNormalizedPosition(); }, std::clamp(ProgressScroll(), 0.0F, 1.0F),
            0.3F, [scroll](float position) { scroll->SetHorizontalNormalizedPosition(position); })
            .Ease(Ease::Linear);
    }
}

// Expects the record to be on the next level already. With level 3 done and the record at 4, the
// bar runs from 0.25 to 0.375 and gift 3 springs. `callBack` runs unchecked after that, so it must
// not be empty.
void DessertMainView::UpdateProgress(Action<> callBack) {
    UpdateProgressPos();
    const float target = LevelProgress();
    const float from = std::exchange(_oldProgress, target);
    // The tween lives no longer than the view.
    Tween::Value(this, from, target, 0.5F, [this](float shown) {
        SetProgressHandle(shown);
    }).OnComplete(Bind(this, [this, callBack = std::move(callBack)] {
        SplashLevelTxt();
        ShowGiftCliam(std::max(Dig().DessertLevel - 1, 0));
        callBack();
    }));
}

// The event can arrive between two levels, when there is no board object to write on.
void DessertMainView::SplashShovelNum() {
    if (_boardObj) {
        Stagecraft::Write(*_boardObj, "Shovel/Num", fmt::format("x{}", Dig().ShovelNum));
    }
}

void DessertMainView::SplashGiftButton() {
    Log::Info("SplashGiftButton");
    // Free rewards still to be collected keep the button up after the gift itself has closed.
    const bool shown = Dig().DessertGiftIsOpen() || Dig().HaveRemainFreeRewards();
    Log::Info("{}", shown ? "SplashGiftButton true" : "SplashGiftButton false");
    Stagecraft::Show(Node(), "Container/ButtonRoot/DessertGiftButton", shown);
}

void DessertMainView::OnDessertGiftBtnClick() {
    BuyFlows::OpenOffer(AlertType::DessertGiftView, TAPayScene::MergeDessert);
}

// Out of shovels past the first level, the week's gift is offered, when one may open.
void DessertMainView::JudgePopDessertGift() {
    MergeDessertData& dig = Dig();
    if (dig.ShovelNum == 0 && dig.CouldPopDessertGift() && dig.DessertLevel >= 2) {
        // Opened before the button is refreshed, so that the button is shown for the new gift.
        dig.OpenDessertGift();
        SplashGiftButton();
        OnDessertGiftBtnClick();
    }
}

void DessertMainView::JudgeCloseGift() {
    MergeDessertData& dig = Dig();
    if (!dig.IsOpen) {
        ShowFinishTxtTip();
    }
    // A free pack that the purchase earned is handed over before anything else, once the week or the gift is over.
    if (dig.HaveRemainFreeRewards() && (!dig.IsOpen || dig.GiftIsOverTime())) {
        constexpr float kGiftDelay = 0.3F;
        // The 2 second timeout outlasts the 0.3 second delay, so the screen stays locked until the
        // gift view is asked for.
        Lock(2);
        Tween::After(kGiftDelay, Bind(this, [this] {
                         Unlock();
                         _allowEscBack = true;
                         OnDessertGiftBtnClick();
                     }));
        // Leaves before `CloseDessertGift`, so the gift is not closed while its free pack is still
        // waiting.
        return;
    }
    if (dig.GiftIsOverTime()) {
        dig.CloseDessertGift();
    }
}

void DessertMainView::ShowFinishTxtTip() {
    FadeText("MergeDessertText.Chance");
}

void DessertMainView::SplashLevelTxt() {
    // Capped, so a record past the last level still shows 8.
    Stagecraft::Write(Node(), "Container/ProgressRoot/Level/Num",
                      std::to_string(std::min(Dig().DessertLevel, DessertHelper::MaxDessertLevel)));
}

// Takes the level number, from 1; 0, when no level is finished, does nothing.
void DessertMainView::ShowGiftCliam(int giftId) {
    if (giftId >= 1 && giftId <= static_cast<int>(_giftList.size())) {
        Stagecraft::Show(*_giftList[giftId - 1], "GetIt", true);
        Stagecraft::Spring(_giftList[giftId - 1], 1.3F, 0.3F);
    }
}

// Looks at the biscuits on screen, not at the record: `SplashPoint` runs a moment after the tap,
// when the record may already hold the next board. A missing biscuit counts as not dug.
bool DessertMainView::IsCellRevaled(int row, int col) const {
    if (row < 0 || col < 0) {
        return false;
    }
    const int index = row * _curBoardSize + col;
    if (index >= static_cast<int>(_biscuitList.size()) || !_biscuitList[index]) {
        return false;
    }
    return !_biscuitList[index]->IsActiveSelf();
}

// The points sit where four cells meet, one fewer per row than the cells. On a side of 5, point p6
// is row 1, column 2, between cells 7, 8, 12 and 13.
void DessertMainView::CheckPoint(int row, int col, bool fade) {
    const int side = _curBoardSize - 1;
    if (row < 0 || col < 0 || row >= side || col >= side || !_boardObj) {
        return;
    }
    const Ref<GameObject> point = _boardObj->Find(fmt::format("BiscuitRoot/p{}", row * side + col));
    if (!point) {
        return;
    }
    // True once two cells that share an edge are dug: 7 with 8 hides p6, while 7 with 13, which
    // only touch at the corner, does not.
    const bool hidden = (IsCellRevaled(row, col + 1) || IsCellRevaled(row + 1, col)) &&
                        (IsCellRevaled(row, col) || IsCellRevaled(row + 1, col + 1));
    if (!hidden) {
        Stagecraft::SetOpacity(*point, 1);
        point->SetActive(true);
    } else if (fade && point->IsActiveSelf()) {
        // The callback holds the point itself and not the view.
        Tween::Fade(point, 0, kPointFade).OnComplete(SelfContained([point] { point->SetActive(false); }));
    } else {
        point->SetActive(false);
    }
}

void DessertMainView::SplashBoardAllPoint() {
    for (int row = 0; row < _curBoardSize - 1; ++row) {
        for (int col = 0; col < _curBoardSize - 1; ++col) {
            CheckPoint(row, col, false);
        }
    }
}

// A cell touches up to four points, at its own row and column and one before each. Those off the
// grid are refused by `CheckPoint`, so cell 0 refreshes p0 alone.
void DessertMainView::SplashPoint(int cellId) {
    if (_curBoardSize <= 0) {
        return;
    }
    const int row = cellId / _curBoardSize;
    const int col = cellId % _curBoardSize;
    CheckPoint(row, col, true);
    CheckPoint(row, col - 1, true);
    CheckPoint(row - 1, col, true);
    CheckPoint(row - 1, col - 1, true);
}

// Each call needs its own `Unlock`, as the locks are counted. `Unlock` does not give back
// `_allowEscBack`: whoever ends the wait sets it, or the view could not be closed.
void DessertMainView::Lock(float timeout) {
    ++_locks;
    EventSystemHelper::SetTouchEnable(false, timeout);
    _allowEscBack = false;
}

void DessertMainView::Unlock() {
    if (_locks > 0) {
        --_locks;
        EventSystemHelper::SetTouchEnable(true);
    }
}

void DessertMainView::OnBiscuitClick(int index) {
    Log::Info("OnBiscuitClick:{}", index);
    MergeDessertData& dig = Dig();
    // Tested before `UseShovel`, so a second tap on a dug cell costs nothing.
    if (dig.IsCellRevealed(index)) {
        return;
    }
    if (!dig.UseShovel()) {
        // A guided dig that cannot be made would hold the player under the guide: it ends instead.
        if (_mergeGuideLayer && IsGuiding()) {
            _mergeGuideLayer->EndGuide();
        }
        FadeText(dig.IsOpen ? "MergeDessertText.NotEnough" : "MergeDessertText.FinishNotEnough");
        JudgePopDessertGift();
        return;
    }
    SplashShovelNum();
    const int shapeIndex = dig.RevealCell(index);
    // Has to be read before `NextLevel`, which moves the record off this board.
    const bool allCollected = dig.IsAllTargetsCollected();
    std::vector<int> rewards;
    if (allCollected && !dig.IsLevelRewardsClaimed()) {
        rewards = dig.GetCurLevelRewards();
        Log::Info("rewards:{}", rewards.size());
        // Paid once, at the tap, and once in the week whatever dig a clock may have opened again: the presentation at
        // the level's end only shows them.
        if (!dig.PayLevel()) {
            // An empty list also keeps the level's end from showing rewards that were not paid.
            rewards.clear();
        }
        if (!rewards.empty()) {
            ClaimRewards(rewards);
        }
        // The level is marked as claimed and left only after its rewards have been read and paid,
        // since both calls work on the current level.
        dig.CliamLevelRewards();
        dig.NextLevel();
    }
    if (shapeIndex != -1) {
        // Sent after the possible `NextLevel`, so the order bar's item shows the count of
        // whichever board the record then holds.
        ZDEventCenter::Instance().PostEvent(DataConstant::MergeDessertTopItemSplashProgress);
    }
    const bool lastLevel = dig.IsLevelMax();

    // Uses the side of the board on screen, as the next level's may differ.
    const int row = index / _curBoardSize;
    const int col = index % _curBoardSize;
    // True on alternate cells, as on a chessboard: on a side of 5, cell 7 (row 1, column 2) is odd
    // and cell 6 (row 1, column 1) is not.
    const bool odd = (row % 2 == 1) != (col % 2 == 1);
    const Ref<GameObject> effect =
        Stagecraft::Spawn(odd ? "MergeDessert/BiscuitDismiss_1" : "MergeDessert/BiscuitDismiss", _showAniRoot);
    Stagecraft::Thump(SoundEffect::LockBreak);
    if (index < static_cast<int>(_biscuitList.size()) && _biscuitList[index]) {
        effect->SetPosition(_biscuitList[index]->Position());
        Stagecraft::PlayClip(*effect, ".", "ani_BiscuitDismiss");
        _biscuitList[index]->SetActive(false);
        // The biscuit is already hidden when this runs, which `CheckPoint` needs in order to count
        // the cell as dug.
        Tween::After(kPointDelay, Bind(this, [this, index] { SplashPoint(index); }));
        effect->Destroy(kDigClip);
    }
    if (index < static_cast<int>(_shadowList.size()) && _shadowList[index]) {
        _shadowList[index]->SetActive(false);
    }
    if (shapeIndex == -1) {
        if (IsGuiding()) {
            ReportGuideStepAfter(kDigClip, 3);
        }
        return;
    }
    // A guided dig that finds a shape is reported when the shape has reached the panel.
    const bool guided = IsGuiding();
    // `land` unlocks by this captured value and not by asking again, so the lock is released even
    // if the guide ends during the flight.
    if (guided) {
        GuideMainData::Instance().HideGuide();
        Lock(5);
    }
    // Released in `LevelEnd`. The wait of about 1.17 seconds, the flight of 1.43 and the bar's 0.5
    // come to about 3.1, within the 5 second timeout.
    if (allCollected) {
        Lock(5);
    }
    Tween::After(kDigClip,
                 Bind(this, [this, shapeIndex, allCollected, lastLevel, guided, rewards = std::move(rewards)] {
                     FlyShape(shapeIndex, allCollected, lastLevel, guided, rewards);
                 }));
}

void DessertMainView::ReportGuideStepAfter(float seconds, float lock) {
    GuideMainData::Instance().HideGuide();
    Lock(lock);
    Tween::After(seconds, Bind(this, [this] {
                     // Asked again, because the guide may have ended during the wait; the
                     // unlocking happens either way.
                     if (IsGuiding()) {
                         GuideMainData::Instance().GuideFinish(GuideID::MergeDessert);
                     }
                     Unlock();
                     _allowEscBack = true;
                 }));
}

void DessertMainView::FlyShape(int shapeIndex, bool allCollected, bool lastLevel, bool guided,
                               const std::vector<int>& rewards) {
    const Ref<GameObject> picture = GetTargetObj(shapeIndex);
    const Ref<GameObject> item = GetTargetItem(shapeIndex);
    // The landing is shared by the animated way and the one without pictures, where `copy` is
    // null. `LevelEnd` waits for the bar to finish moving.
    const auto land = [this, shapeIndex, allCollected, lastLevel, guided, rewards](const Ref<GameObject>& copy) {
        SplashTargetItem(shapeIndex, true);
        if (copy) {
            copy->Destroy();
        }
        if (allCollected) {
            UpdateProgress(Bind(this, [this, lastLevel, rewards] { LevelEnd(lastLevel, rewards); }));
        }
        if (guided) {
            if (IsGuiding()) {
                GuideMainData::Instance().GuideFinish(GuideID::MergeDessert);
            }
            Unlock();
            _allowEscBack = true;
        }
    };
    // Without its picture or its icon the shape lands at once, so that neither the level nor the guide waits.
    if (!picture || !item) {
        land(nullptr);
        return;
    }
    // The shape's id is that of the board shown: the record may already hold the next one.
    const int shapeId = _targetIdList[shapeIndex];
    // A copy flies under its own root while the original is hidden, so the board's picture is
    // never moved.
    const Ref<GameObject> copy = picture->Clone(_targetAniRoot);
    copy->SetPosition(picture->Position());
    picture->SetActive(false);
    const Vec3 turn = copy->LocalRotation();
    const bool turned = turn.z != 0;
    const Vec3 end = item->Position();
    const float endScale = DessertHelper::GetTargetFlyEndScale(shapeId);
    Stagecraft::Play(SoundEffect::StarShine);
    // The copy swells, shakes four times and pauses, 0.63 seconds in all, then shrinks and moves
    // for 0.8. The sparks are set at 1.33 seconds, 0.1 before it lands at 1.43.
    Tween::Sequence(copy)
        .Append(Tween::Scale(copy, Vec3(1.6F), 0.2F).Ease(Ease::OutQuart))
        .Append(Tween::Rotate(copy, Vec3(turn.x, turn.y, turn.z + 12), 0.07F).Ease(Ease::OutQuad))
        .Append(Tween::Rotate(copy, Vec3(turn.x, turn.y, turn.z - 12), 0.07F).Ease(Ease::InOutQuad))
        .Append(Tween::Rotate(copy, Vec3(turn.x, turn.y, turn.z + 8), 0.07F).Ease(Ease::InOutQuad))
        .Append(Tween::Rotate(copy, turn, 0.07F).Ease(Ease::InQuad))
        .AppendInterval(0.15F)
        .AppendCallback(SelfContained([copy, turned] {
            if (turned) {
                // Drops the 180 about x first, so only the quarter turn about z is left to undo,
                // over the same 0.8 seconds as the move.
                copy->SetLocalRotation(Vec3(0, 0, 90));
                Tween::Rotate(copy, Vec3(0), 0.8F);
            }
        }))
        .Append(Tween::Scale(copy, Vec3(endScale), 0.8F))
        .Join(Tween::Move(copy, end, 0.8F).Ease(Ease::InOutCubic))
        .InsertCallback(0.2F + 0.28F + 0.15F + 0.7F,
                        SelfContained([target = item] { EffectMgr::Instance().CreateMediumSparksOverView(target); }))
        .OnComplete(Bind(this, [land, copy] { land(copy); }));
}

// Runs once the bar has moved, and releases the lock that the finishing dig took. Between levels
// `_allowEscBack` stays false until the next board is up; after the last level it is set at once.
void DessertMainView::LevelEnd(bool lastLevel, const std::vector<int>& rewards) {
    HideBoardAndTarget();
    Action<> callBack;
    if (lastLevel) {
        // Taken out of the view, so that it runs after the finish popup and not when this view
        // closes.
        callBack = std::exchange(OnDismissCallBack, {});
    }
    Unlock();
    RewardsEffect& effect = RewardsEffect::Instance();
    effect.SetRoot(EffectMgr::GetTopTransform());
    if (lastLevel) {
        _allowEscBack = true;
        // The finish popup and the callback outlive this view.
        effect.PlayMergeDessertRewards(rewards, SelfContained([callBack] {
                                           const Ref<BaseView> finish =
                                               AlertManager::Instance().PopView(AlertType::DessertFinishView);
                                           if (!finish) {
                                               if (callBack) {
                                                   callBack();
                                               }
                                               return;
                                           }
                                           finish->OnAlertDidDismiss += SelfContained([callBack](BaseView*) {
                                               if (callBack) {
                                                   callBack();
                                               }
                                           });
                                       }));
        // The base close is called directly, which skips the question about remaining shovels and
        // `RunDismissCallBack`.
        BaseView::OnCloseClicked();
        return;
    }
    // Bound to the view, unlike the last level's callback, because it builds the next board in it.
    effect.PlayMergeDessertRewards(rewards, Bind(this, [this] {
                                       EnterNextLevel();
                                       _allowEscBack = true;
                                   }));
}

void DessertMainView::ClaimRewards(const std::vector<int>& rewards) {
    DessertHelper::ClaimRewards(rewards);
}

void DessertMainView::HideBoardAndTarget() {
    ClearTargetItem();
    ClearBoard();
}

void DessertMainView::ClearTargetItem() {
    for (auto& [index, item] : _targetItemList) {
        if (item) {
            item->Destroy();
        }
    }
    _targetItemList.clear();
}

void DessertMainView::ClearBoard() {
    if (_boardObj) {
        _boardObj->Destroy();
    }
    // The null tells `InitBoard` to spawn a new board, and `SplashShovelNum` and `CheckPoint` to
    // do nothing until then.
    _boardObj = nullptr;
    _targetList.clear();
}

void DessertMainView::EnterNextLevel() {
    InitBoard();
    InitTarget();
    Stagecraft::PlayClip(Node(), "Container", "ani_DessertMainView");
}

void DessertMainView::OnHelpBtnClick() {
    AlertManager::Instance().PopView(AlertType::HelpDessertView);
    if (IsGuiding()) {
        GuideMainData::Instance().GuideFinish(GuideID::MergeDessert);
    }
}

// ---- The guide of the first board: two digs, the panel of shapes, then the help.

void DessertMainView::CheckGuide(GuideID guideID) {
    MergeDessertData& dig = Dig();
    // Returns before the guide is marked as finished, so an opening without a board does not use
    // up the one offer.
    if (!_boardObj || dig.IsFinishGuide) {
        return;
    }
    // Offered once, even if it is left halfway.
    dig.FinishDessertGuide();
    if (guideID != GuideID::MergeDessert) {
        return;
    }
    MergeGuideCfgPtr config = GuideMainData::Instance().MergeGuideDessert();
    if (!config) {
        return;
    }
    // The layer shows its first step in the next frame, when it has heard all of this.
    _mergeGuideLayer = MergeGuideLayer::Run(std::move(config), Bind(this, &DessertMainView::GetGuideButton));
    if (!_mergeGuideLayer) {
        return;
    }
    // The third step is about the panel of shapes, which the shadow leaves lit without a finger.
    _guideFinger.Follow(*this, *_mergeGuideLayer, [](GuideButtonID id) { return id != GuideButtonID::MergeDessert_3; });
    // Clearing the pointer also gives the back key its use again, as `OnKeyBackClicked` tests it.
    _mergeGuideLayer->OnDidEndGuide += Bind(this, [this] { _mergeGuideLayer = nullptr; });
}

// The first two steps point into the board, so they answer null while none is shown.
Ref<GameObject> DessertMainView::GetGuideButton(GuideButtonID id) const {
    switch (id) {
        case GuideButtonID::MergeDessert_1: return _boardObj ? _boardObj->Find("BiscuitRoot/0") : nullptr;
        case GuideButtonID::MergeDessert_2: return _boardObj ? _boardObj->Find("BiscuitRoot/3") : nullptr;
        case GuideButtonID::MergeDessert_3: return Find("Container/Target/TargetRoot");
        case GuideButtonID::MergeDessert_4: return Find("Container/Title/HelpBtn");
        default: return nullptr;
    }
}

// Emptied before it is called, so it runs once even if the callback closes the view again.
void DessertMainView::RunDismissCallBack() {
    if (Action<> callBack = std::exchange(OnDismissCallBack, {})) {
        callBack();
    }
}

void DessertMainView::OnCloseClicked() {
    // The close button obeys the same flag as the back key.
    if (!_allowEscBack) {
        return;
    }
    // An ended week asks before its shovels or free box are left, at every close: cancelling keeps the view open.
    if (Dig().ShowRemainView() && !Dig().IsOpen) {
        if (const auto remain = AlertManager::Instance().PopView<DessertRemainView>(AlertType::DessertRemainView)) {
            // If the popup can't be opened, the code falls through to the plain close, so the
            // player is not kept in the view.
            remain->OnConfirmAction += Bind(this, [this] {
                BaseView::OnCloseClicked();
                RunDismissCallBack();
            });
            return;
        }
    }
    BaseView::OnCloseClicked();
    RunDismissCallBack();
}

// ---- Small popups.

void DessertOpenView::StartInit() {
    BaseView::StartInit();
    _popupStyle = PopupStyle::Bounce;
    BindButton("Container/OpenBtn", Bind(this, &DessertOpenView::OnCloseClicked));
}

void DessertFinishView::StartInit() {
    BaseView::StartInit();
    _popupStyle = PopupStyle::Bounce;
    BindButton("Container/OpenBtn", Bind(this, &DessertFinishView::OnCloseClicked));
}

void DessertRemainView::StartInit() {
    BaseView::StartInit();
    _popupStyle = PopupStyle::Bounce;
    BindButton("Container/ConfirmBtn", Bind(this, &DessertRemainView::OnConfirmClicked));
    BindButton("Container/CancleBtn", Bind(this, &DessertRemainView::OnCloseClicked));
}

void DessertRemainView::OnConfirmClicked() {
    // The action runs first and closes the main view, then the popup closes itself. Cancelling
    // goes straight to `OnCloseClicked`, so the action is not run.
    OnConfirmAction.Run();
    OnCloseClicked();
}

// ---- The order bar's item.

void TopMergeDessertItem::Init() {
    // Calling this again only refreshes what is shown: the clock, button and listeners are bound
    // the first time, or each tap and event would be handled twice.
    if (!std::exchange(_listening, true)) {
        _clock.Bind(*this, Find("Time"), [] { return Dig().GetEndDate(); }, MergeDessertData::WeekLength);
        if (const Ref<ZDButton> button = Node().Get<ZDButton>()) {
            button->OnClickedEvent += Bind(this, &TopMergeDessertItem::OnClickButton);
        }
        ZDEventCenter& bus = ZDEventCenter::Instance();
        bus.AddListener(DataConstant::MergeDessertUpdateShovel, Bind(this, &TopMergeDessertItem::SplashRedTip));
        bus.AddListener(DataConstant::MergeDessertTopItemSplashProgress,
                        Bind(this, &TopMergeDessertItem::SplashProgress));
    }
    _clock.Update();
    SplashProgress();
    SplashRedTip();
}

void TopMergeDessertItem::OnDestroy() {
    ZDEventCenter::Instance().RemoveListeners(*this);
}

void TopMergeDessertItem::SplashProgress() {
    const int found = Dig().GetCurCollectTargetNum();
    const int all = Dig().GetMaxCollectTargetNum();
    Stagecraft::Write(Node(), "ProgressTxt", fmt::format("{}/{}", found, all));
    // Three of four shapes fill 0.75 of the bar; a board without shapes gives 0 and avoids the
    // division.
    SetFill(Find("Progress/Handle"), all > 0 ? static_cast<float>(found) / static_cast<float>(all) : 0.0F);
}

void TopMergeDessertItem::SplashRedTip() {
    const Ref<RedPoint> red = Find<RedPoint>("GameObject/RedPoint");
    if (!red) {
        return;
    }
    // Hidden first, so a count of zero leaves no dot.
    red->Node().SetActive(false);
    if (const int shovels = Dig().ShovelNum; shovels > 0) {
        red->Node().SetActive(true);
        red->SetNum(shovels);
    }
}

void TopMergeDessertItem::OnClickButton() {
    // Once the week has ended, a tap here opens nothing.
    if (!Dig().IsOpen) {
        return;
    }
    AlertManager::Instance().PopView(AlertType::DessertMainView);
}

}  // namespace Game
