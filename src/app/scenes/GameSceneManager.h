#pragma once

#include "app/scenes/SceneParam.h"

namespace Game {

/// Switches scenes behind the loading screen.
class GameSceneManager : public ZDSceneManager {
public:
    /// `LoadScene(SceneParamRoom(MainSource::PuzzleQuit))`. A request is dropped while another waits for its scene.
    template <std::derived_from<SceneParam> Param>
    static void LoadScene(Param param) {
        LoadScene(std::make_shared<Param>(std::move(param)));
    }

    static void LoadScene(std::shared_ptr<SceneParam> param);
};

}  // namespace Game
