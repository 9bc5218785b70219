#pragma once

#include "engine/render/Pictures.h"
#include "framework/Prelude.h"
#include "home/story/StoryBuildingType.h"

/// The pictures that stand for a room in lists and popups.
namespace Game::RoomPictures {

/// A rescue looks as it was found until it is finished.
inline SpritePtr Small(StoryBuildingType house, int roomId, bool isFinished = false) {
    return Pictures::Get(house == StoryBuildingType::Help
                             ? fmt::format("Webp/HelpAreaSmall/HelpArea_{}{}.bytes", roomId, isFinished ? "_Full" : "")
                             : fmt::format("Webp/AreaSmall/AreaSmall_{}.bytes", roomId));
}

/// The whole of a room of the main house.
inline SpritePtr Finished(int roomId) {
    return Pictures::Get(fmt::format("Webp/ConstructFinish/room_00{}.bytes", roomId));
}

inline SpritePtr Skin(int roomId, int taskId, int skinId) {
    return Pictures::Get(fmt::format("Room_{0}/room_{0}_{1}_{2}.bytes", roomId, taskId, skinId));
}

/// A skin as the choice of skins shows it: framed like the task's icon, so that a long piece is not a hairline.
inline SpritePtr SkinIcon(int roomId, int taskId, int skinId) {
    return Pictures::Get(fmt::format("Room_{0}/SkinIcon/{0}_{1}_{2}_Icon.bytes", roomId, taskId, skinId));
}

}  // namespace Game::RoomPictures
