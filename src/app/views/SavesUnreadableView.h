#pragma once

#include "app/views/BaseView.h"

namespace Game {

/// Tells the player that the saves cannot be read, and that nothing is saved in this run, so that they are not written
/// over; or that a part of them, first opened while their folder was away, came back with it, and that what was played
/// in it is not saved. The player quits, or plays on without saving; back plays on.
class SavesUnreadableView final : public BaseView {
protected:
    void StartInit() override;
};

}  // namespace Game
