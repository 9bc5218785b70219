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
#include "events/dig/DessertHelper.h"
#include "events/dig/MergeDessertData.h"
#include "framework/language/ZDLocalizedString.h"
#include "framework/runtime/ZDEventCenter.h"
#include "framework/widgets/buttons/ZDButton.h"

namespace Game {
namespace {

constexpr const char* kTextFile = "MergeDessertText/MergeDessertText.xml";
constexpr float kDigClip = 1.1666667F;
constexpr float kPointDelay = 0.1666667F;
constexpr float kPointFade = 0.6666667F;

MergeDessertData& Dig() {
    return MergeDessertData::Current();
}

std::string Localized(std::string_view key) {
    return ZDLocalizedString::Localized(key, kTextFile);
}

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

float LevelProgress() {
    return static_cast<float>(std::max(Dig().DessertLevel - 1, 0)) / DessertHelper::MaxDessertLevel;
}

}  // namespace

// ---- The main view.

void DessertMainView::StartInit() {
    BaseView::StartInit();
    _popupStyle = PopupStyle::Bounce;
    JudgeCloseGift();
    _progressHandle = Find("Container/ProgressRoot/Progress/Handle");
    for (int milestone = 1; milestone <= DessertHelper::MaxDessertLevel; ++milestone) {
        if (const Ref<GameObject> gift = Find(fmt::format("Container/ProgressRoot/Gifts/{}", milestone))) {
            _giftList.push_back(gift);
        }
    }
    _clock.Bind(*this, Find("Container/Title/Time"), [] { return Dig().GetEndDate(); });
    InitBoard();
    InitTarget();
    InitProgress();
    SplashGiftButton();
    BindButton("Container/Title/HelpBtn", Bind(this, &DessertMainView::OnHelpBtnClick));
    BindButton("Container/Title/Close", Bind(this, &DessertMainView::OnCloseClicked));
    BindButton("Container/ButtonRoot/DessertGiftButton", Bind(this, &DessertMainView::OnDessertGiftBtnClick));
    ZDEventCenter& bus = ZDEventCenter::Instance();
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
    // The first board a player sees is laid out by hand; the guide is offered once, even if it is left halfway.
    if (_boardObj && !Dig().IsFinishGuide) {
        Dig().FinishDessertGuide();
    }
}

void DessertMainView::OnDismissCompleted() {
    BaseView::OnDismissCompleted();
    ZDEventCenter::Instance().PostEvent(DataConstant::MergeDessertUpdateShovel);
}

bool DessertMainView::OnKeyBackClicked() {
    if (!_allowEscBack) {
        return true;
    }
    return BaseView::OnKeyBackClicked();
}

void DessertMainView::UpdataTimeTxt() {
    _clock.Update();
}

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
            Vec3 sum(0);
            int count = 0;
            for (const int cell : shape.TargetCellIDs) {
                if (cell >= 0 && cell < static_cast<int>(_slotList.size()) && _slotList[cell]) {
                    sum = sum + _slotList[cell]->Position();
                    ++count;
                }
            }
            const Ref<GameObject> picture = Stagecraft::Spawn(DessertHelper::GetTargetName(shape.ID), _targetRoot);
            if (count > 0) {
                picture->SetPosition(sum / static_cast<float>(count));
            }
            if (shape.Horizontal) {
                picture->SetLocalRotation(Vec3(180, 0, 90));
            }
            picture->SetActive(!shape.IsCollected);
            _targetList[static_cast<int>(index)] = picture;
            _targetIdList[static_cast<int>(index)] = shape.ID;
        }
    }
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
        _targetItemList[static_cast<int>(index)] =
            Stagecraft::Spawn(DessertHelper::GetTargetItemName(shape.ID), _targetItemRoot);
        SplashTargetItem(static_cast<int>(index), shape.IsCollected);
    }
}

void DessertMainView::SplashTargetItem(int targetIndex, bool isCollected) {
    const auto found = _targetItemList.find(targetIndex);
    if (found == _targetItemList.end() || !found->second) {
        return;
    }
    Stagecraft::Show(*found->second, "Shadow", !isCollected);
    Stagecraft::Show(*found->second, "Icon", isCollected);
}

void DessertMainView::InitProgress() {
    SplashLevelTxt();
    _oldProgress = LevelProgress();
    SetFill(_progressHandle, _oldProgress);
    for (size_t index = 0; index < _giftList.size(); ++index) {
        Stagecraft::Show(*_giftList[index], "GetIt", static_cast<int>(index) + 1 < Dig().DessertLevel);
    }
}

void DessertMainView::UpdateProgress(Action<> callBack) {
    const float target = LevelProgress();
    const float from = std::exchange(_oldProgress, target);
    Tween::Value(this, from, target, 0.5F, [handle = _progressHandle](float shown) {
        SetFill(handle, shown);
    }).OnComplete(Bind(this, [this, callBack = std::move(callBack)] {
        SplashLevelTxt();
        ShowGiftCliam(std::max(Dig().DessertLevel - 1, 0));
        callBack();
    }));
}

void DessertMainView::SplashShovelNum() {
    if (_boardObj) {
        Stagecraft::Write(*_boardObj, "Shovel/Num", fmt::format("x{}", Dig().ShovelNum));
    }
}

void DessertMainView::SplashGiftButton() {
    const bool shown = Dig().DessertGiftIsOpen() || Dig().HaveRemainFreeRewards();
    Log::Info("SplashGiftButton {}", shown);
    Stagecraft::Show(Node(), "Container/ButtonRoot/DessertGiftButton", shown);
}

void DessertMainView::OnDessertGiftBtnClick() {
    BuyFlows::OpenOffer(AlertType::DessertGiftView, TAPayScene::MergeDessert);
}

// Out of shovels past the first level, the week's gift is offered, when one may open.
void DessertMainView::JudgePopDessertGift() {
    MergeDessertData& dig = Dig();
    if (dig.ShovelNum == 0 && dig.CouldPopDessertGift() && dig.DessertLevel >= 2) {
        dig.OpenDessertGift();
        SplashGiftButton();
        OnDessertGiftBtnClick();
    }
}

void DessertMainView::JudgeCloseGift() {
    MergeDessertData& dig = Dig();
    if (!dig.IsOpen) {
        FadeText("MergeDessertText.Chance");
    }
    // A free pack that the purchase earned is handed over before anything else, once the week or the gift is over.
    if (dig.HaveRemainFreeRewards() && (!dig.IsOpen || dig.GiftIsOverTime())) {
        constexpr float kGiftDelay = 0.3F;
        Lock(2);
        Tween::After(kGiftDelay, Bind(this, [this] {
                         Unlock();
                         _allowEscBack = true;
                         OnDessertGiftBtnClick();
                     }));
        return;
    }
    if (dig.GiftIsOverTime()) {
        dig.CloseDessertGift();
    }
}

void DessertMainView::SplashLevelTxt() {
    Stagecraft::Write(Node(), "Container/ProgressRoot/Level/Num",
                      std::to_string(std::min(Dig().DessertLevel, DessertHelper::MaxDessertLevel)));
}

void DessertMainView::ShowGiftCliam(int giftId) {
    if (giftId >= 1 && giftId <= static_cast<int>(_giftList.size())) {
        Stagecraft::Show(*_giftList[giftId - 1], "GetIt", true);
        Stagecraft::Spring(_giftList[giftId - 1], 1.3F, 0.3F);
    }
}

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

void DessertMainView::CheckPoint(int row, int col, bool fade) {
    const int side = _curBoardSize - 1;
    if (row < 0 || col < 0 || row >= side || col >= side || !_boardObj) {
        return;
    }
    const Ref<GameObject> point = _boardObj->Find(fmt::format("BiscuitRoot/p{}", row * side + col));
    if (!point) {
        return;
    }
    const bool hidden = (IsCellRevaled(row, col + 1) || IsCellRevaled(row + 1, col)) &&
                        (IsCellRevaled(row, col) || IsCellRevaled(row + 1, col + 1));
    if (!hidden) {
        Stagecraft::SetOpacity(*point, 1);
        point->SetActive(true);
    } else if (fade && point->IsActiveSelf()) {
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
    if (dig.IsCellRevealed(index)) {
        return;
    }
    if (!dig.UseShovel()) {
        FadeText(dig.IsOpen ? "MergeDessertText.NotEnough" : "MergeDessertText.FinishNotEnough");
        JudgePopDessertGift();
        return;
    }
    SplashShovelNum();
    const int shapeIndex = dig.RevealCell(index);
    const bool allCollected = dig.IsAllTargetsCollected();
    std::vector<int> rewards;
    if (allCollected && !dig.IsLevelRewardsClaimed()) {
        rewards = dig.GetCurLevelRewards();
        Log::Info("rewards:{}", rewards.size());
        // Paid once, at the tap: the presentation at the level's end only shows them.
        if (!rewards.empty()) {
            ClaimRewards(rewards);
        }
        dig.CliamLevelRewards();
        dig.NextLevel();
    }
    if (shapeIndex != -1) {
        ZDEventCenter::Instance().PostEvent(DataConstant::MergeDessertTopItemSplashProgress);
    }
    const bool lastLevel = dig.IsLevelMax();

    const int row = index / _curBoardSize;
    const int col = index % _curBoardSize;
    const bool odd = (row % 2 == 1) != (col % 2 == 1);
    const Ref<GameObject> effect =
        Stagecraft::Spawn(odd ? "MergeDessert/BiscuitDismiss_1" : "MergeDessert/BiscuitDismiss", _showAniRoot);
    Stagecraft::Thump(SoundEffect::LockBreak);
    if (index < static_cast<int>(_biscuitList.size()) && _biscuitList[index]) {
        effect->SetPosition(_biscuitList[index]->Position());
        Stagecraft::PlayClip(*effect, ".", "ani_BiscuitDismiss");
        _biscuitList[index]->SetActive(false);
        Tween::After(kPointDelay, Bind(this, [this, index] { SplashPoint(index); }));
        effect->Destroy(kDigClip);
    }
    if (index < static_cast<int>(_shadowList.size()) && _shadowList[index]) {
        _shadowList[index]->SetActive(false);
    }
    if (shapeIndex == -1) {
        return;
    }
    if (allCollected) {
        Lock(5);
    }
    Tween::After(kDigClip, Bind(this, [this, shapeIndex, allCollected, lastLevel, rewards = std::move(rewards)] {
                     FlyShape(shapeIndex, allCollected, lastLevel, rewards);
                 }));
}

void DessertMainView::FlyShape(int shapeIndex, bool allCollected, bool lastLevel, const std::vector<int>& rewards) {
    const auto picture = _targetList.find(shapeIndex);
    const auto item = _targetItemList.find(shapeIndex);
    const auto land = [this, shapeIndex, allCollected, lastLevel, rewards](const Ref<GameObject>& copy) {
        SplashTargetItem(shapeIndex, true);
        if (copy) {
            copy->Destroy();
        }
        if (allCollected) {
            UpdateProgress(Bind(this, [this, lastLevel, rewards] { LevelEnd(lastLevel, rewards); }));
        }
    };
    if (picture == _targetList.end() || item == _targetItemList.end() || !picture->second || !item->second) {
        land(nullptr);
        return;
    }
    // The shape's id is that of the board shown: the record may already hold the next one.
    const int shapeId = _targetIdList[shapeIndex];
    const Ref<GameObject> copy = picture->second->Clone(_targetAniRoot);
    copy->SetPosition(picture->second->Position());
    picture->second->SetActive(false);
    const Vec3 turn = copy->LocalRotation();
    const bool turned = turn.z != 0;
    const Vec3 end = item->second->Position();
    const float endScale = DessertHelper::GetTargetFlyEndScale(shapeId);
    Stagecraft::Play(SoundEffect::StarShine);
    Tween::Sequence(copy)
        .Append(Tween::Scale(copy, Vec3(1.6F), 0.2F).Ease(Ease::OutQuart))
        .Append(Tween::Rotate(copy, Vec3(turn.x, turn.y, turn.z + 12), 0.07F).Ease(Ease::OutQuad))
        .Append(Tween::Rotate(copy, Vec3(turn.x, turn.y, turn.z - 12), 0.07F).Ease(Ease::InOutQuad))
        .Append(Tween::Rotate(copy, Vec3(turn.x, turn.y, turn.z + 8), 0.07F).Ease(Ease::InOutQuad))
        .Append(Tween::Rotate(copy, turn, 0.07F).Ease(Ease::InQuad))
        .AppendInterval(0.15F)
        .AppendCallback(SelfContained([copy, turned] {
            if (turned) {
                copy->SetLocalRotation(Vec3(0, 0, 90));
                Tween::Rotate(copy, Vec3(0), 0.8F);
            }
        }))
        .Append(Tween::Scale(copy, Vec3(endScale), 0.8F))
        .Join(Tween::Move(copy, end, 0.8F).Ease(Ease::InOutCubic))
        .InsertCallback(0.2F + 0.28F + 0.15F + 0.7F, SelfContained([target = item->second] {
                            EffectMgr::Instance().CreateMediumSparksOverView(target);
                        }))
        .OnComplete(Bind(this, [land, copy] { land(copy); }));
}

void DessertMainView::LevelEnd(bool lastLevel, const std::vector<int>& rewards) {
    HideBoardAndTarget();
    Action<> callBack;
    if (lastLevel) {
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
        BaseView::OnCloseClicked();
        return;
    }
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
}

void DessertMainView::RunDismissCallBack() {
    if (Action<> callBack = std::exchange(OnDismissCallBack, {})) {
        callBack();
    }
}

void DessertMainView::OnCloseClicked() {
    if (!_allowEscBack) {
        return;
    }
    // Asked once for each opening: a player who chose to keep digging and closes again leaves.
    if (Dig().ShowRemainView() && !Dig().IsOpen && !std::exchange(_askedToLeave, true)) {
        if (const auto remain = AlertManager::Instance().PopView<DessertRemainView>(AlertType::DessertRemainView)) {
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
    OnConfirmAction.Run();
    OnCloseClicked();
}

// ---- The order bar's item.

void TopMergeDessertItem::Init() {
    if (!std::exchange(_listening, true)) {
        _clock.Bind(*this, Find("Time"), [] { return Dig().GetEndDate(); });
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
    SetFill(Find("Progress/Handle"), all > 0 ? static_cast<float>(found) / static_cast<float>(all) : 0.0F);
}

void TopMergeDessertItem::SplashRedTip() {
    const Ref<RedPoint> red = Find<RedPoint>("GameObject/RedPoint");
    if (!red) {
        return;
    }
    red->Node().SetActive(false);
    if (const int shovels = Dig().ShovelNum; shovels > 0) {
        red->Node().SetActive(true);
        red->SetNum(shovels);
    }
}

void TopMergeDessertItem::OnClickButton() {
    if (!Dig().IsOpen) {
        return;
    }
    AlertManager::Instance().PopView(AlertType::DessertMainView);
}

}  // namespace Game
