#pragma once

#include "engine/ui/Image.h"

namespace Game {

/// One cell of the avatar chooser: a face in a frame, and a glow behind it while it is picked.
class AvatarItem final : public Component {
public:
    void SetAvatar(const std::string& avatarPath);
    void SetFrame(const std::string& framePath);
    /// Shows the face and the frame.
    void SetAvatarItem();
    void SetFrameItem();
    void UpdateSelectBg(bool value);

private:
    void SetDynamicAvatar(const std::string& path);
    void SetDynamicFrame(const std::string& path);
    void FindParts();

    Ref<Image> _avatar;
    Ref<Image> _frame;
    Ref<GameObject> _selectBg;
};

}  // namespace Game
