#pragma once

#include "app/views/BaseView.h"

namespace Game {

/// Tells the player that the disk has refused their progress for a while, and why (no room, a folder that cannot be
/// written, a disk error): nothing they play is saved until it takes it again. The player quits, or plays on; back
/// plays on.
class SavesHeldView final : public BaseView {
protected:
    void StartInit() override;
};

/// Tells the player that the disk takes their progress again after it was held, and that all of it is saved.
class SavesSavedView final : public BaseView {
protected:
    void StartInit() override;
};

}  // namespace Game
