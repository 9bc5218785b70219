/*
 * Extends the level popup with a way home and an interstitial advertisement once it is shown.
 */
#include "match3/popups/LevelFailView.h"

#include "app/data/DataManager.h"
#include "app/data/UserData.h"
#include "services/ads/AdData.h"

namespace Game {

void LevelFailView::OnCloseClicked() {
    // Copied first, since dismissing can recycle the view and clear the event.
    const Event<> goHome = OnLevelFailDidDismiss;
    OnDismissCompleted();
    goHome.Run();
}

void LevelFailView::OnShowCompleted() {
    LevelView::OnShowCompleted();
    AdData::Current().ShowInterstitialAds();
}

void LevelFailView::OnRecycle() {
    LevelView::OnRecycle();
    OnLevelFailDidDismiss.Clear();
}

}  // namespace Game
