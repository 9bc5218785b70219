#include "match3/view/obstacles/ElementObstacleNode.h"

#include "engine/animation/Animation.h"
#include "engine/render/Pictures.h"

namespace Game {
namespace {

enum Counted { InPlace, ByFlight };

struct Obstacle {
    ElementType Type;
    GoalType Goal;
    Counted Collection;
    SoundEffect Sound;
    /// By the level that the hit has left. A single one serves for every level.
    std::vector<NodeType> Effects;
};

const Obstacle& ObstacleOf(ElementType type) {
    using enum NodeType;
    using Sound = SoundEffect;
    using Type = ElementType;
    using Goal = GoalType;
    // clang-format off
    static const Obstacle kObstacles[] = {
        {Type::None,       Goal::None,       InPlace,  Sound::None,   {}},
        {Type::Box,        Goal::Box,        InPlace,  Sound::ElementBox,          {BoxExplode_1, BoxExplode_2, BoxExplode_3, BoxExplode_4}},
        {Type::ColoredBox, Goal::ColoredBox, InPlace,  Sound::ElementBox,          {}},
        {Type::Statue,     Goal::Statue,     InPlace,  Sound::ElementStone,        {Statue}},
        {Type::Safe,       Goal::Safe,       InPlace,  Sound::ElementSafeMatch,    {SafeExplode_1, SafeExplode_2, SafeExplode_3, SafeExplode_4, SafeExplode_5}},
        {Type::Walnut,     Goal::Walnut,     InPlace,  Sound::ElementWalnutMatch,  {WalnutExplode_1, WalnutExplode_2, WalnutExplode_3, WalnutExplode_4}},
        {Type::GemBox,     Goal::Gem,        ByFlight, Sound::GemMatch,            {ExplodeGemBoxBreak, NodeType::None, ExplodeGemBoxHit, ExplodeGemBoxHit}},
        {Type::Cup,        Goal::Cup,        InPlace,  Sound::ElementCup,          {CupExplode}},
        {Type::Bone,       Goal::Bone,       ByFlight, Sound::ElementDogFoodMatch, {ExplodeBone}},
        {Type::GoldCoin,   Goal::GoldCoin,   ByFlight, Sound::ElementCoin,         {}},
        {Type::Coin,       Goal::None,       InPlace,  Sound::ElementCoin,         {}},
        {Type::Vase,       Goal::Vase,       InPlace,  Sound::ElementVaseExplode,  {ExplodeVase}},
        {Type::Croissant,  Goal::Croissant,  ByFlight, Sound::CroissantExplode,    {ExplodeCroissantBreak}},
        {Type::Bush,       Goal::None,       InPlace,  Sound::ElementBushMatch,    {Bush_1, Bush_2_3, Bush_2_3, Bush_4, Bush_5}},
        {Type::Hydrangea,  Goal::Hydrangea,  InPlace,  Sound::HydrangeaMatch,      {ExplodeHydrangeaBreak, ExplodeHydrangeaHit}},
        {Type::Jigsaw,     Goal::None,       InPlace,  Sound::ElementPuzzleMatch,  {ExplodeJigsawPiece_1, ExplodeJigsawPiece_2}},
        {Type::Chocolate,  Goal::Chocolate,  InPlace,  Sound::ElementChocolateMatch, {ChocolateHit}},
        {Type::Shelf,      Goal::Plate,      InPlace,  Sound::ShelfMatch,          {ExplodeShelfBreak, ExplodeShelfPlateHit}},
    };
    // clang-format on
    const Obstacle* found = std::ranges::find(kObstacles, type, &Obstacle::Type);
    return found == std::end(kObstacles) ? kObstacles[0] : *found;
}

}  // namespace

SoundEffect ElementObstacleNode::GetSoundEffect() const {
    return ObstacleOf(Data().Type).Sound;
}

NodeType ElementObstacleNode::GetNodeType() const {
    const std::vector<NodeType>& effects = ObstacleOf(Data().Type).Effects;
    const size_t index = effects.size() == 1 ? 0 : Data().Level;
    return index < effects.size() ? effects[index] : NodeType::None;
}

GoalType ElementObstacleNode::GetGoalType() const {
    return ObstacleOf(Data().Type).Goal;
}

bool ElementObstacleNode::IsPlayCollectFly() const {
    return ObstacleOf(Data().Type).Collection == ByFlight;
}

void ElementObstacleNode::PlayExplode() {
    if (Data().Level > ElementLevel::None) {
        PlayExplodeAction();
    }
    ElementNode::PlayExplode();
}

void ElementObstacleNode::PlayClip(std::string_view clip) const {
    Container().Get<Animation>()->Play(clip);
}

void ElementObstacleNode::ShowPicture(const std::string& name) const {
    _elementSprite->SetSprite(Pictures::Get(name));
}

}  // namespace Game
