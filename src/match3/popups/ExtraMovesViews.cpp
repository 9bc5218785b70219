/*
 * Runs a ladder of rewards in which the number of watched videos picks the rung. JudgeShow puts
 * the slots and buttons into the resting look for that number, and ShowAnimation then plays the
 * change on top. A claimed video raises the number and runs both again, while closing sends the
 * reached rung through OnPlayOnDidWatchAd.
 */
#include "match3/popups/ExtraMovesViews.h"

#include "engine/animation/Animation.h"
#include "engine/ui/CanvasGroup.h"
#include "framework/widgets/text/ZDLocalizedText.h"
#include "match3/scene/LevelVideos.h"
#include "services/ads/AdData.h"
#include "services/ads/views/WatchAdsButton.h"
#include "services/analytics/TAEnums.h"

namespace Game {

namespace {

struct Rung {
    std::string_view slot;
    /// The sign that leads on to the next.
    std::string_view sign;
    // The whole reward of the rung and not an addition to the one before: two videos give 5 moves,
    // not 8.
    int moves;
    int rainbows;
};

constexpr Rung kRungs[] = {
    {"FirstImgroot", "AddImg", 3, 0}, {"SecImgroot", "AddImg2", 5, 0}, {"ThirdImgroot", "", 5, 1}};
constexpr int kVideos = std::size(kRungs);

}  // namespace

Ref<GameObject> ExtraMovesViews::Part(std::string_view name) const {
    return Child("Container/BgMIddle/Contain")->Child(name);
}

void ExtraMovesViews::StartInit() {
    WatchAdsBaseView::StartInit();
    Child<WatchAdsButton>("Container/WatchAD")->WatchEvent += Bind(this, &ExtraMovesViews::VideoButtonAction);
    // Both buttons end in the same close, so either one claims the rung reached.
    BindButton("Container/BuyBtn", Bind(this, &ExtraMovesViews::OnCloseClicked));
    BindButton("Container/PlayOnBtn", Bind(this, &ExtraMovesViews::OnCloseClicked));
    JudgeShow();
}

void ExtraMovesViews::OnShowCompleted() {
    WatchAdsBaseView::OnShowCompleted();
    _animation = StartRoutine(ShowAnimation());
}

void ExtraMovesViews::JudgeShow() {
    constexpr float kOutOfReach = 0.6f;
    for (int i = 0; i < kVideos; ++i) {
        const Ref<GameObject> slot = Part(kRungs[i].slot);
        // An animation cut short can leave a slot lit or scaled, so each is brought back to rest
        // first.
        slot->Get<Animation>()->Stop();
        slot->Child("BgLight")->SetActive(false);
        slot->Child("Img")->SetLocalScale(1);
        slot->GetOrAdd<CanvasGroup>()->Alpha = i < _watchCount ? 1 : kOutOfReach;
    }
    const bool allWatched = _watchCount == kVideos;
    Child<ZDLocalizedText>("Container/BgMIddle/BuyBubblesTip")
        ->SetLocalized(allWatched ? "PlayOn.WatchMoreFinally" : "PlayOn.WatchMore", LocalizedFileTag::PlayOn);
    Child("Container/WatchAD")->SetActive(!allWatched);
    Child("Container/BuyBtn")->SetActive(!allWatched);
    Child("Container/PlayOnBtn")->SetActive(allWatched);
}

Routine ExtraMovesViews::ShowAnimation() {
    // The count starts at 1 and only grows, so the index is never below 0.
    const Rung& reached = kRungs[_watchCount - 1];
    co_await Seconds(0.3f);
    Part(reached.slot)->Get<Animation>()->Play("Ani_ExtraMoves_Get");
    // The last rung has no sign and no successor; going on would read past the end of kRungs.
    if (_watchCount == kVideos) {
        co_return;
    }
    co_await Seconds(0.5f);
    Part(reached.sign)->Get<Animation>()->Play("AddJump");
    co_await Seconds(0.8f);
    const Ref<GameObject> next = Part(kRungs[_watchCount].slot);
    next->Child("BgLight")->SetActive(true);
    next->Get<CanvasGroup>()->Alpha = 1;
    next->Get<Animation>()->Play("SecImgroot");
}

void ExtraMovesViews::VideoButtonAction() {
    // The mark is set only if ShowVideoAd returns true. ClaimVideoAdReward takes it off before any
    // check.
    if (IsButtonEnable() && ShowVideoAd(VideoAdUserData{VideoAdType::PlayOnMore})) {
        LevelVideos::MarkPlaying(true);
    }
}

bool ExtraMovesViews::ClaimVideoAdReward(VideoAdUserData userObject) {
    LevelVideos::MarkPlaying(false);
    // Refused before anything is counted, which also holds the count at three.
    if (userObject.AdScene != VideoAdType::PlayOnMore || _watchCount == kVideos) {
        Log::Warning("PlayOnMoreView ClaimVideoAdReward err adUserData");
        return false;
    }
    auto& counter = LevelVideos::ExtraMovesCounter(*_gameData);
    // The first video was counted before this view, so the first claim here makes 2 and reports
    // PlayOn_2, and the next makes 3 and reports PlayOn_3.
    if (++_watchCount == kVideos) {
        counter.DidWatch3Completed();
        LevelVideos::ReportCompleted(*_gameData, TAVideoAdScene::PlayOn_3, counter.WatchedPlay3Count);
    } else {
        counter.DidWatch2Completed();
        LevelVideos::ReportCompleted(*_gameData, TAVideoAdScene::PlayOn_2, counter.WatchedPlay2Count);
    }
    // The old routine must end before the slots are reset, or its later steps would light a slot
    // by the new count.
    _animation.Stop();
    JudgeShow();
    _animation = StartRoutine(ShowAnimation());
    return WatchAdsBaseView::ClaimVideoAdReward(userObject);
}

void ExtraMovesViews::UpdateVideoButton(bool) {
    Child<WatchAdsButton>("Container/WatchAD")->OnResetStatus();
}

void ExtraMovesViews::OnCloseClicked() {
    if (IsAnimating()) {
        return;
    }
    const Rung& reached = kRungs[_watchCount - 1];
    PlayDismissAnimaton();
    // A count of 1 sends 3 moves and an empty list; a count of 3 sends 5 moves and a list with one
    // Rainbow.
    OnPlayOnDidWatchAd.Run(reached.moves, std::vector(reached.rainbows, PlayOnBoosterType::Rainbow));
}

}  // namespace Game
