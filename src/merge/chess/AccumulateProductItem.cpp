/*
 * Counts paid taps on a producer, makes the product when there are enough, and then blocks it
 * while a tween runs down its clock. Data->Phase is both the count and the choice of picture, so
 * each accepted tap redraws the item and is saved.
 */
#include "merge/chess/AccumulateProductItem.h"

#include "merge/board/BoardFeedback.h"
#include "merge/board/BoardSlotPage.h"
#include "merge/config/ChessConf.h"
#include "merge/state/MergeData.h"
#include "merge/view/ChessWebpRenderer.h"

namespace Game {

void AccumulateProductItem::OnEnable() {
    // NOLINTNEXTLINE(bugprone-parent-virtual-call): the producer's clock and assist listeners are left out on purpose.
    ChessBase::OnEnable();
}

void AccumulateProductItem::InitChessSprite() {
    Picture().SetChessId(ID(), Data->Phase);
}

void AccumulateProductItem::OnClolckUpdate() {
    // During the rest the tween draws the clock, and the normal effect must not cover it.
    if (Producer().AllowToProduce() && !_rest) {
        ShowNormalEffect();
    }
}

void AccumulateProductItem::ClickEvent() {
    if (!Producer().AllowToProduce() || ChessConf::Get().GetRequireMent(ID()).empty()) {
        return;
    }
    // Room is looked for before the tap is paid for, so a full board costs nothing.
    if (_rest) {
        BoardFeedback::Tip("Checkerboard.recharging", GetTipPos());
    } else if (const int slotId = FindRoom(); slotId != -1 && PayForTap()) {
        CountTap(slotId);
        InitChessSprite();
        MergeData::Current().Save();
    }
}

void AccumulateProductItem::CountTap(int slotId) {
    constexpr float kRestSeconds = 1;
    const int taps = ChessConf::Get().GetRequireMent(ID()).front();
    Producer().AddPhase();
    // With 3 taps required, phases 1 and 2 return here and phase 3 goes on to make the product.
    if (Data->Phase < taps) {
        return;
    }
    Producer().ResetPhase();
    Produce(slotId, taps);
    Producer().ClickProductSetCd();
    Board().SplashBottomInfo();
    // The tween belongs to the picture, since a move kills those of the item's own object.
    _rest = Tween::Value(Picture(), 1, 0, kRestSeconds, [this](float share) {
                ShowCdEffect(share);
            }).OnComplete(Bind(this, &AccumulateProductItem::ShowNormalEffect));
}

}  // namespace Game
