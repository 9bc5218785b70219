#pragma once

#include "assets/sound/SoundManager.h"
#include "framework/Prelude.h"

namespace Game {

/// The sound track of a rescue's opening: a car pulls up, something falls, the car leaves, and it falls again.
class Open2SoundMgr final : public Component {
    void Start() override { StartRoutine(Play()); }

    static Routine Play() {
        using enum SoundEffect;
        static constexpr std::pair<int, SoundEffect> kCues[] = {
            {1, HelpPark}, {100, HelpFall}, {95, HelpDrive}, {120, HelpFall}};
        for (const auto& [framesBefore, sound] : kCues) {
            co_await Seconds(static_cast<float>(framesBefore) / 60);
            SoundManager::PlayEffect(sound);
        }
    }
};

}  // namespace Game
