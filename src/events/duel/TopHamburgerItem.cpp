/*
 * Keeps the duel's item on the order bar in step with the round: countdown, count against the
 * goal, rank and red dot, and the popup that a tap opens. The item stores no round state; each
 * redraw reads the HamburgerModule afresh. Init draws it once and listens for the events that
 * landed hamburgers and the opponent's turns post, so a change to the module shows here once its
 * event is out.
 */
#include "app/data/DataConstant.h"
#include "app/views/AlertManager.h"
#include "economy/presentation/Stagecraft.h"
#include "events/duel/HamburgerModule.h"
#include "events/duel/HamburgerViews.h"
#include "framework/runtime/ZDEventCenter.h"
#include "framework/widgets/buttons/ZDButton.h"

namespace Game {

using namespace HamburgerLook;

void TopHamburgerItem::Init() {
    // The exchange lets only the first Init bind; a later one just redraws, so no event or tap is
    // answered twice.
    if (!std::exchange(_listening, true)) {
        // The clock calls back only while this item lives. The end is read by the duel's own clock.
        _clock.ReadBy(&HamburgerModule::Now);
        _clock.Bind(
            *this, Find("Time"), [] { return Duel().GetEndDate(); }, HamburgerModule::WeekLength,
            [this] {
                SplashRedTip();
                ZDEventCenter::Instance().PostEvent(kMergeHamburgerSplashOrder);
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
    // The bus outlives the item, so the item's listeners are taken off it here.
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
    // A goal of 0 gives an empty bar instead of a division by zero.
    const float share = goal > 0 ? static_cast<float>(count) / static_cast<float>(goal) : 0.0F;
    // Any count above none shows at least a sliver of the bar.
    const float empty = FillWidth - share * FillWidth;
    // The empty part is capped at 140, so all low counts show the same fill, while a count of 0
    // stays empty. With a FillWidth of 200, for example, a share of 0.1 leaves 180 empty and is
    // drawn as 60, not 20.
    const float shown = empty < FillWidth && empty > 140 ? FillWidth - 140 : FillWidth - empty;
    SetFill(Find("Progress/Handle"), shown / FillWidth);
    // The player's own count can change the rank too; an opponent's turn posts the ranking event
    // alone.
    SplashRanking();
}

void TopHamburgerItem::SplashRanking() {
    Stagecraft::Write(Node(), "Progress/RankTxt", fmt::format("No. {}", Duel().GetPlayerRanking()));
}

void TopHamburgerItem::SplashRedTip() {
    const HamburgerModule& duel = Duel();
    // The dot means that a tap has something to offer: an ended duel, a reward, or a round to
    // join. A running round with nothing to claim shows none.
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
    // Checked before the round, so a duel that can close goes to the finish view even with a round
    // on record.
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
