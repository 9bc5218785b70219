#include "merge/scene/MergeTipRootLayer.h"

#include "app/time/SecClock.h"
#include "app/time/TimeUtil.h"
#include "engine/ui/Text.h"
#include "framework/time/ZDDateOnline.h"
#include "framework/widgets/buttons/ZDButton.h"
#include "merge/board/BoardSlotPage.h"
#include "merge/config/ChessConf.h"
#include "merge/items/BatteryChessData.h"
#include "merge/items/ProduceItemData.h"
#include "merge/scene/CellActions.h"
#include "merge/state/MergeData.h"

namespace Game {
namespace {

constexpr std::string_view kWaitTip = "CdChessTipNoAds";
constexpr std::string_view kTreasureTip = "TreasureOpenTip";
constexpr std::string_view kBubbleTip = "BubbleTipNoAds";

void ShowTime(const GameObject& tip, int64_t seconds) {
    tip.Child<Text>("Time/Text")->SetText(TimeUtil::SecStringFormat_Activity(seconds));
}

}  // namespace

void MergeTipRootLayer::Init() {
    OnClick("CdChessTipNoAds/CoinBtn", [](int slotId) { CellActions::GoldFinishChessCd(slotId); });
    OnClick("TreasureOpenTip/OpenBtn", CellActions::OpenTreasureChess);
    OnClick("BubbleTipNoAds/CoinBtn", CellActions::BuyBubbleChess);
    OnClick("BubbleTipNoAds/PokeBtn", CellActions::PokeBubble);
}

void MergeTipRootLayer::OnClick(std::string_view path, void (*action)(int)) {
    Child<ZDButton>(path)->OnClickedEvent += Bind(this, [this, action] {
        const bool wasChest = Child(kTreasureTip)->IsActiveSelf();
        action(_curSlotId);
        // A chest's tip goes on to offer skipping the wait. The others would float over whatever opens next.
        if (wasChest) {
            Refresh();
        } else {
            Node().SetActive(false);
        }
    });
}

void MergeTipRootLayer::OnEnable() {
    SecClock::AddListener(Bind(this, &MergeTipRootLayer::Refresh));
}

void MergeTipRootLayer::OnDisable() {
    SecClock::RemoveListener(Bind(this, &MergeTipRootLayer::Refresh));
    if (const Ref<BoardSlotPage>& board = BoardSlotPageMgr::Page(); board && board->IsActiveAndEnabled()) {
        board->ResumeBubbleCD(_curSlotId);
    }
}

bool MergeTipRootLayer::CouldShowMergeTip(int slotId) {
    return !TipFor(MergeData::Current().GetChessData(slotId).get()).empty();
}

std::string_view MergeTipRootLayer::TipFor(const ChessBaseData* item) {
    if (!item || !item->IsNormal()) {
        return item && item->IsBubble() ? kBubbleTip : "";
    }
    if (const auto* battery = item->As<BatteryChessData>()) {
        return battery->IsInCD() && !MergeHelper::Flags().IsShowBatteryReward ? kWaitTip : "";
    }
    const auto* producer = item->As<ProduceItemData>();
    if (!producer || (producer->IsUtcTime() && !ZDDateOnline::IsUpdated())) {
        return "";
    }
    if (producer->Type == EChessType::TreasurePot && !producer->IsFinishTask) {
        return MergeData::Current().IsHaveTreasureInOpen() ? "" : kTreasureTip;
    }
    return producer->IsShowCdStatus() ? kWaitTip : "";
}

void MergeTipRootLayer::ShowWhitchMergeTip(int slotId) {
    BoardSlotPage& board = *BoardSlotPageMgr::Page();
    if (slotId != _curSlotId) {
        board.ResumeBubbleCD(std::exchange(_curSlotId, slotId));
    }
    board.StopBubbleCD(slotId);
    Refresh();
}

void MergeTipRootLayer::Refresh() {
    const ChessPtr item = MergeData::Current().GetChessData(_curSlotId);
    const std::string_view shown = TipFor(item.get());
    for (const std::string_view name : {kWaitTip, kTreasureTip, kBubbleTip}) {
        Child(name)->SetActive(name == shown);
    }
    if (shown == kBubbleTip) {
        ShowBubble(*Child(shown), *item);
    } else if (shown == kTreasureTip) {
        const std::vector<int>& seconds = ChessConf::Get().GetChessCd(item->Id);
        ShowTime(*Child(shown), seconds.empty() ? 0 : seconds.front());
    } else if (shown == kWaitTip) {
        const int64_t wait = CellActions::RemainingWait(*item);
        ShowTime(*Child(shown), wait);
        Child(shown)->Child<Text>("CoinBtn/Num")->SetText(std::to_string(CellActions::ReturnNeedCoinNum(wait)));
    } else {
        Node().SetActive(false);
    }
}

void MergeTipRootLayer::ShowBubble(const GameObject& tip, const ChessBaseData& item) const {
    const int64_t secondsLeft = item.BubbleDeadLine - TimeUtil::Now();
    const bool isFree = MergeData::Current().CouldFreeBuyBubble();
    ShowTime(tip, secondsLeft);
    tip.Child("Time/FinishedTxt")->SetActive(secondsLeft < 0);
    tip.Child("CoinBtn/FreeTxt")->SetActive(isFree);
    tip.Child("CoinBtn/Num")->SetActive(!isFree);
    tip.Child<Text>("CoinBtn/Num")->SetText(std::to_string(CellActions::BubblePrice(item.Id)));
}

}  // namespace Game
