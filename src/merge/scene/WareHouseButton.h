#pragma once

#include <optional>

#include "framework/Prelude.h"

namespace Game {

enum class StoreBoxStatus { None = 0, Open = 1, Close = 2 };

/// The box on the storehouse button. It is open while an item is held over it, and while the storehouse is.
class WareHouseButton final : public Component {
public:
    StoreBoxStatus BoxStatus = StoreBoxStatus::Close;

    void OpenBox() { SetOpen(true); }
    void CloseBox() { SetOpen(false); }
    /// Follows a dragged item, given in the world; nothing when there is none off the board.
    void Hover(std::optional<Vec2> item);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void SetOpen(bool open);
};

}  // namespace Game
