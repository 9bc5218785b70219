#pragma once

#include "framework/Prelude.h"

namespace Game {

/// The lock and the red point on the town page's codex button.
class MergeGalleryButton final : public Component {
protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void SplashRedPoint() const;
    void ShowUnlock() const;
};

}  // namespace Game
