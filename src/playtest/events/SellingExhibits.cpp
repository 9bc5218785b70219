/*
 * Drives the running game into one of two states and returns once it is there. Both routes load a
 * scene and wait for it to arrive before acting in it.
 */
#include "playtest/events/SellingExhibits.h"

#include "app/scenes/GameSceneManager.h"
#include "app/scenes/SceneParam.h"
#include "app/views/AlertManager.h"
#include "match3/model/board/GameData.h"
#include "playtest/Driver.h"
#include "playtest/Progress.h"
#include "playtest/level/LevelPlayer.h"

namespace Playtest {

using namespace Game;

void SellingExhibits::ComeHome(Driver& driver) {
    GameSceneManager::LoadScene(SceneParamRoom(MainSource::AppLaunch));
    driver.UntilScene(SceneType::Room);
    driver.Wait(1);
    driver.Until("the popups to go", [&driver] {
        const Ref<GameObject>& layer = AlertManager::Instance().AlertTransform();
        if (!layer || layer->Children().empty()) {
            return true;
        }
        // The last child is closed first; a view still showing or dismissing is left for the next
        // round, half a second later.
        if (const Ref<BaseView> view = layer->Children().back()->Get<BaseView>();
            view && !view->IsShowing() && !view->IsDismissing()) {
            view->OnCloseClicked();
        }
        driver.Wait(0.5f);
        return false;
    });
}

void SellingExhibits::RunOutOfMoves(Driver& driver) {
    Progress::Enrich();
    GameSceneManager::LoadScene(SceneParamPuzzle(GameData::ForCurrentLevel()));
    driver.UntilScene(SceneType::Puzzle);
    LevelPlayer(driver).FollowGuide();
    // The moves are cut after the guide has been followed, so that the next move is the last one.
    LevelPlayer::SetMoves(1);
    LevelPlayer(driver).Move();
    driver.UntilView("PlayOnView");
}

}  // namespace Playtest
