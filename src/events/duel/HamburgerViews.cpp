#include "events/duel/HamburgerViews.h"

#include <cmath>

#include "app/data/DataConstant.h"
#include "app/data/DataManager.h"
#include "app/views/AlertManager.h"
#include "app/views/EventSystemHelper.h"
#include "economy/presentation/Stagecraft.h"
#include "economy/presentation/effects/EffectMgr.h"
#include "economy/presentation/layer/RewardsEffect.h"
#include "economy/presentation/props/PropFactory.h"
#include "economy/wallet/BagData.h"
#include "economy/wallet/EventRewards.h"
#include "engine/animation/Animation.h"
#include "events/duel/HamburgerConf.h"
#include "events/duel/HamburgerHelper.h"
#include "events/duel/HamburgerModule.h"
#include "framework/runtime/ZDEventCenter.h"
#include "framework/widgets/buttons/ZDButton.h"
#include "home/avatars/PlayerAvatarHelper.h"
#include "home/guides/GuideMainData.h"
#include "home/tasks/ControllerManager.h"
#include "merge/guides/MergeGuideLayer.h"
#include "merge/state/MergeData.h"
#include "merge/state/MergeHelper.h"

namespace Game {
namespace {

constexpr int kGuideStart = 20015;
constexpr int kGuideMain = 20016;
/// The pop-in clip of the duel's popups, 61 frames.
constexpr float kPopSeconds = 61.0F / 60;
constexpr float kFaceOffSeconds = 1.5F;
constexpr float kLayerSeconds = 0.1F;
constexpr float kPlaceSeconds = 0.6166667F;

HamburgerModule& Duel() {
    return HamburgerModule::Current();
}

/// Plays a popup's own clip beside the pop-in of its style.
void PlayClip(BaseView& view, std::string_view clip) {
    if (const Ref<Animation> animation = view.Find<Animation>(".")) {
        animation->Play(clip);
    }
}

void SetFill(const Ref<GameObject>& handle, float fill) {
    if (const Ref<Image> image = handle ? handle->Get<Image>() : nullptr) {
        image->FillAmount = std::clamp(fill, 0.0F, 1.0F);
    }
}

/// The (prop id, count) pairs of a reward list as icons under `root`.
void ShowRewardIcons(const Ref<GameObject>& root, const std::vector<int>& rewards, float scale) {
    if (!root) {
        return;
    }
    for (size_t at = 0; at + 1 < rewards.size(); at += 2) {
        const Ref<GameObject> icon = Stagecraft::Spawn("Other/ImageProp_Hamburger", root);
        icon->SetLocalScale(scale);
        PropFactory::NewUIPropView(icon, static_cast<PropID>(rewards[at]), rewards[at + 1])->SetActive(true);
    }
}

/// A gift's rewards and, while the card collection runs, its card packs.
std::vector<int> GiftRewards(const std::string& key) {
    const HamburgerConf& table = HamburgerConf::Get();
    std::vector<int> rewards;
    if (const std::vector<int>* list = table.GetArray(key)) {
        rewards = *list;
    }
    if (const auto cards = table.GetCardReward(key); cards && EventRewards::IsCardCollectionOpen()) {
        rewards.insert(rewards.end(), cards->begin(), cards->end());
    }
    return rewards;
}

void PostTopItemEvents() {
    ZDEventCenter& bus = ZDEventCenter::Instance();
    bus.PostEvent(DataConstant::MergeHamburgerUpdateTopItemRedTip);
    bus.PostEvent(DataConstant::MergeHamburgerTopItemSplashProgress);
}

std::string CountText(int count, int goal) {
    return fmt::format("{}/{}", count, goal);
}

}  // namespace

// ---- A side's face.

void HamburgerAvatarItem::InitAvatarItem(const std::string& avatarId, const std::string& frameId) {
    _avatarImg = Find<Image>("Avatar");
    _frameImg = Find<Image>("Frame");
    _avatarId = avatarId;
    _frameId = frameId;
}

void HamburgerAvatarItem::UpdateAvatarItem() {
    Log::Info("UpdateRaceAvatarItem!!!!");
    SetAvatar(_avatarId);
    SetFrame(_frameId);
}

void HamburgerAvatarItem::SetAvatar(const std::string& avatarPath) {
    if (!_avatarImg) {
        _avatarImg = Find<Image>("Avatar");
    }
    SetDynamicAvatar(avatarPath);
}

void HamburgerAvatarItem::SetFrame(const std::string& framepath) {
    if (!_frameImg) {
        _frameImg = Find<Image>("Frame");
    }
    SetDynamicFrame(framepath);
}

void HamburgerAvatarItem::SetDynamicAvatar(const std::string& path) const {
    if (_avatarImg) {
        _avatarImg->SetSprite(PlayerAvatarHelper::AvatarSprite(path));
    }
}

void HamburgerAvatarItem::SetDynamicFrame(const std::string& path) const {
    if (_frameImg) {
        _frameImg->SetSprite(PlayerAvatarHelper::FrameSprite(path));
    }
}

// ---- The stack.

int HamburgerItem::Layers(int num, int targetNum) {
    if (targetNum == 0) {
        return 0;
    }
    return static_cast<int>(static_cast<float>(num) / static_cast<float>(targetNum) * MaxLayer);
}

void HamburgerItem::InitHamburgerItem(int curNum, int targetNum) {
    const int layers = Layers(curNum, targetNum);
    Log::Info("curHamburgerLayers:{}", layers);
    for (int layer = 0; layer <= layers && layer <= MaxLayer; ++layer) {
        Stagecraft::Show(Node(), fmt::format("{}/Img", layer));
    }
}

float HamburgerItem::UpdateHamburgerItem(int oldNum, int newNum, int targetNum) {
    const int from = Layers(oldNum, targetNum);
    const int to = Layers(newNum, targetNum);
    Log::Info("oldHamburgerLayers:{} newHamburgerLayers:{}", from, to);
    if (from == to) {
        return 0;
    }
    PlayHamburgerAnimation(from, to);
    return kPlaceSeconds + static_cast<float>(to - from) * kLayerSeconds;
}

void HamburgerItem::PlayHamburgerAnimation(int oldIndex, int newIndex) {
    Log::Info("PlayHamburgerAnimation!!!! oldIndex:{} newIndex:{}", oldIndex, newIndex);
    float delay = 0;
    for (int layer = oldIndex + 1; layer <= newIndex; ++layer) {
        const Ref<GameObject> picture = Find(fmt::format("{}/Img", layer));
        const Ref<Animation> place = picture ? picture->Get<Animation>() : nullptr;
        if (!place) {
            continue;
        }
        Tween::After(delay, Bind(this, [picture, place] {
                         picture->SetActive(true);
                         place->Play("ani_Hamburger_Place");
                     }));
        delay += kLayerSeconds;
    }
}

// ---- A gift's bubble.

void UIPropTipView_Hamburger::Expose(Fields& fields) {
    UIPropTipView::Expose(fields);
    fields("index", Index);
}

std::vector<int> UIPropTipView_Hamburger::GetRewards() const {
    return GiftRewards(HamburgerHelper::CumRewardKey(Index));
}

Vec3 UIPropTipView_Hamburger::GetRewardTipPos() const {
    return {Index == 9 ? -100.0F : 0.0F, 115 + static_cast<float>(RowCount() - 1) * 67.2F, 0};
}

Vec3 UIPropTipView_Hamburger::GetRewardTipImgPos() const {
    const float x = Index == 9 ? 100.0F : 0.0F;
    switch (RowCount()) {
        case 1: return {x, -92.1F, 0};
        case 2: return {x, -159.4F, 0};
        default: return {};
    }
}

// ---- The main view.

void HamburgerMainView::StartInit() {
    BaseView::StartInit();
    _clock.Bind(*this, Find("Container/Time"), [] { return Duel().GetEndDate(); });
    InitAvatar();
    InitRewards();
    InitGiftProgress();
    ShowWhitchView();
    BindButton("Container/Title/Close", Bind(this, &HamburgerMainView::OnCloseClicked));
    BindButton("Container/StartBtn", Bind(this, &HamburgerMainView::OnCloseClicked));
    BindButton("Container/Title/HelpBtn", Bind(this, &HamburgerMainView::OnHelpBtnClick));
    _popupStyle = PopupStyle::Bounce;
}

void HamburgerMainView::ReinvokeInOnEnable() {
    BaseView::ReinvokeInOnEnable();
    InitProgress();
}

void HamburgerMainView::UpdataTimeTxt() {
    _clock.Update();
}

void HamburgerMainView::InitProgress() {
    const HamburgerModule& duel = Duel();
    const int goal = duel.GetThisRoundHamburgerGoalNum();
    const int player = duel.GetPlayerHamburgerDisplayAlert();
    const int npc = duel.GetNPCHamburgerDisplayAlert();
    Stagecraft::Write(Node(), "Container/Player1/ProgressTxt", CountText(player, goal));
    Stagecraft::Write(Node(), "Container/Player2/ProgressTxt", CountText(npc, goal));
    if (const Ref<HamburgerItem> stack = Find<HamburgerItem>("Container/Hamburger1")) {
        stack->InitHamburgerItem(player, goal);
    }
    if (const Ref<HamburgerItem> stack = Find<HamburgerItem>("Container/Hamburger2")) {
        stack->InitHamburgerItem(npc, goal);
    }
}

void HamburgerMainView::InitAvatar() {
    const HamburgerModule& duel = Duel();
    if (const Ref<HamburgerAvatarItem> item = Find<HamburgerAvatarItem>("Container/Player1/AvatarRoot")) {
        item->InitAvatarItem(duel.GetPlayerAvatarID(), duel.GetPlayerFrameID());
        item->UpdateAvatarItem();
    }
    if (const Ref<HamburgerAvatarItem> item = Find<HamburgerAvatarItem>("Container/Player2/AvatarRoot")) {
        item->InitAvatarItem(duel.GetNPCAvatarID(), duel.GetNPCFrameID());
        item->UpdateAvatarItem();
    }
    if (duel.HamburgerRoundFinish()) {
        const std::string winner = duel.RoundIsWin() ? "Container/Player1/AvatarRoot" : "Container/Player2/AvatarRoot";
        if (const Ref<GameObject> root = Find(winner)) {
            Stagecraft::Show(*root, "Winner");
            Stagecraft::Show(*root, "Name", false);
        }
    }
}

void HamburgerMainView::InitRewards() {
    const HamburgerRound* round = Duel().GetHamburgerRound();
    if (round && round->GetRoundId() > 0) {
        ShowRewardIcons(Find("Container/Rewards/RewardsRoot"), round->GetRewards(), 0.6F);
    }
}

void HamburgerMainView::ShowWhitchView() {
    if (!Find("Container/FailTxt") || !Find("Container/ShowTxt")) {
        return;
    }
    const bool lost = Duel().RoundIsLose();
    Stagecraft::Show(Node(), "Container/FailTxt", lost);
    Stagecraft::Show(Node(), "Container/ShowTxt", !lost);
}

void HamburgerMainView::InitGiftProgress() {
    Stagecraft::Write(Node(), "Container/ProgressRoot/CurRound/Text", std::to_string(Duel().GetCurFinishRoundNum()));
    _giftList.clear();
    for (size_t gift = 1; gift <= HamburgerHelper::HamburgerCumRound.size(); ++gift) {
        if (const Ref<GameObject> node = Find(fmt::format("Container/ProgressRoot/Gift{}", gift))) {
            _giftList.push_back(node);
        }
    }
    _oldProgress = static_cast<float>(Duel().GetCurFinishRoundNum()) / HamburgerHelper::MaxRound;
    SetProgress(_oldProgress);
    SplashGiftShow();
}

void HamburgerMainView::SetProgress(float progress) {
    SetFill(Find("Container/ProgressRoot/Progress/Handle"), progress);
}

void HamburgerMainView::SplashGiftShow() {
    for (size_t index = 0; index < _giftList.size(); ++index) {
        const int needed = HamburgerHelper::GetGiftNeedRoundNum(static_cast<int>(index));
        Stagecraft::Show(*_giftList[index], "GetIt", Duel().IsCumRoundRewardClaimed(needed));
    }
}

void HamburgerMainView::SplashCumRoundShow() {
    Stagecraft::Write(Node(), "Container/ProgressRoot/CurRound/Text", std::to_string(Duel().GetCurFinishRoundNum()));
}

Ref<GameObject> HamburgerMainView::GetGiftTF(int index) const {
    return index >= 0 && index < static_cast<int>(_giftList.size()) ? _giftList[index] : nullptr;
}

// Nothing to move still goes on, so that the sequence after it never waits with the view locked.
void HamburgerMainView::UpdateGiftProgress(Action<> onComplete) {
    const float end = static_cast<float>(Duel().GetCurFinishRoundNum()) / HamburgerHelper::MaxRound;
    const float from = std::exchange(_oldProgress, end);
    if (end == from) {
        if (onComplete) {
            onComplete();
        }
        return;
    }
    Tween::Value(this, from, end, 0.5F, [this](float shown) {
        SetProgress(shown);
    }).OnComplete(Bind(this, [this, onComplete = std::move(onComplete)] {
        Log::Info("UpdateGiftProgress CallBack");
        SplashGiftShow();
        Tween::After(0.2F, Bind(this, [onComplete] {
                         if (onComplete) {
                             onComplete();
                         }
                     }));
    }));
}

void HamburgerMainView::PlayPopupAnimation() {
    BaseView::PlayPopupAnimation();
    PlayClip(*this, "ani_HamburgerPopView");
}

void HamburgerMainView::OnShowCompleted() {
    BaseView::OnShowCompleted();
    CheckGuide(kGuideMain);
    CheckProgress();
}

float HamburgerMainView::SynSide(bool player) {
    HamburgerModule& duel = Duel();
    const int from = player ? duel.GetPlayerHamburgerDisplayAlert() : duel.GetNPCHamburgerDisplayAlert();
    const int to = player ? duel.GetPlayerHamburgerNum() : duel.GetNPCHamburgerNum();
    const int goal = duel.GetThisRoundHamburgerGoalNum();
    if (player) {
        duel.PlayerSynAlert();
    } else {
        duel.NPCSynAlert();
    }
    const Ref<HamburgerItem> stack = Find<HamburgerItem>(player ? "Container/Hamburger1" : "Container/Hamburger2");
    const float duration = stack ? stack->UpdateHamburgerItem(from, to, goal) : 0.0F;
    const std::string text = player ? "Container/Player1/ProgressTxt" : "Container/Player2/ProgressTxt";
    if (duration <= 0) {
        Stagecraft::Write(Node(), text, CountText(to, goal));
        return 0;
    }
    Tween::Value(this, static_cast<float>(from), static_cast<float>(to), duration, [this, text, goal](float shown) {
        Stagecraft::Write(Node(), text, CountText(static_cast<int>(std::floor(shown)), goal));
    });
    return duration;
}

float HamburgerMainView::PlayerSynAlert() {
    return SynSide(true);
}

float HamburgerMainView::NPCSynAlert() {
    return SynSide(false);
}

void HamburgerMainView::PostTopItem() const {
    PostTopItemEvents();
}

void HamburgerMainView::CheckProgress() {
    HamburgerModule& duel = Duel();
    float wait = 0;
    if (!duel.PlayerIsSynedAlert()) {
        wait = PlayerSynAlert();
    }
    if (!duel.NPCIsSynedAlert()) {
        wait = NPCSynAlert();
    }
    bool cumulative = false;
    std::vector<int> rewards;
    if (duel.RoundIsWin() && !duel.IsRoundRewardClaimed()) {
        rewards = duel.GetThisRoundRewards().value_or(std::vector<int>{});
        // Marked and granted in one frame, which the saves commit together.
        duel.RoundRewardClaimed();
        ClaimRewards(rewards);
    } else if (duel.HaveCumRewardToClaim()) {
        const auto gift = duel.GetCumRoundRewards();
        if (!gift) {
            return;
        }
        rewards = *gift;
        duel.CumRoundRewardClaimed();
        ClaimRewards(rewards);
        cumulative = true;
    } else if (duel.HamburgerRoundFinish()) {
        // What follows the view is its own: the handlers of whoever opened it (the end task's completion) stay.
        _afterDismiss = [] {
            if (Duel().CouldHamburgerClose()) {
                Duel().CloseHamburger();
                AlertManager::Instance().PopView(AlertType::HamburgerFinishView);
            } else {
                AlertManager::Instance().PopView(AlertType::HamburgerStartView);
            }
        };
        PostTopItem();
        return;
    } else {
        return;
    }
    bool finished = false;
    if (duel.CouldHamburgerClose()) {
        duel.CloseHamburger();
        finished = true;
    }
    _isShowAni = true;
    _allowEscBack = false;
    Tween::After(wait, Bind(this, [this, rewards, cumulative, finished] {
                     if (cumulative) {
                         PlayCumRewards(rewards, finished);
                     } else {
                         PlayRoundRewards(rewards, finished);
                     }
                 }));
}

Vec3 HamburgerMainView::PanelPoint(std::string_view path) const {
    return RewardsEffect::Instance().GetRewardPanelLocalPos(Stagecraft::PositionOf(Find(path)));
}

void HamburgerMainView::PlayRoundRewards(const std::vector<int>& rewards, bool finished) {
    RewardsEffect& effect = RewardsEffect::Instance();
    effect.SetRoot(EffectMgr::GetTopTransform());
    const Vec3 icon = PanelPoint("Container/Rewards/Icon");
    const auto afterBar = Bind(this, [this, finished] {
        HamburgerModule& duel = Duel();
        const auto gift = duel.HaveCumRewardToClaim() ? duel.GetCumRoundRewards() : std::nullopt;
        if (!gift) {
            EndSequence(finished);
            PostTopItem();
            return;
        }
        duel.CumRoundRewardClaimed();
        ClaimRewards(*gift);
        const bool closing = duel.CouldHamburgerClose();
        if (closing) {
            duel.CloseHamburger();
        }
        RewardsEffect::Instance().PlayMergeHamburgerRewards(
            *gift, Bind(this, [this, finished, closing] { EndSequence(finished || closing); }));
        PostTopItem();
    });
    const auto toBar = Bind(this, [this, icon, afterBar] {
        RewardsEffect::Instance().FlyHamburgerIcon(icon, PanelPoint("Container/ProgressRoot/CurRound"), Vec3(1),
                                                   Bind(this, [this, afterBar] {
                                                       SplashCumRoundShow();
                                                       UpdateGiftProgress(afterBar);
                                                   }));
    });
    effect.FlyHamburgerIcon(PanelPoint("Container/Hamburger1/FlyRoot"), icon, Vec3(0.8F), Bind(this, [rewards, toBar] {
                                RewardsEffect::Instance().PlayMergeHamburgerRewards(rewards, toBar);
                            }));
}

void HamburgerMainView::PlayCumRewards(const std::vector<int>& rewards, bool finished) {
    RewardsEffect& effect = RewardsEffect::Instance();
    effect.SetRoot(EffectMgr::GetTopTransform());
    effect.PlayMergeHamburgerRewards(rewards, Bind(this, [this, finished] { EndSequence(finished); }));
    PostTopItem();
}

void HamburgerMainView::EndSequence(bool finished) {
    _isShowAni = false;
    _allowEscBack = true;
    AlertManager::Instance().PopView(finished ? AlertType::HamburgerFinishView : AlertType::HamburgerStartView);
    OnCloseClicked();
}

void HamburgerMainView::OnDismissCompleted() {
    const Action<> next = std::exchange(_afterDismiss, {});
    BaseView::OnDismissCompleted();
    if (next) {
        next();
    }
}

bool HamburgerMainView::IsButtonEnable() const {
    return BaseView::IsButtonEnable() && !_isShowAni;
}

bool HamburgerMainView::OnKeyBackClicked() {
    if (!_allowEscBack || _mergeGuideLayer) {
        return true;
    }
    return BaseView::OnKeyBackClicked();
}

// The reward sequence closes the view itself, once it has led on to the next one.
void HamburgerMainView::OnCloseClicked() {
    if (_isShowAni) {
        return;
    }
    CheckCloseTipView();
    BaseView::OnCloseClicked();
}

void HamburgerMainView::CheckCloseTipView() {
    const Ref<GameObject> root = Find("Container/ProgressRoot");
    if (!root) {
        return;
    }
    for (int gift = 1; gift <= 4; ++gift) {
        if (const Ref<UIPropTipView_Hamburger> tip = root->Find<UIPropTipView_Hamburger>(fmt::format("Gift{}", gift))) {
            tip->CheckCloseTipView();
        }
    }
}

void HamburgerMainView::OnHelpBtnClick() {
    AlertManager::Instance().PopView(AlertType::HelpHamburgerView);
}

void HamburgerMainView::CheckGuide(int guideID) {
    HamburgerModule& duel = Duel();
    if (duel.IsFinishGuid && !HamburgerHelper::IsShowMainGuide) {
        return;
    }
    duel.FinishGuid();
    HamburgerHelper::IsShowMainGuide = false;
    if (guideID != kGuideMain) {
        return;
    }
    _mergeGuideLayer = MergeGuideLayer::Run(GuideMainData::Instance().MergeGuideHamburgerMain(),
                                            Bind(this, [this](GuideButtonID button) -> Ref<GameObject> {
                                                switch (button) {
                                                    case GuideButtonID::MergeHamburger_Main_1:
                                                        return Find("Container/Player2");
                                                    case GuideButtonID::MergeHamburger_Main_2:
                                                        return Find("Container/Rewards");
                                                    case GuideButtonID::MergeHamburger_Main_3:
                                                        return Find("Container/ProgressRoot");
                                                    default: return nullptr;
                                                }
                                            }));
    if (_mergeGuideLayer) {
        _mergeGuideLayer->OnDidEndGuide += Bind(this, [this] { _mergeGuideLayer = nullptr; });
    }
}

void HamburgerMainView::ClaimRewards(const std::vector<int>& rewards) {
    if (rewards.empty()) {
        return;
    }
    MergeData& merge = MergeData::Current();
    BagData& bag = DataManager::GetBagData();
    for (size_t at = 0; at + 1 < rewards.size(); at += 2) {
        const auto prop = static_cast<PropID>(rewards[at]);
        const int count = rewards[at + 1];
        switch (PropFactory::GetPropInfo(prop).Type) {
            case PropType::CardPack:
                // One pack on the board for each of the count.
                for (int pack = 0; pack < count; ++pack) {
                    merge.SaveRewardToTopListTop(MergeHelper::GetCardPackChessId(prop));
                }
                break;
            case PropType::Chess:
                if (const int chessId = PropFactory::GetChessIdByPropId(prop); chessId > 0) {
                    for (int copy = 0; copy < count; ++copy) {
                        merge.SaveRewardToTopListA(chessId);
                    }
                }
                break;
            default: bag.Add(prop, count, false);
        }
    }
    DataManager::SaveUserData();
    DataManager::SaveMergeData();
}

// ---- The start view.

std::vector<int> HamburgerStartView::GetFinalRewards() {
    return GiftRewards(HamburgerConfig::HamburgerCumRewards_9);
}

void HamburgerStartView::StartInit() {
    BaseView::StartInit();
    _clock.Bind(*this, Find("Container/Time"), [] { return Duel().GetEndDate(); });
    InitRewards();
    ShowWhitchView();
    BindButton("Container/Title/Close", Bind(this, &HamburgerStartView::OnCloseClicked));
    BindButton("Container/StartButton", Bind(this, &HamburgerStartView::OnEnterHamburgerRound));
    _popupStyle = PopupStyle::Bounce;
}

void HamburgerStartView::InitRewards() {
    ShowRewardIcons(Find("Container/Rewards/RewardsRoot"), GetFinalRewards(), 0.9F);
}

void HamburgerStartView::ShowWhitchView() {
    if (!Find("Container/FailTxt") || !Find("Container/ShowTxt")) {
        return;
    }
    const bool lost = Duel().RoundIsLose();
    Stagecraft::Show(Node(), "Container/FailTxt", lost);
    Stagecraft::Show(Node(), "Container/ShowTxt", !lost);
}

void HamburgerStartView::PlayPopupAnimation() {
    BaseView::PlayPopupAnimation();
    PlayClip(*this, "ani_HamburgerPopView");
}

void HamburgerStartView::OnShowCompleted() {
    BaseView::OnShowCompleted();
    CheckGuide(kGuideStart);
}

bool HamburgerStartView::OnKeyBackClicked() {
    return _mergeGuideLayer ? true : BaseView::OnKeyBackClicked();
}

void HamburgerStartView::OnEnterHamburgerRound() {
    HamburgerModule& duel = Duel();
    if (!duel.IsOpenAndActive()) {
        OnCloseClicked();
        return;
    }
    if (duel.IsInHamburgerRound()) {
        return;
    }
    GuideMainData& guides = GuideMainData::Instance();
    if (guides.HasMergeGuide(GuideID::MergeHamburger_Start)) {
        guides.GuideFinish(GuideID::MergeHamburger_Start);
    }
    ControllerManager::ClearMergeTaskQueue();
    duel.JoinNextHamburgerRound();
    PostTopItemEvents();
    OnCloseClicked();
    AlertManager::Instance().PopView(AlertType::HamburgerPKView);
}

void HamburgerStartView::CheckGuide(int guideID) {
    HamburgerModule& duel = Duel();
    if (duel.IsFinishGuid) {
        return;
    }
    duel.FinishGuid();
    HamburgerHelper::IsShowMainGuide = true;
    if (guideID != kGuideStart) {
        return;
    }
    _mergeGuideLayer = MergeGuideLayer::Run(GuideMainData::Instance().MergeGuideHambuergerStart(),
                                            Bind(this, [this](GuideButtonID button) -> Ref<GameObject> {
                                                switch (button) {
                                                    case GuideButtonID::MergeHamburger_Start_1:
                                                        return Find("Container/Rewards");
                                                    case GuideButtonID::MergeHamburger_Start_2:
                                                        return Find("Container/StartButton");
                                                    default: return nullptr;
                                                }
                                            }));
    if (_mergeGuideLayer) {
        _mergeGuideLayer->OnDidEndGuide += Bind(this, [this] { _mergeGuideLayer = nullptr; });
    }
}

// ---- Small popups.

void HamburgerFinishView::StartInit() {
    BaseView::StartInit();
    BindButton("Container/Title/Close", Bind(this, &HamburgerFinishView::OnCloseClicked));
    BindButton("Container/FinishBtn", Bind(this, &HamburgerFinishView::OnCloseClicked));
    _popupStyle = PopupStyle::Bounce;
    ShowWhitchView();
}

void HamburgerFinishView::ShowWhitchView() {
    if (!Find("Container/ShowWInTxt") || !Find("Container/ShowTxt")) {
        return;
    }
    const bool won = Duel().IsFinishAllRound();
    Stagecraft::Show(Node(), "Container/ShowWInTxt", won);
    Stagecraft::Show(Node(), "Container/ShowTxt", !won);
}

void HamburgerFinishView::PlayPopupAnimation() {
    BaseView::PlayPopupAnimation();
    PlayClip(*this, "ani_HamburgerPopView");
}

void HamburgerPKView::StartInit() {
    BaseView::StartInit();
    InitAvatar();
    _popupStyle = PopupStyle::Bounce;
}

void HamburgerPKView::InitAvatar() {
    const HamburgerModule& duel = Duel();
    if (const Ref<HamburgerAvatarItem> item = Find<HamburgerAvatarItem>("Container/Player1/Bg/AvatarRoot")) {
        item->InitAvatarItem(duel.GetPlayerAvatarID(), duel.GetPlayerFrameID());
        item->UpdateAvatarItem();
    }
    if (const Ref<HamburgerAvatarItem> item = Find<HamburgerAvatarItem>("Container/Player2/Bg/AvatarRoot")) {
        item->InitAvatarItem(duel.GetNPCAvatarID(), duel.GetNPCFrameID());
        item->UpdateAvatarItem();
    }
}

void HamburgerPKView::PlayPopupAnimation() {
    BaseView::PlayPopupAnimation();
    PlayClip(*this, "ani_HamburgerPKView");
}

// The face-off holds for its clip's length, then hands over to the main view.
void HamburgerPKView::OnShowCompleted() {
    BaseView::OnShowCompleted();
    Tween::After(kFaceOffSeconds - kPopSeconds / 2, Bind(this, [this] {
                     OnCloseClicked();
                     AlertManager::Instance().PopView(AlertType::HamburgerMainView);
                 }));
}

// ---- The order bar's item.

void TopHamburgerItem::Init() {
    if (!std::exchange(_listening, true)) {
        // The clock calls back only while this item lives.
        _clock.Bind(
            *this, Find("Time"), [] { return Duel().GetEndDate(); },
            [this] {
                SplashRedTip();
                ZDEventCenter::Instance().PostEvent(DataConstant::MergeHamburgerSplashOrder);
            });
        if (const Ref<ZDButton> button = Node().Get<ZDButton>()) {
            button->OnClickedEvent += Bind(this, &TopHamburgerItem::OnClickButton);
        }
        ZDEventCenter& bus = ZDEventCenter::Instance();
        bus.AddListener(DataConstant::MergeHamburgerUpdateTopItemRedTip, Bind(this, &TopHamburgerItem::SplashRedTip));
        bus.AddListener(DataConstant::MergeHamburgerTopItemSplashProgress,
                        Bind(this, &TopHamburgerItem::SplashProgress));
        bus.AddListener(DataConstant::MergeHamburgerTopItemSplashRanking, Bind(this, &TopHamburgerItem::SplashRanking));
    }
    _clock.Update();
    SplashProgress();
    SplashRedTip();
}

void TopHamburgerItem::OnDestroy() {
    ZDEventCenter::Instance().RemoveListeners(*this);
}

void TopHamburgerItem::SplashProgress() {
    const HamburgerModule& duel = Duel();
    const bool running = duel.IsInHamburgerRound();
    Stagecraft::Show(Node(), "OpenTxt", !running);
    Stagecraft::Show(Node(), "Progress", running);
    if (!running) {
        return;
    }
    const int count = duel.GetPlayerHamburgerNum();
    const int goal = duel.GetThisRoundHamburgerGoalNum();
    Stagecraft::Write(Node(), "Progress/ProgressTxt", CountText(count, goal));
    const float share = goal > 0 ? static_cast<float>(count) / static_cast<float>(goal) : 0.0F;
    // Any count above none shows at least a sliver of the bar.
    const float empty = FillWidth - share * FillWidth;
    const float shown = empty < FillWidth && empty > 140 ? FillWidth - 140 : FillWidth - empty;
    SetFill(Find("Progress/Handle"), shown / FillWidth);
    SplashRanking();
}

void TopHamburgerItem::SplashRanking() {
    Stagecraft::Write(Node(), "Progress/RankTxt", fmt::format("No. {}", Duel().GetPlayerRanking()));
}

void TopHamburgerItem::SplashRedTip() {
    const HamburgerModule& duel = Duel();
    const bool waiting = duel.IsOpen && (duel.IsExpired() || duel.HasRewardToClaim() || duel.HaveCumRewardToClaim() ||
                                         !duel.IsInHamburgerRound());
    Stagecraft::Show(Node(), "GameObject/RedPointTip", waiting);
}

void TopHamburgerItem::OnClickButton() {
    HamburgerModule& duel = Duel();
    if (!duel.IsOpen) {
        return;
    }
    AlertManager& alerts = AlertManager::Instance();
    if (duel.CouldHamburgerClose()) {
        duel.CloseHamburger();
        alerts.PopView(AlertType::HamburgerFinishView);
    } else if (duel.IsInHamburgerRound()) {
        alerts.PopView(AlertType::HamburgerMainView);
    } else {
        alerts.PopView(AlertType::HamburgerStartView);
    }
}

}  // namespace Game
