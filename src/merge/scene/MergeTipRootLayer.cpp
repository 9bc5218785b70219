/*
 * Shows one of five panels over a board cell, chosen by TipFor from the state of the item there,
 * and carries out what its buttons ask. ShowWhitchMergeTip takes the slot and stops its bubble's
 * countdown, and SplashCurBottomInfo fills the panel, again with each tick of the second clock
 * while the layer is enabled. A video freezes that refresh through _stopClockTime. Hiding the
 * layer leads to OnDisable, which ends the freeze and lets the bubble count on.
 */
#include "merge/scene/MergeTipRootLayer.h"

#include "app/data/DataManager.h"
#include "app/time/SecClock.h"
#include "app/time/TimeUtil.h"
#include "engine/animation/Animation.h"
#include "engine/ui/Text.h"
#include "framework/runtime/ZDEventCenter.h"
#include "framework/time/ZDDateOnline.h"
#include "framework/widgets/buttons/ZDButton.h"
#include "framework/widgets/input/UIAutoHideTool.h"
#include "merge/board/BoardSlotPage.h"
#include "merge/config/ChessConf.h"
#include "merge/config/MergeBubbleConf.h"
#include "merge/items/BatteryChessData.h"
#include "merge/items/ProduceItemData.h"
#include "merge/scene/CellActions.h"
#include "merge/state/MergeChessManager.h"
#include "merge/state/MergeData.h"
#include "merge/state/MergeEvents.h"
#include "services/ads/AdData.h"
#include "services/ads/AdManager.h"
#include "services/ads/views/WatchAdsButton.h"
#include "services/analytics/TAManager.h"

namespace Game {
namespace {

constexpr std::string_view kWaitTip = "CdChessTip";
constexpr std::string_view kWaitTipNoAds = "CdChessTipNoAds";
constexpr std::string_view kTreasureTip = "TreasureOpenTip";
constexpr std::string_view kBubbleTip = "BubbleTip";
constexpr std::string_view kBubbleTipNoAds = "BubbleTipNoAds";
// Measuring, placing and hiding go through this list. A panel left out of it would stay up beside
// the next one and keep its old height.
constexpr std::string_view kTips[] = {kWaitTip, kWaitTipNoAds, kTreasureTip, kBubbleTip, kBubbleTipNoAds};

/// A longer wait cannot be skipped by a video.
constexpr int kLongestVideoWait = 900;

bool CanWatch(VideoAdData& placement) {
    return AdManager::Instance().IsVideoCached() && placement.CanWatchVideoAd();
}

void ShowTime(const GameObject& tip, int64_t seconds) {
    tip.Child<Text>("Time/Text")->SetText(TimeUtil::SecStringFormat_Activity(seconds));
}

/// The clock sways while there is time left, and stands upright once it has run out.
void RunClock(const GameObject& tip, bool isRunning) {
    const Ref<Animation> clock = tip.Find<Animation>("Time/Clock");
    // ShowBubble calls this every second, so the animation is touched only when its state has to
    // change. A panel without a clock is passed over.
    if (!clock || clock->IsPlaying() == isRunning) {
        return;
    }
    if (isRunning) {
        clock->Play("Clock");
    } else {
        clock->Stop();
        clock->Node().SetLocalRotation(0);
    }
}

}  // namespace

void MergeTipRootLayer::Init() {
    for (const std::string_view tip : {kWaitTip, kWaitTipNoAds}) {
        // The handlers are bound once and read _curSlotId at the click, so they act on the cell
        // the tip belongs to by then.
        OnClick(fmt::format("{}/CoinBtn", tip), Bind(this, [this] { CellActions::GoldFinishChessCd(_curSlotId); }));
    }
    for (const std::string_view tip : {kBubbleTip, kBubbleTipNoAds}) {
        OnClick(fmt::format("{}/CoinBtn", tip), Bind(this, [this] { CellActions::BuyBubbleChess(_curSlotId); }));
        OnClick(fmt::format("{}/PokeBtn", tip), Bind(this, [this] { CellActions::PokeBubble(_curSlotId); }));
    }
    // A chest's tip goes on to offer skipping the wait.
    Child<ZDButton>("TreasureOpenTip/OpenBtn")->OnClickedEvent += Bind(this, [this] {
        // Not wired through OnClick, which would hide the layer. The refresh below asks TipFor
        // again, so the panel follows the chest's new state at once and not at the next tick.
        CellActions::OpenTreasureChess(_curSlotId);
        Get<UIAutoHideTool>()->SkipClick = true;
        SplashCurBottomInfo();
    });
    Child<WatchAdsButton>("CdChessTip/WatchAD")->WatchEvent +=
        Bind(this, [this] { WatchVideo(VideoAdType::MergeSubCb); });
    Child<WatchAdsButton>("BubbleTip/WatchAD")->WatchEvent +=
        Bind(this, [this] { WatchVideo(VideoAdType::MergeBubbleChess); });
}

/// The tip goes after the action, since it would float over whatever that opens.
void MergeTipRootLayer::OnClick(std::string_view path, Action<> action) {
    Child<ZDButton>(path)->OnClickedEvent += Bind(this, [this, action = std::move(action)] {
        action();
        Hide();
    });
}

void MergeTipRootLayer::OnEnable() {
    WatchAdsBaseNode::OnEnable();
    // OnDisable removes this listener by binding anew, so both places have to name the same object
    // and method.
    SecClock::AddListener(Bind(this, &MergeTipRootLayer::SplashCurBottomInfo));
}

void MergeTipRootLayer::OnDisable() {
    WatchAdsBaseNode::OnDisable();
    SecClock::RemoveListener(Bind(this, &MergeTipRootLayer::SplashCurBottomInfo));
    // When the board is gone or inactive as well, as when the layer goes down along with it,
    // nothing is resumed.
    if (const Ref<BoardSlotPage>& board = BoardSlotPageMgr::Page(); board && board->IsActiveAndEnabled()) {
        ResumeClocks();
        board->ResumeBubbleCD(_curSlotId);
    }
}

bool MergeTipRootLayer::CouldShowMergeTip(int slotId) {
    return !TipFor(MergeData::Current().GetChessData(slotId).get()).empty();
}

// The first test that fits decides. A bubble gets a panel with or without a video, while other
// items may get none, and a null item gives the empty name.
std::string_view MergeTipRootLayer::TipFor(const ChessBaseData* item) {
    AdData& ads = AdData::Current();
    if (item && item->IsBubble()) {
        const bool hasVideo =
            MergeBubbleConf::Get().IsAdsGet(PowerOf(item->Id)) && CanWatch(ads.MergeBubbleChessAdData);
        return hasVideo ? kBubbleTip : kBubbleTipNoAds;
    }
    if (!item || !item->IsNormal()) {
        return "";
    }
    if (const auto* battery = item->As<BatteryChessData>()) {
        // A battery's panel depends neither on the length of its wait nor on a video being ready;
        // those limits apply to producers below.
        return battery->IsInCD() && !MergeHelper::Flags().IsShowBatteryReward ? kWaitTip : "";
    }
    const auto* producer = item->As<ProduceItemData>();
    if (!producer || (producer->IsUtcTime() && !ZDDateOnline::IsUpdated())) {
        return "";
    }
    if (producer->Type == EChessType::TreasurePot && !producer->IsFinishTask) {
        // While one chest is opening the others offer nothing, so a second cannot be started from
        // a tip.
        return MergeData::Current().IsHaveTreasureInOpen() ? "" : kTreasureTip;
    }
    if (!producer->IsShowCdStatus()) {
        return "";
    }
    // A wait of 900 seconds can still be skipped by a video. One of 901 gets the panel without
    // ads, and so does a shorter one when no video can be watched.
    return producer->RemainingSeconds() <= kLongestVideoWait && CanWatch(ads.MergeSubCdAdData) ? kWaitTip
                                                                                               : kWaitTipNoAds;
}

void MergeTipRootLayer::ShowWhitchMergeTip(int slotId) {
    BoardSlotPage& board = *BoardSlotPageMgr::Page();
    if (slotId != _curSlotId) {
        // Stores the new slot and hands back the old one in a single step. Going from slot 12 to
        // 30, bubble 12 counts on and bubble 30 is stopped below. With no slot chosen before, the
        // old one is -1.
        board.ResumeBubbleCD(std::exchange(_curSlotId, slotId));
    }
    board.StopBubbleCD(slotId);
    SplashCurBottomInfo();
}

float MergeTipRootLayer::ShownWidth() const {
    const auto* const shown =
        std::ranges::find_if(kTips, [this](std::string_view name) { return Child(name)->IsActiveSelf(); });
    return shown == std::end(kTips) ? 0 : Child<RectTransform>(*shown)->Size().x;
}

// The panel has to be shown first, since its width sets the limits; with none shown the width
// counts as zero. It must not be wider than the board, or the clamp's bounds would cross. A panel
// 470 wide may move 300 to either side, so for a cell at 420 the layer stops at 300 and the tail
// sits 120 further out.
void MergeTipRootLayer::PlaceBy(Vec2 cell, bool isBelow) {
    constexpr float kLift = 100;
    constexpr float kBoardWidth = 1070;
    const float side = isBelow ? -1 : 1;
    const float reach = (kBoardWidth - ShownWidth()) / 2;
    const float x = std::clamp(cell.x, -reach, reach);
    Node().SetLocalPosition(Vec2(x, cell.y + side * kLift));
    GameObject& tail = *Child("TipDown");
    tail.SetLocalX(cell.x - x);
    tail.SetLocalScale(Vec2(1, side));
    for (const std::string_view name : kTips) {
        GameObject& panel = *Child(name);
        // Dropping the old sign lets this run any number of times: a panel at 60 goes to -60 below
        // the cell and back to 60 above it. Hidden panels move too, so a later change of panel
        // stays on the same side.
        panel.SetLocalY(side * std::abs(panel.LocalPosition().y));
    }
}

void MergeTipRootLayer::HideAllTip() const {
    for (const std::string_view name : kTips) {
        Child(name)->SetActive(false);
    }
}

void MergeTipRootLayer::SplashCurBottomInfo() {
    // During a video the panel stays as it is. A refresh that found no fitting tip would hide the
    // layer before the reward is claimed.
    if (_stopClockTime) {
        return;
    }
    const ChessPtr item = MergeData::Current().GetChessData(_curSlotId);
    const std::string_view shown = TipFor(item.get());
    if (shown.empty()) {
        Hide();
        return;
    }
    GameObject& tip = *Child(shown);
    // The panels are switched only on a change; otherwise a tick just renews the contents.
    if (!tip.IsActiveSelf()) {
        HideAllTip();
        tip.SetActive(true);
    }
    if (item->IsBubble()) {
        ShowBubble(tip, *item);
    } else if (shown == kTreasureTip) {
        // The chest has not been started, so the time shown is the first wait in its
        // configuration, or zero if that has none.
        const std::vector<int>& seconds = ChessConf::Get().GetChessCd(item->Id);
        ShowTime(tip, seconds.empty() ? 0 : seconds.front());
    } else {
        ShowWait(tip, *item);
    }
}

void MergeTipRootLayer::ShowWait(const GameObject& tip, const ChessBaseData& item) const {
    // Time and price come from the same reading, so the coins asked for match the clock beside
    // them.
    const int64_t wait = CellActions::RemainingWait(item);
    ShowTime(tip, wait);
    tip.Child<Text>("CoinBtn/Num")->SetText(CellActions::ReturnCdNeedCoins(wait));
}

void MergeTipRootLayer::ShowBubble(const GameObject& tip, const ChessBaseData& item) const {
    const int64_t secondsLeft = item.BubbleDeadLine - TimeUtil::Now();
    const bool isFree = MergeData::Current().CouldFreeBuyBubble();
    ShowTime(tip, secondsLeft);
    // At exactly 0 the bubble still counts as running. From -1 on the finished text appears and
    // the clock stops.
    tip.Child("Time/FinishedTxt")->SetActive(secondsLeft < 0);
    RunClock(tip, secondsLeft >= 0);
    tip.Child("CoinBtn/FreeTxt")->SetActive(isFree);
    tip.Child("CoinBtn/Num")->SetActive(!isFree);
    // A free keep costs no coin, so it shows none.
    tip.Child("CoinBtn/Icon")->SetActive(!isFree);
    tip.Child<Text>("CoinBtn/Num")->SetText(std::to_string(CellActions::BubblePrice(item.Id)));
}

void MergeTipRootLayer::WatchVideo(VideoAdType placement) {
    _stopClockTime = true;
    // A tap on the video must not close the tip, which has to be there to hear the reward.
    Get<UIAutoHideTool>()->Enable(false);
    if (placement == VideoAdType::MergeBubbleChess) {
        ZDEventCenter::Instance().PostEvent(MergeEvents::kBubbleStopCountDown);
    }
    ShowVideoAd({placement});
}

void MergeTipRootLayer::ResumeClocks() {
    // The flag is read and cleared in one step, so a second call does nothing, and closing a tip
    // that played no video posts no event.
    if (std::exchange(_stopClockTime, false)) {
        Get<UIAutoHideTool>()->Enable(true);
        ZDEventCenter::Instance().PostEvent(MergeEvents::kBubbleResumeCountDown);
    }
}

bool MergeTipRootLayer::ClaimVideoAdReward(VideoAdUserData userObject) {
    const bool isForBubble = userObject.AdScene == VideoAdType::MergeBubbleChess;
    if (!isForBubble && userObject.AdScene != VideoAdType::MergeSubCb) {
        return false;
    }
    // A reference, so that the view is counted in the stored data that is saved just below.
    VideoAdData& placement =
        isForBubble ? AdData::Current().MergeBubbleChessAdData : AdData::Current().MergeSubCdAdData;
    placement.DidWatchCompleted();
    DataManager::SaveUserData();
    // Sent after DidWatchCompleted, so the count reported is the one after this view.
    TAManager::VideoAdCompleted(
        {isForBubble ? TAVideoAdScene::MergeBubbleChess : TAVideoAdScene::MergeCleanCD, placement.WatchedCount()});
    if (isForBubble) {
        BoardSlotPageMgr::Page()->GetBubbleChess(_curSlotId);
    } else {
        CellActions::FinishChessCd(_curSlotId);
    }
    // Comes after the reward, and leads through OnDisable to ResumeClocks.
    Hide();
    return WatchAdsBaseNode::ClaimVideoAdReward(userObject);
}

void MergeTipRootLayer::UpdateVideoButton(bool autoCacheVideo) {
    for (const Ref<WatchAdsButton>& button : Node().GetAllInChildren<WatchAdsButton>()) {
        button->OnResetStatus();
    }
    // The video has failed, or was closed before its reward.
    if (autoCacheVideo) {
        // Hiding also ends the freeze that WatchVideo began, by way of OnDisable.
        Hide();
    }
}

}  // namespace Game
