/*
 * Places the handle on the balloon help's progress bar as the view starts. Rounds already passed
 * count as whole segments, and the player's levels in the present round add a share of the next.
 */
#include "events/race/RaceHelpViews.h"

#include "engine/scene/RectTransform.h"
#include "events/race/RaceHome.h"
#include "events/race/RaceModule.h"

namespace Game {
namespace {

/// One segment of the progress bar a round.
constexpr float kRoundWidth = 240;

}  // namespace

int BalloonHelpView::GetProgress(int num) {
    const RaceRound* round = RaceHome::Race().GetRaceRound();
    const int goal = round ? round->GetLevels() : 0;
    if (goal <= 0) {
        return 0;
    }
    // The cast drops the fraction: 2 of 3 levels give 66.
    return static_cast<int>(static_cast<float>(num) / static_cast<float>(goal) * 100);
}

void BalloonHelpView::StartInit() {
    HelpView::StartInit();
    InitProgress();
}

void BalloonHelpView::InitProgress() {
    const RaceModule& race = RaceHome::Race();
    const RaceRound* round = race.GetRaceRound();
    const int progress = round ? GetProgress(round->GetRacePlayerYou().GetLevels()) : 0;
    // Before round 1 the rounds term would be -240, so the handle keeps its template place.
    if (race.GetRound() < 1) {
        return;
    }
    if (const Ref<RectTransform> handle = Find<RectTransform>("Container/Progressroot/Handleroot/Handle")) {
        // In round 3 at 50 percent the edge lies at 240 * 2 + 0.5 * 240 = 600.
        const float right =
            kRoundWidth * static_cast<float>(race.GetRound() - 1) + static_cast<float>(progress) / 100 * kRoundWidth;
        const Vec2 max = handle->OffsetMax();
        handle->SetOffsets(handle->OffsetMin(), {right, max.y});
    }
}

}  // namespace Game
