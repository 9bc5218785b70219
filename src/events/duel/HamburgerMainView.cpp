/*
 * Shows the current duel round and settles what it owes. Setup draws the avatars, rewards and gift
 * bar from `Duel()`, and each enable redraws both stacks at the counts last shown to the player.
 * Once the pop-in clip is over, `CheckProgress` replays the gains since then and claims a due
 * reward before any of it is animated. The reward sequence then runs as a chain of callbacks that
 * ends in `EndSequence`, which opens the next view and closes this one. `_isShowAni` and
 * `_allowEscBack` lock the view for that time.
 */
#include <cmath>

#include "app/data/DataManager.h"
#include "app/views/AlertManager.h"
#include "economy/presentation/Stagecraft.h"
#include "economy/presentation/effects/EffectMgr.h"
#include "economy/presentation/layer/RewardsEffect.h"
#include "economy/presentation/props/PropFactory.h"
#include "economy/wallet/BagData.h"
#include "engine/animation/Animation.h"
#include "events/duel/HamburgerHelper.h"
#include "events/duel/HamburgerModule.h"
#include "events/duel/HamburgerViews.h"
#include "home/guides/GuideMainData.h"
#include "merge/guides/MergeGuideLayer.h"
#include "merge/guides/MergeGuides.h"
#include "merge/state/MergeData.h"
#include "merge/state/MergeHelper.h"

namespace Game {

using namespace HamburgerLook;

namespace {

constexpr int kGuideMain = 20016;

}  // namespace

void HamburgerMainView::StartInit() {
    BaseView::StartInit();
    _clock.ReadBy(&HamburgerModule::Now);
    _clock.Bind(*this, Find("Container/Time"), [] { return Duel().GetEndDate(); }, HamburgerModule::WeekLength);
    InitAvatar();
    InitRewards();
    InitGiftProgress();
    ShowWhitchView();
    BindButton("Container/Title/Close", Bind(this, &HamburgerMainView::OnCloseClicked));
    // The start button only closes the view, through the same handler as the close button.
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

// Draws the displayed counts, not the real ones, so that hamburgers earned since the last showing
// are still left for `SynSide` to animate.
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
    // The winner's mark takes the place of the name, and only on a finished round; until then both
    // sides keep their names.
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
    // The two texts exclude each other, so a layout that lacks one of them is left as it is.
    // ShowTxt serves a won round as well as one still running.
    if (!Find("Container/FailTxt") || !Find("Container/ShowTxt")) {
        return;
    }
    const bool lost = Duel().RoundIsLose();
    Stagecraft::Show(Node(), "Container/FailTxt", lost);
    Stagecraft::Show(Node(), "Container/ShowTxt", !lost);
}

void HamburgerMainView::InitGiftProgress() {
    Stagecraft::Write(Node(), "Container/ProgressRoot/CurRound/Text", std::to_string(Duel().GetCurFinishRoundNum()));
    // Cleared first so that a second setup does not list the gifts twice. A gift's place in the
    // list is its index into `HamburgerCumRound`, which relies on Gift1 to Gift4 all being in the
    // layout.
    _giftList.clear();
    for (size_t gift = 1; gift <= HamburgerHelper::HamburgerCumRound.size(); ++gift) {
        if (const Ref<GameObject> node = Find(fmt::format("Container/ProgressRoot/Gift{}", gift))) {
            _giftList.push_back(node);
        }
    }
    // The bar's starting point, taken before `CheckProgress` claims anything; `UpdateGiftProgress`
    // moves on from it. Three finished rounds of nine fill a third.
    _oldProgress = static_cast<float>(Duel().GetCurFinishRoundNum()) / HamburgerHelper::MaxRound;
    SetProgress(_oldProgress);
    SplashGiftShow();
}

void HamburgerMainView::SetProgress(float progress) {
    SetFill(Find("Container/ProgressRoot/Progress/Handle"), progress);
}

void HamburgerMainView::SplashGiftShow() {
    for (size_t index = 0; index < _giftList.size(); ++index) {
        // Positions 0 to 3 stand for 1, 3, 6 and 9 rounds, and the claimed state is looked up by
        // that round count, not by the position.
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
    // The new end is stored before the tween starts, so another call meanwhile finds nothing to
    // move and completes at once instead of running the bar twice.
    const float from = std::exchange(_oldProgress, end);
    // Exact comparison of floats works here because both sides come from the same division of
    // whole numbers.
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
        // The gift's mark appears only when the bar has arrived, and a short pause lets it be seen
        // before the sequence goes on.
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
    // The clip's end leads to `OnShowCompleted` too, where the `IsOver` check turns away a call
    // that comes while the clip is still running.
    _opening.Play(*this, "ani_HamburgerPopView", kPopSeconds, Bind(this, &HamburgerMainView::OnShowCompleted));
}

// The replay starts once the pop-in clip has played.
void HamburgerMainView::OnShowCompleted() {
    if (!_opening.IsOver()) {
        return;
    }
    BaseView::OnShowCompleted();
    CheckGuide(kGuideMain);
    CheckProgress();
}

// Brings one side from its displayed count to its real one and returns how long that takes, or 0
// when nothing is animated. Both counts are read before the module is told that the side is in
// step, since the animation needs the old one.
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
    // Without a stack to animate, or with no time to take, the text jumps to its final value, so
    // the count is right either way.
    if (duration <= 0) {
        Stagecraft::Write(Node(), text, CountText(to, goal));
        return 0;
    }
    Tween::Value(this, static_cast<float>(from), static_cast<float>(to), duration, [this, text, goal](float shown) {
        // Rounded down, so that a number appears only once the count has reached it: on the way
        // from 10 to 12, a value of 11.9 still shows 11.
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

// Settles one thing per showing, in a fixed order: the reward of a won round, then a cumulative
// gift still open, then moving on from a finished round with nothing to pay. A round still being
// played only gets its counts replayed.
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
        // A round is paid once in its week, whatever round of it a clock may have opened again.
        if (!duel.PayOnce(false)) {
            rewards.clear();
        }
        // Marked and granted in one frame, which the saves commit together.
        duel.RoundRewardClaimed();
        ClaimRewards(rewards);
    } else if (duel.HaveCumRewardToClaim()) {
        const auto gift = duel.GetCumRoundRewards();
        // Leaves before anything is marked, so a gift whose rewards can't be read stays unclaimed.
        if (!gift) {
            return;
        }
        rewards = duel.PayOnce(true) ? *gift : std::vector<int>{};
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
    // Asked after the claim above, so that the claim counts in the answer. The result is kept in
    // `finished` because the duel is already closed by the time the animation ends.
    if (duel.CouldHamburgerClose()) {
        duel.CloseHamburger();
        finished = true;
    }
    // Locked before the wait, so that the view can't be closed while the counts are still running.
    // `EndSequence` is where both flags are released, so every path from here must reach it.
    _isShowAni = true;
    _allowEscBack = false;
    // The callback holds its own copies of the rewards and flags. They are already granted, so it
    // only has to show them.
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

// The steps are written last to first, because each captures the one that follows it. They run
// like this: the hamburger flies to the reward icon, the rewards play, the icon flies to the round
// counter, the bar advances, and a gift that has come due is paid and shown.
void HamburgerMainView::PlayRoundRewards(const std::vector<int>& rewards, bool finished) {
    RewardsEffect& effect = RewardsEffect::Instance();
    effect.SetRoot(EffectMgr::GetTopTransform());
    const Vec3 icon = PanelPoint("Container/Rewards/Icon");
    const auto afterBar = Bind(this, [this, finished] {
        HamburgerModule& duel = Duel();
        // Asked only after the bar has moved, as the round just paid may be the one that completes
        // a gift: a third round takes the bar from 2/9 to 3/9 and reaches the gift for 3.
        const auto gift = duel.HaveCumRewardToClaim() ? duel.GetCumRoundRewards() : std::nullopt;
        if (!gift) {
            EndSequence(finished);
            PostTopItem();
            return;
        }
        const std::vector<int> paid = duel.PayOnce(true) ? *gift : std::vector<int>{};
        duel.CumRoundRewardClaimed();
        ClaimRewards(paid);
        // Asked again because claiming the gift may be what lets the duel close. Either this
        // answer or the earlier `finished` leads to the finish view.
        const bool closing = duel.CouldHamburgerClose();
        if (closing) {
            duel.CloseHamburger();
        }
        // With no gift to show there is no effect whose end could close the view, so the sequence
        // is ended directly.
        if (paid.empty()) {
            EndSequence(finished || closing);
            PostTopItem();
            return;
        }
        RewardsEffect::Instance().PlayMergeHamburgerRewards(
            paid, Bind(this, [this, finished, closing] { EndSequence(finished || closing); }));
        PostTopItem();
    });
    const auto toBar = Bind(this, [this, icon, afterBar] {
        RewardsEffect::Instance().FlyHamburgerIcon(icon, PanelPoint("Container/ProgressRoot/CurRound"), Vec3(1),
                                                   Bind(this, [this, afterBar] {
                                                       // The counter changes when the icon lands on it, and
                                                       // the bar starts to move in the same moment.
                                                       SplashCumRoundShow();
                                                       UpdateGiftProgress(afterBar);
                                                   }));
    });
    if (rewards.empty()) {
        // Paid already in this week: the bar moves on without a reward to show.
        const Action<> next = toBar;
        next();
        return;
    }
    effect.FlyHamburgerIcon(PanelPoint("Container/Hamburger1/FlyRoot"), icon, Vec3(0.8F), Bind(this, [rewards, toBar] {
                                RewardsEffect::Instance().PlayMergeHamburgerRewards(rewards, toBar);
                            }));
}

// Used when the round's own reward was settled before and only the gift was open, so there is no
// hamburger flight and no bar to move. An empty list means that the gift was refused, and the view
// goes straight on.
void HamburgerMainView::PlayCumRewards(const std::vector<int>& rewards, bool finished) {
    RewardsEffect& effect = RewardsEffect::Instance();
    effect.SetRoot(EffectMgr::GetTopTransform());
    if (rewards.empty()) {
        EndSequence(finished);
        PostTopItem();
        return;
    }
    effect.PlayMergeHamburgerRewards(rewards, Bind(this, [this, finished] { EndSequence(finished); }));
    PostTopItem();
}

void HamburgerMainView::EndSequence(bool finished) {
    // The lock must go before `OnCloseClicked` is called below, which returns at once while
    // `_isShowAni` is set and would leave this view open.
    _isShowAni = false;
    _allowEscBack = true;
    AlertManager::Instance().PopView(finished ? AlertType::HamburgerFinishView : AlertType::HamburgerStartView);
    OnCloseClicked();
}

void HamburgerMainView::OnDismissCompleted() {
    // Taken out of the member first, so it runs at most once and no longer depends on the view's
    // field. It runs after the base call, so the opener's handlers have had their turn before
    // another view is opened.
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
    // Returning true without asking the base view uses up the key press, so back does nothing
    // during the reward sequence or while the guide is up.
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
    // Closes any tip still open on a gift before the view itself goes.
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

// Runs the guide if it has not been finished, or once more when the start view's guide has asked
// for it through `IsShowMainGuide`.
void HamburgerMainView::CheckGuide(int guideID) {
    HamburgerModule& duel = Duel();
    if (duel.IsFinishGuid && !HamburgerHelper::IsShowMainGuide()) {
        return;
    }
    // Marked finished and the flag cleared before the layer is built, so the guide is not offered
    // again even if `Run` gives no layer.
    duel.FinishGuid();
    HamburgerHelper::IsShowMainGuide() = false;
    if (guideID != kGuideMain) {
        return;
    }
    // Each guide button is tied to the part of this view that it points at; a button not listed
    // has no target.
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
    if (!_mergeGuideLayer) {
        return;
    }
    MergeGuideLayer& layer = *_mergeGuideLayer;
    // This view has no board, so every guide cell maps to the zero point.
    layer.GetCellPosition = [](GuideCell) { return Vec2(); };
    layer.GetStartDragPosition = &MergeGuides::GetStartDragPosition;
    // Dropping the layer when the guide ends also frees the back key, which `OnKeyBackClicked`
    // holds while the layer is set.
    layer.OnDidEndGuide += Bind(this, [this] { _mergeGuideLayer = nullptr; });
}

// Grants a flat list of prop id and count pairs: {a, 2, b, 1} gives two of a and one of b. A last
// id without a count is ignored. Card packs and chess pieces go to the board's reward list, and
// everything else goes to the bag.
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
                // A prop that maps to no chess piece is skipped, and the rest of the list is still
                // granted.
                if (const int chessId = PropFactory::GetChessIdByPropId(prop); chessId > 0) {
                    for (int copy = 0; copy < count; ++copy) {
                        merge.SaveRewardToTopListA(chessId);
                    }
                }
                break;
            default: bag.Add(prop, count, false);
        }
    }
    // Saved once after the whole list, both user and merge data, because one list can change the
    // bag as well as the board.
    DataManager::SaveUserData();
    DataManager::SaveMergeData();
}

}  // namespace Game
