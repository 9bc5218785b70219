#pragma once

#include "app/views/BaseView.h"
#include "engine/ui/Image.h"

namespace Game {

class AvatarItem;

/// The avatar chooser: a tab of faces and a tab of frames, a large preview of the pick, and a button that keeps it.
/// Closing without saving leaves the profile as it was.
class AvatarView final : public BaseView {
protected:
    void StartInit() override;
    void ReinvokeInOnEnable() override;
    bool IsOutSideClose() const override { return true; }

private:
    void InitAvatarScroll();
    void InitFrameScroll();
    void InitMyAvatar();
    /// The preview shows what the profile holds.
    void LoadAvatarAndFrame();
    /// Picks the profile's cells, which also sets the preview, and keeps the tab that is up.
    void SetAvatarSelectShow();
    void AddAvatarlister(bool value, int index);
    void AddFramelister(bool value, int index);
    void SetMyAvatar(const std::string& path);
    void SetMyFrame(const std::string& path);
    void SaveAvatar();
    void ShowAvatarScroll();
    void ShowFrameScroll();

    Ref<GameObject> _avatarScroll;
    Ref<GameObject> _frameScroll;
    Ref<GameObject> _avatarContent;
    Ref<GameObject> _frameContent;
    std::vector<Ref<AvatarItem>> _avatarItems;
    std::vector<Ref<AvatarItem>> _frameItems;
    std::vector<std::string> _avatarKeys;
    std::vector<std::string> _frameKeys;
    std::string _avatarPath;
    std::string _framePath;
    Ref<Image> _myAvatar;
    Ref<Image> _myFrame;
};

}  // namespace Game
