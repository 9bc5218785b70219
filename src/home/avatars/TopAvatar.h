#pragma once

#include "engine/ui/Image.h"

namespace Game {

/// The player's face in its frame on the home screen; a tap opens the chooser.
class TopAvatar final : public Component {
public:
    /// Shows the avatar and frame that the profile holds.
    void ChangePlayerAvatar();
    void OnClickAvatarView();

private:
    void Start() override;
    void OnDestroy() override;

    void SetAvatar(const std::string& avatarPath);
    void SetFrame(const std::string& framePath);
    void SetDynamicAvatar(const std::string& path);
    void SetDynamicFrame(const std::string& path);

    Ref<Image> _avatar;
    Ref<Image> _frame;
};

}  // namespace Game
