/*
 * Builds a generator from its prefab, lines up an icon for each special element it can drop, and
 * spins its propeller on demand.
 */
#include "match3/view/tiles/TileGeneratorNode.h"

namespace Game {

Ref<TileGeneratorNode> TileGeneratorNode::Create(const TileGeneratorCfg& cfg) {
    const Ref<TileGeneratorNode> node = Instantiate("GameScene/Elements/TileGeneratorNode")->Add<TileGeneratorNode>();
    node->GetSortingGroup();
    node->AddIcons(cfg.SpecialElementOddsCfg);
    return node;
}

void TileGeneratorNode::RunSpawnAction() {
    constexpr float kSpinSeconds = 0.8f;
    // The stored sequence doubles as the guard, so a call during a spin does not start a second
    // one.
    if (!_spawnSequence) {
        const Tween spin = Tween::Rotate(Child("propeller"), 360, kSpinSeconds, RotateMode::Beyond360).Relative();
        _spawnSequence = Tween::Sequence(this).Append(Tween(spin).Ease(Ease::OutBack)).Ease(Ease::InOutSine);
    }
}

void TileGeneratorNode::AddIcons(const std::vector<SpecialElementOdds>& kinds) {
    const Ref<GameObject> icons = Child("icons");
    const size_t count = kinds.size();
    const float spacing = count == 2 ? 0.3f : count == 3 ? 0.26f : 0;
    for (size_t i = 0; i < count; ++i) {
        // Places are centred on 0: two icons get -0.5 and 0.5, three get -1, 0 and 1. Any other
        // count has no spacing, so the icons share the middle at full size.
        const float place = static_cast<float>(i) - static_cast<float>(count - 1) / 2;
        const auto icon =
            AddBoardSprite(*icons, fmt::format("TileGenerator-Icon-{}", ToInt(kinds[i].Type)), {place * spacing, 0});
        icon->Node().SetLocalScale(spacing == 0 ? 1 : std::abs(place) < 1 ? 0.98f : 0.95f);
    }
    if (count == 3) {
        // Moves the middle icon behind its neighbours in child order, after the loop has added all
        // three.
        icons->ChildAt(1)->SetAsLastSibling();
    }
}

}  // namespace Game
