#pragma once

#include "engine/ui/Image.h"
#include "events/dungeon/DungeonQuestAvatar.h"
#include "framework/Prelude.h"

namespace Game {

/// Shows one player's look in the dungeon quest: the face on "Avatar" inside the ring on "Frame".
class DungeonQuestAvatarItem final : public Component {
public:
    void Init(const DungeonQuestAvatar& avatar);
    void SetAvatar(const std::string& avatarPath);
    void SetFrame(const std::string& framepath);
    /// The player's own choice.
    void ShowPlayer();

private:
    void SetDynamicAvatar(const std::string& path);
    void SetDynamicFrame(const std::string& path);

    Ref<Image> _avatarImg;
    Ref<Image> _frameImg;
};

}  // namespace Game
