#pragma once

#include "match3/view/obstacles/blocks/JoinedElementNode.h"

namespace Game {

class TilePageCfg;

/// A square of a slab of chocolate. It smoulders at its last level, and the whole slab goes with it.
class ElementChocolateNode final : public JoinedElementNode {
public:
    /// The slab's end has reached this square.
    bool DidClearAll = false;

    /// Gives every square of a page the key of its slab's last cell as its `LinkedHead`.
    static void LinkGroups(const TilePage& page);

    /// Whether a square of this one's slab still stands on a cell.
    bool IsButton(TilePos cell, const TilePage& page) const;
    void Reload(const TilePage& page) override;
    /// For a page that is only described, where all chocolate joins.
    void Reload(const TilePageCfg& page);
    void UpdateElementSprite() override;
    void PlayDestroy();
    void OnRecycle() override;

protected:
    void InitElementNode() override;

private:
    Ref<GameObject> _flame;
};

}  // namespace Game
