#pragma once

#include "match3/view/obstacles/ElementObstacleNode.h"

namespace Game {

/// A gem in a rock, which glints once it is wholly on the board.
class ElementGemBoxNode final : public ElementObstacleNode {
public:
    static constexpr std::string_view ExplodeHit1 = "Ani_Gem_hit";
    static constexpr std::string_view ExplodeHit2 = "Ani_Gem_hit01";
    static constexpr std::string_view DefaultClip = "Ani_Gem_Default";

    void UpdateElementSprite() override;
    void OnChangeSimpleSprite() override { PlayDefault(); }
    void PlayDefault() const { PlayClip(DefaultClip); }

protected:
    void PlayExplodeAction() override { PlayClip(Data().Level == ElementLevel::Lv1 ? ExplodeHit2 : ExplodeHit1); }
};

}  // namespace Game
