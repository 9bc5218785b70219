/*
 * Covers a change of scene with a clapperboard. PlotLoadingShow creates the screen, starts the
 * board's flight and a timed clap, and returns without waiting for them. The caller keeps the
 * returned component and calls PlotLoadingClose on it, which runs the callback and recycles the
 * screen.
 */
#include "home/story/PlotLoading.h"

#include "app/util/HapticHelper.h"
#include "app/views/AlertManager.h"
#include "assets/ResManager.h"
#include "assets/sound/SoundManager.h"
#include "engine/animation/Animation.h"
#include "engine/tween/Tween.h"

namespace Game {

namespace {

constexpr const char* kKey = "Common/Loading/PlotLoading";
// Times both ends: the clap after the show, and the recycling after the close begins.
constexpr float kClapSeconds = 2.f / 3;

}  // namespace

Ref<PlotLoading> PlotLoading::PlotLoadingShow(Vec2 boardPos) {
    constexpr float kFlightSeconds = 0.25f;
    const Ref<GameObject> screen = ResManager::InstantiateObject(kKey);
    screen->SetParent(AlertManager::Instance().TopTransform());
    screen->SetActive(true);

    const Ref<GameObject> board = screen->Child("RegisterBoard");
    board->SetActive(true);
    // The start is a world position, and the local move to 0 then brings the board to its parent's
    // origin.
    board->SetPosition(boardPos);
    board->SetLocalScale(0);
    board->Get<Animation>()->Play("Ani_RegisterBoard");
    Tween::Scale(board, 1, kFlightSeconds).Ease(Ease::OutCubic);
    Tween::LocalMove(board, 0, kFlightSeconds).Ease(Ease::OutCubic);
    // The flight is over at 0.25 seconds, so the board rests for about 0.42 seconds before the
    // clap.
    Tween::After(kClapSeconds, Bind(screen, [screen] {
                     SoundManager::PlayEffect(SoundEffect::PlotClap);
                     HapticHelper::Vibrate();
                     screen->Get<Animation>()->Play("Ani_PlotLoading_Open");
                 }));
    return screen->Get<PlotLoading>();
}

void PlotLoading::PlotLoadingClose(Action<> callBack, bool isAhead) {
    constexpr float kAheadSeconds = 1.f / 6;
    Child("RegisterBoard")->SetActive(false);
    Get<Animation>()->Play("Ani_PlotLoading_Close");
    SoundManager::PlayEffect(SoundEffect::PlotTransition);
    HapticHelper::Vibrate();
    // With `isAhead` the callback runs half a second before the recycling; without it both are due
    // at the same moment.
    Tween::Sequence(this)
        .InsertCallback(isAhead ? kAheadSeconds : kClapSeconds, std::move(callBack))
        .InsertCallback(kClapSeconds, Bind(this, [] { ResManager::RecycleInstantiate(kKey); }));
}

}  // namespace Game
